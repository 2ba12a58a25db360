#!/bin/sh
# Brings the Russian translation of the command-line program's manual page
# up to date with the English page: a new or changed paragraph comes in
# untranslated, one no longer in the page goes. msgmerge would guess a
# translation from the most similar paragraph, and a new line of the
# synopsis got another command's line, marked fuzzy only; the old
# translation of a changed paragraph is in git diff. Translate those in the
# PO file by hand (the test cli_manual_translation fails until every one
# is); the build makes the Russian page of the two.
set -eu
cd "$(dirname "$0")/.."
page=resources/desktop/skoroschet-cli.1
po=${1:-resources/translations/man/skoroschet-cli.ru.po}
# Its deprecation notice on standard output; what matters goes to standard
# error.
po4a-updatepo -f man -M UTF-8 -m "$page" -p "$po" --porefs never --msgmerge-opt "--quiet --backup=none --no-fuzzy-matching" >/dev/null
exec msgattrib --no-obsolete -o "$po" "$po"
