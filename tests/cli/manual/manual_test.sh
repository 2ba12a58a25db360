#!/bin/sh
# The command-line program's manual pages, one check a ctest entry:
#   manual_test.sh english|translation|russian
# with ENGLISH (the English page), TRANSLATION (its Russian translation, a
# PO file) and RUSSIAN (the Russian page the build made of the two) in the
# environment.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What man says about a page besides the page itself, read as lintian
# reads it.
warnings() {
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>&1 >/dev/null
}

# The page as text with every paragraph on one line, so that no name is
# broken at a line's end.
rendered() {
    LC_ALL=C.UTF-8 MANWIDTH=2000 man -E UTF-8 -l "$1" 2>/dev/null | col -b
}

case_english() {
    report=$(warnings "$ENGLISH")
    [ -z "$report" ] || fail "man --warnings on the English page: $report"
}

# Every paragraph of the English page is translated, none is fuzzy and none
# is left over from an older page: po4a-updatepo, through the script that
# brings the translation up to date, finds nothing to do on a copy.
case_translation() {
    msgfmt --check -o /dev/null "$TRANSLATION" || fail "msgfmt --check on the translation"
    left_over=$(msgattrib --only-obsolete "$TRANSLATION")
    [ -z "$left_over" ] || fail "left over from an older page: $left_over"
    cp "$TRANSLATION" "$work/ru.po"
    sh "$here/../../../scripts/update_manual_translation.sh" "$work/ru.po" || fail "update_manual_translation.sh"
    untranslated=$(msgattrib --untranslated "$work/ru.po")
    [ -z "$untranslated" ] || fail "untranslated (run scripts/update_manual_translation.sh and translate):
$untranslated"
    fuzzy=$(msgattrib --only-fuzzy "$work/ru.po")
    [ -z "$fuzzy" ] || fail "fuzzy (run scripts/update_manual_translation.sh and check):
$fuzzy"
    # po4a-translate makes no page below the threshold, and exits 0.
    po4a-translate -f man -M UTF-8 -L UTF-8 -m "$ENGLISH" -p "$TRANSLATION" -l "$work/ru.1" -k 100 \
        >/dev/null 2>"$work/complaints"
    [ -s "$work/ru.1" ] || fail "po4a-translate -k 100 made no page: $(cat "$work/complaints")"
    [ -s "$work/complaints" ] && fail "po4a-translate complains: $(cat "$work/complaints")"
}

# The page the build made renders cleanly, and every name that stays as it
# is in every language came through: the long options, and the JSON keys,
# codes and metric names, all of which have an underscore.
case_russian() {
    [ -s "$RUSSIAN" ] || { fail "no Russian page at $RUSSIAN: build the target cli_manpage_ru"; return; }
    report=$(warnings "$RUSSIAN")
    [ -z "$report" ] || fail "man --warnings on the Russian page: $report"
    rendered "$ENGLISH" >"$work/english.txt"
    rendered "$RUSSIAN" >"$work/russian.txt"
    names() { grep -oE -- '--[a-z][a-z-]*[a-z]|[a-z][a-z0-9]*(_[a-z0-9]+)+' "$1" | sort -u; }
    names "$work/english.txt" >"$work/english.names"
    names "$work/russian.txt" >"$work/russian.names"
    [ "$(wc -l <"$work/english.names")" -gt 50 ] || fail "few names found in the English page: $(cat "$work/english.names")"
    lost=$(comm -23 "$work/english.names" "$work/russian.names")
    [ -z "$lost" ] || fail "names of the English page missing from the Russian page: $lost"
    grep -q 'ОПИСАНИЕ' "$work/russian.txt" || fail "the Russian page is not in Russian"
}

case "${1:-}" in
    english) case_english ;;
    translation) case_translation ;;
    russian) case_russian ;;
    *) echo "usage: $0 english|translation|russian" >&2; exit 2 ;;
esac
finish "manual page checks passed: $1"
