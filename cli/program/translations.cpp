#include "cli/program/translations.h"

#include <clocale>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "cli/terminal/locale_encoding.h"
#include "cli/words/words.h"

namespace {

std::string translated(const char *context, const char *text, const char *disambiguation, int count)
{
    return QCoreApplication::translate(context, text, disambiguation, count).toStdString();
}

// The English forms of the texts with a count, built into the program so
// that every locale has them, C's included.
QTranslator *englishPlurals = nullptr;

std::string englishForm(const char *context, const char *text, const char *disambiguation, int count)
{
    QString form = englishPlurals->translate(context, text, disambiguation, count);
    if (form.isEmpty())
        form = QString::fromUtf8(text);
    return form.replace(QStringLiteral("%n"), QString::number(count)).toStdString();
}

bool installTranslator(QCoreApplication &application, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(&application);
        if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
        delete translator;
    }
    return false;
}

// Where the translations are, found from the program's own file rather
// than a prefix compiled in: the build tree's folder is not the installed
// one, and /usr/local's not the package's.
QStringList ourTranslationFolders()
{
    const QByteArray named = qgetenv("SKOROSCHET_CLI_TRANSLATIONS");
    if (!named.isEmpty())
        return {QString::fromLocal8Bit(named)};
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(SKOROSCHET_INSTALLED_TRANSLATIONS))),
            QDir::cleanPath(program.filePath(QStringLiteral(SKOROSCHET_BUILT_TRANSLATIONS)))};
}

// Whether the environment asks for the C locale's messages. Qt reads
// LANGUAGE before the locale; as in gettext, it counts only outside C.
bool messagesOfTheCLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray locale = qgetenv(variable);
        if (!locale.isEmpty())
            return locale == "C" || locale == "POSIX" || locale.startsWith("C.");
    }
    return true;
}

// Whether the locale's characters hold the Russian words: UTF-8 as the C
// library has the locale, or, where the locale is not installed and the C
// library fell back to C, as its name says (the terminal is still UTF-8).
bool russianFits()
{
    if (localeIsUtf8())
        return true;
    const char *current = std::setlocale(LC_CTYPE, nullptr);
    if (current && std::strcmp(current, "C") != 0 && std::strcmp(current, "POSIX") != 0)
        return false;  // an installed locale of another character set: KOI8-R, ISO-8859-5
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QByteArray locale = qgetenv(variable).toLower();
        if (!locale.isEmpty())
            return locale.contains(".utf-8") || locale.contains(".utf8");
    }
    return false;
}

}  // namespace

void installTranslations(QCoreApplication &application)
{
    installWordsLookup(translated);
    // Installed first, so that any translation installed after it is
    // asked before it.
    englishPlurals = new QTranslator(&application);
    if (englishPlurals->load(QStringLiteral(":/translations/skoroschet-cli_en.qm"))) {
        QCoreApplication::installTranslator(englishPlurals);
        installEnglishPluralsLookup(englishForm);
    }
    // Outside a UTF-8 locale the Russian words cannot be written in the
    // locale's characters: English, which every character set holds.
    if (messagesOfTheCLocale() || !russianFits())
        return;
    const bool ours = installTranslator(application, QStringLiteral("skoroschet-cli"), ourTranslationFolders());
    // The parser's own words (the help's "Usage:", an unknown option), in
    // the same language as ours, or not at all: never half a help in each.
    if (ours)
        installTranslator(application, QStringLiteral("qtbase"), {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}
