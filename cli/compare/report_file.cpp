#include "cli/compare/report_file.h"

#include <cstdio>

#include <QFile>

#include "cli/command_line/arguments.h"

QByteArray contentsOfReportFile(const QString &file, std::string &error)
{
    QFile input;
    const bool opened =
        file == QLatin1String("-")
            ? input.open(stdin, QIODevice::ReadOnly)
            : (input.setFileName(QString::fromStdString(bytesFromArgument(file))), input.open(QIODevice::ReadOnly));
    if (!opened) {
        error = "cannot read: " + input.errorString().toStdString();
        return {};
    }
    const QByteArray text = input.readAll();
    if (input.error() != QFileDevice::NoError)
        error = "cannot read: " + input.errorString().toStdString();
    return text;
}
