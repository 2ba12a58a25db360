#pragma once

// Whether the character set of the locale the environment asks for
// (LC_ALL, LC_CTYPE, LANG) is UTF-8. Reads the locale's character type,
// which the program takes from the environment at its start.
bool localeIsUtf8();
