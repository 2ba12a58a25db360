#!/bin/sh
# Brings the command-line program's Russian messages up to date with its
# sources: a new text comes in unfinished, one no longer in the sources
# goes. The texts are the words() calls, marked for lupdate as Qt's
# translate() calls are.
set -eu
cd "$(dirname "$0")/.."
ts=${1:-resources/translations/skoroschet-cli_ru.ts}
exec /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -no-ui-lines \
    -tr-function-alias translate+=words,QT_TRANSLATE_NOOP+=SKOROSCHET_WORDS \
    -extensions cpp,h -target-language ru_RU cli -ts "$ts"
