/*
 * Checks the help of the program's own command, the one registered with an empty name: its summary
 * must hold a usage line starting with the program name for every named command, and no named
 * command's own summary may carry that list.
 */
#include <gtest/gtest.h>

#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_list.h"
#include "cli/program/program_commands.h"

namespace {

TEST(ProgramCommands, TheProgramsHelpGivesALineOfEveryNamedCommand)
{
    CommandList commands;
    addProgramCommands(commands, MeasureEnvironment(), false);
    const Subcommand *own = nullptr;
    for (const Subcommand *command : commands.all())
        if (command->name().isEmpty())
            own = command;
    ASSERT_NE(own, nullptr) << "the program's own command";

    const QString help = helpSummary(*own, commands);
    int named = 0;
    for (const Subcommand *command : commands.all()) {
        if (command->name().isEmpty())
            continue;
        ++named;
        // The completion test takes the commands to offer from these lines.
        EXPECT_TRUE(help.contains(QStringLiteral("\nskoroschet-cli %1 ").arg(command->name())))
            << command->name().toStdString() << " is left out of the help:\n"
            << help.toStdString();
        // The usage line of compare stands in for the whole list, so finding it in a named
        // command's help means the list showed up there too.
        EXPECT_FALSE(helpSummary(*command, commands).contains(QLatin1String("skoroschet-cli compare BASE")))
            << "only the program's own help lists the commands";
    }
    EXPECT_GT(named, 0);
}

}  // namespace
