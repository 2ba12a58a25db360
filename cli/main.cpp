#include <clocale>

#include <QCoreApplication>

#include "cli/program.h"
#include "cli/program_name.h"
#include "cli/report_destination.h"
#include "cli/termination_signals.h"
#include "core/fpu_control.h"

int main(int argc, char **argv)
{
    ProgramEnvironment machine;
    machine.standardOutputClosed = standardOutputWasClosed();
    // Every figure is computed in 64-bit precision, rounding to nearest.
    ensureExtendedPrecisionRoundToNearest();
    const sigset_t blockedSignals = blockProgramSignals();

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKOROSCHET_VERSION));
    // The output is read by scripts: decimal points whatever the locale.
    std::setlocale(LC_NUMERIC, "C");

    return runProgram(std::vector<std::string>(argv, argv + argc), machine, blockedSignals);
}
