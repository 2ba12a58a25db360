#include "cli/program/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

void installTranslations(QCoreApplication &application)
{
    const QByteArray folder = qgetenv("SKOROSCHET_CLI_TRANSLATIONS");
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), QStringLiteral("skoroschet-cli"), QStringLiteral("_"),
                         folder.isEmpty() ? QStringLiteral(SKOROSCHET_TRANSLATIONS_FOLDER)
                                          : QString::fromLocal8Bit(folder)))
        QCoreApplication::installTranslator(translator);
}
