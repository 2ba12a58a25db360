/*
 * Builds the error box's title from the program file's name and shows a modal critical message
 * over the active window.
 */
#include "winlayer/ErrorBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString applicationTitle()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Everything from the first dot on is dropped: "my.app.bin" becomes "my".
    name = name.section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    // "MYAPP" becomes "Myapp".
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
