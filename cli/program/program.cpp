#include "cli/program/program.h"

#include <clocale>

#include <QCoreApplication>

#include "cli/command_line/arguments.h"
#include "cli/command_line/command_dispatch.h"
#include "cli/command_line/command_list.h"
#include "cli/program/program_commands.h"
#include "cli/program/translations.h"
#include "cli/output/temporary_file.h"
#include "cli/terminal/console.h"
#include "cli/terminal/messages.h"
#include "cli/terminal/program_signals.h"
#include "cli/terminal/standard_streams.h"
#include "core/fpu_control.h"

namespace {

// Outlives the program: the signal thread may write through it until the
// very end.
Console console;

}  // namespace

int programMain(int argc, char **argv, MeasureEnvironment environment)
{
    const StandardStreams streams = holdClosedStandardStreams();
    environment.standardOutputClosed = streams.outputClosed;
    if (streams.outputClosed)
        console.outputClosedAtStart();
    // Every figure is computed in 64-bit precision, rounding to nearest.
    ensureExtendedPrecisionRoundToNearest();
    // Before any other thread: each inherits the block, and the signals end
    // every command, whatever it waits for.
    watchProgramSignals(blockProgramSignals(), console);
    // A command that writes a file leaves no temporary file to a signal.
    setTerminationAction([](int) { TemporaryFile::removeEveryTemporaryFile(); });

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKOROSCHET_VERSION));
    // The output is read by scripts: decimal points whatever the locale.
    std::setlocale(LC_NUMERIC, "C");
    // The characters the reports for people may draw with are the locale's.
    std::setlocale(LC_CTYPE, "");
    installTranslations(application);

    CommandList commands;
    addProgramCommands(commands, environment, streams.inputClosed);
    return dispatchCommand(argumentsFromBytes(std::vector<std::string>(argv, argv + argc)), commands, console);
}
