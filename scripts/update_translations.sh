#!/bin/sh
# Brings the command-line program's messages up to date with its sources:
# a new text comes in unfinished, one no longer in the sources goes. The
# texts are the words() calls, marked for lupdate as Qt's translate() calls
# are. The Russian file holds every text; the English one only the texts
# with a count, for their singular ("1 run", "2 runs").
#   update_translations.sh [FILE.ts ...]   (default: both files)
set -eu
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- resources/translations/skoroschet-cli_ru.ts resources/translations/skoroschet-cli_en.ts
for ts in "$@"; do
    case $ts in
    *en.ts) language="-target-language en -pluralonly" ;;
    *) language="-target-language ru_RU" ;;
    esac
    # shellcheck disable=SC2086
    /usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete -no-ui-lines \
        -tr-function-alias translate+=words,QT_TRANSLATE_NOOP+=SKOROSCHET_WORDS \
        -extensions cpp,h $language cli -ts "$ts"
done
