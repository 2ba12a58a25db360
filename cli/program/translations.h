#pragma once

class QCoreApplication;

// Puts the program's messages in the user's language, as the locale's
// LANGUAGE, LC_ALL, LC_MESSAGES or LANG names it: from the folder
// SKOROSCHET_CLI_TRANSLATIONS names, or else from those beside the program
// file, installed (../share/skoroschet-cli/translations) or in its build
// tree (translations/). English where none is found, and under LANG=C
// (whatever LANGUAGE says, as in gettext).
void installTranslations(QCoreApplication &application);
