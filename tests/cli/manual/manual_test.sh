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
    { LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$1" >/dev/null; } 2>&1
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
    msgattrib --only-obsolete --no-wrap "$TRANSLATION" | sed -n 's/^#~ msgid "\(..*\)"$/  \1/p' >"$work/left_over"
    if [ -s "$work/left_over" ]; then
        fail "left over from an older page (run scripts/update_manual_translation.sh):"
        cat "$work/left_over"
    fi
    cp "$TRANSLATION" "$work/ru.po"
    sh "$here/../../../scripts/update_manual_translation.sh" "$work/ru.po" || fail "update_manual_translation.sh"
    msgattrib --untranslated --no-wrap "$work/ru.po" | sed -n 's/^msgid "\(..*\)"$/  \1/p' >"$work/untranslated"
    msgattrib --only-fuzzy --no-wrap "$work/ru.po" | sed -n 's/^msgid "\(..*\)"$/  \1/p' >"$work/fuzzy"
    for kind in untranslated fuzzy; do
        if [ -s "$work/$kind" ]; then
            fail "$kind after scripts/update_manual_translation.sh (run it, and translate these):"
            cat "$work/$kind"
        fi
    done
    # po4a-translate makes no page below the threshold, and exits 0.
    po4a-translate -f man -M UTF-8 -L UTF-8 -m "$ENGLISH" -p "$TRANSLATION" -l "$work/ru.1" -k 100 \
        >/dev/null 2>"$work/complaints"
    if [ ! -s "$work/ru.1" ]; then
        fail "po4a-translate -k 100 made no page"
        cat "$work/complaints"
    elif [ -s "$work/complaints" ]; then
        fail "po4a-translate complains"
        cat "$work/complaints"
    fi
}

# The page the build made renders cleanly, and every name that stays as it
# is in every language came through wherever the English page has it: the
# long options, and the JSON keys, codes and metric names, all of which
# have an underscore.
case_russian() {
    [ -s "$RUSSIAN" ] || { fail "no Russian page at $RUSSIAN: build the target cli_manpage_ru"; return; }
    report=$(warnings "$RUSSIAN")
    [ -z "$report" ] || fail "man --warnings on the Russian page: $report"
    rendered "$ENGLISH" >"$work/english.txt"
    rendered "$RUSSIAN" >"$work/russian.txt"
    grep -q 'ОПИСАНИЕ' "$work/russian.txt" || fail "the Russian page is not in Russian"
    names() { grep -oE -- '--[a-z][a-z-]*[a-z]|[a-z][a-z0-9]*(_[a-z0-9]+)+' "$1" | sort | uniq -c; }
    names "$work/english.txt" >"$work/english.names"
    names "$work/russian.txt" >"$work/russian.names"
    [ "$(wc -l <"$work/english.names")" -gt 50 ] || fail "few names found in the English page"
    # Each name the Russian page has fewer times than the English page.
    awk 'NR == FNR { english[$2] = $1; next } { russian[$2] = $1 }
         END { for (name in english) if (russian[name] < english[name])
                   printf "  %s: %d times in English, %d in Russian\n", name, english[name], russian[name] }' \
        "$work/english.names" "$work/russian.names" | sort >"$work/lost"
    if [ -s "$work/lost" ]; then
        fail "names lost in the translation"
        cat "$work/lost"
    fi
}

case "${1:-}" in
    english) case_english ;;
    translation) case_translation ;;
    russian) case_russian ;;
    *) echo "usage: $0 english|translation|russian" >&2; exit 2 ;;
esac
finish "manual page checks passed: $1"
