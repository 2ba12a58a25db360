#include "winlayer/TApplication.h"

#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "winlayer/Accessibility.h"
#include "winlayer/DisplayCheck.h"
#include "winlayer/DisplayConnection.h"
#include "winlayer/ErrorBox.h"
#include "winlayer/LayoutFont.h"
#include "winlayer/TForm.h"

namespace {

void printLine(const char *programName, const QString &message)
{
    const QString program = QFileInfo(QString::fromLocal8Bit(programName)).fileName();
    std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(), message.toLocal8Bit().constData());
}

} // namespace

TApplication::TApplication(const char *programName)
    : argv{const_cast<char *>(programName), nullptr}
{
    const QString refusal = displayRefusal(DisplayEnvironment::ofThisProcess(), displayServerOpeners());
    if (!refusal.isEmpty()) {
        printLine(programName, refusal);
        std::exit(1);
    }
    qt = std::make_unique<QApplication>(argc, argv);
    closeOpenedDisplays();
    configureQt();
    // Qt's own title bar on Wayland offers minimise and maximise on every
    // window, fixed size or not, and a compositor that takes the request
    // then ends the program for answering at the fixed size.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        TForm::setDrawsOwnTitleBars(true);
}

void TApplication::configureQt()
{
    // Closing the main form ends the program, whatever else is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // One style everywhere, so the layout's pixel sizes mean the same on
    // every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installAccessibleInterfaces();
    substituteMissingFontFamilies();
}

TApplication::~TApplication()
{
    // Destroyed in the reverse order of their creation, before Qt goes.
    for (auto form = forms.rbegin(); form != forms.rend(); ++form)
        delete form->data();
    forms.clear();
    qt.reset();
}

int TApplication::Run()
{
    if (startFailed)
        return 1;
    TForm *main = TForm::mainForm();
    if (!main)
        return 0;
    main->show();
    return QApplication::exec();
}

void TApplication::reportStartFailure(const QString &message)
{
    startFailed = true;
    printLine(argv[0], QStringLiteral("cannot start: %1").arg(message));
    showErrorBox(message);
}

void TApplication::setApplicationIcon(const QString &resourcePath)
{
    QApplication::setWindowIcon(QIcon(resourcePath));
}
