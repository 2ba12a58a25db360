// Starts as the program does, with a form that cannot be built after the
// main window ("broken"), or with a loop that ends with its own exit code
// ("exit-code"); or says "connected" once the application object has its
// display, and ends ("connected").
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "Unit1/Unit1.h"
#include "winlayer/TApplication.h"

namespace {

class BrokenForm : public TForm {
public:
    BrokenForm() { loadLayout(QStringLiteral(":/layouts/missing.json")); }
};

BrokenForm *Broken = nullptr;
TForm1 *NeverCreated = nullptr;

} // namespace

int main(int argc, char **argv)
{
    const bool broken = argc > 1 && std::strcmp(argv[1], "broken") == 0;
    TApplication application(argv[0]);
    if (argc > 1 && std::strcmp(argv[1], "connected") == 0) {
        std::printf("connected\n");
        return 0;
    }
    application.CreateForm(Form1);
    if (broken) {
        application.CreateForm(Broken);
        application.CreateForm(NeverCreated);
        if (NeverCreated)
            return 99;
    } else {
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    }
    return application.Run();
}
