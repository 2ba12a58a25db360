// The yardstick for start-up cost: the least a Qt 6 Widgets program can do
// to show a window of the main window's size. With "--text" it also shows one
// line of text, which brings in the font machinery every text window needs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv)
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.setFixedSize(536, 235);
    if (withText) {
        auto *label = new QLabel(QStringLiteral("Эта программа вычисляет относительную производительность процессора."), &window);
        label->move(16, 16);
    }
    window.show();
    return QApplication::exec();
}
