#pragma once

class QCoreApplication;

// Puts the program's messages in the user's language, as the locale's
// LANGUAGE, LC_ALL, LC_MESSAGES or LANG names it: from the translations
// installed with the program, or from the folder SKOROSCHET_CLI_TRANSLATIONS
// names (a build tree's). English where none is found, and under LANG=C
// (whatever LANGUAGE says, as in gettext).
void installTranslations(QCoreApplication &application);
