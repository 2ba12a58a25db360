/*
 * Starts the program with the machine's own measuring environment and returns programMain's exit
 * code.
 */
#include "cli/program/program.h"

int main(int argc, char **argv)
{
    return programMain(argc, argv, MeasureEnvironment());
}
