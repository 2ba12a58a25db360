/*
 * Reports whether nl_langinfo names the locale's codeset UTF-8, in either spelling.
 */
#include "cli/terminal/locale_encoding.h"

#include <langinfo.h>

#include <cstring>

bool localeIsUtf8()
{
    const char *codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}
