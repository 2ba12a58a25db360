#include "winlayer/TApplication.h"

#include <QIcon>
#include <QStyleFactory>

#include <algorithm>

#include "winlayer/TForm.h"

TApplication::TApplication(const char *programName)
    : argv{const_cast<char *>(programName), nullptr}
{
    qt = std::make_unique<QApplication>(argc, argv);
    configureQt();
}

void TApplication::configureQt()
{
    // Closing the main form ends the program, whatever else is shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // One style everywhere, so the layout's pixel sizes mean the same on
    // every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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
    TForm *main = TForm::mainForm();
    if (!main)
        return 0;
    main->show();
    QApplication::exec();
    return 0;
}

void TApplication::setApplicationIcon(const QString &resourcePath)
{
    QApplication::setWindowIcon(QIcon(resourcePath));
}
