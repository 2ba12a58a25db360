#pragma once

#include <QStringList>

class Console;

// skoroschet-cli compare BASE.json OTHER.json [MORE.json …]: each OTHER
// against BASE. arguments: the program's name, "compare", then the rest.
// Returns the exit code: 0 whatever the verdict, 2 for bad input, 3 when
// --fail-if-slower finds an OTHER slower by more than it allows, 1 when
// the result cannot be written.
int runCompare(const QStringList &arguments, Console &console);
