#pragma once

#include <string>

#include <QByteArray>
#include <QString>

// The whole of a report file, or of standard input for "-". On a fault,
// returns nothing and says why in error.
QByteArray contentsOfReportFile(const QString &file, std::string &error);
