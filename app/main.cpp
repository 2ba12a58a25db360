#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "core/fpu_control.h"
#include "winlayer/TApplication.h"

#include <QGuiApplication>

int main(int, char **argv)
{
    // Every figure is computed in 64-bit precision, rounding to nearest.
    ensureExtendedPrecisionRoundToNearest();

    TApplication application(argv[0]);
    // The window class and desktop file name that launchers and docks match
    // the windows to, set here rather than taken from how it was started.
    QGuiApplication::setApplicationName(QStringLiteral("skoroschet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.skoroschet"));
    TApplication::setApplicationIcon(QStringLiteral(":/icons/app_icon.xpm"));
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    return application.Run();
}
