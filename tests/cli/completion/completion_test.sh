#!/bin/bash
# The shells' completions that the program makes of its option tables:
# bash's own completion, through bash-completion, for a table of command
# lines; zsh and fish at least read their scripts without error.
#   completion_test.sh <skoroschet-cli>
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/checks.sh"
program=$(readlink -f "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" completion bash >"$work/bash" || fail "completion bash: exit $?"
"$program" completion zsh >"$work/zsh" || fail "completion zsh: exit $?"
"$program" completion fish >"$work/fish" || fail "completion fish: exit $?"

# Files to complete: a report, another file, a folder; and a folder with no
# report in it.
mkdir -p "$work/files/sub" "$work/plain"
touch "$work/files/base.json" "$work/files/notes.txt" "$work/plain/notes.txt"

# completed <folder> <command line, the word being completed last>: the
# words bash offers, sorted, one line. Runs on CPU 0 alone, so that --cpu
# is offered 0.
completed() {
    folder=$1; shift
    (cd "$work/$folder" && taskset -c 0 bash --norc -c '
        . /usr/share/bash-completion/bash_completion
        . "$1"; shift
        COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        read -r -a COMP_WORDS <<<"$COMP_LINE"
        [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _skoroschet_cli "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' bash "$work/bash" "$@")
}
export program

cases=(
    "files|skoroschet-cli --for|--format "
    "files|skoroschet-cli --format |csv html json markdown openmetrics text "
    "files|skoroschet-cli --format=mark|markdown "
    "files|skoroschet-cli -n 3 --q|--quiet "
    "files|skoroschet-cli co|compare completion "
    "files|skoroschet-cli --runs |"
    "files|skoroschet-cli --cpu |0 "
    "files|skoroschet-cli -o |base.json notes.txt sub "
    "files|skoroschet-cli --json-file |base.json sub "
    "plain|skoroschet-cli --json-file |notes.txt "
    "files|skoroschet-cli compare --a|--all-runs "
    "files|skoroschet-cli compare base.json |base.json sub "
    "files|skoroschet-cli compare --fail-if-slower |"
    "files|skoroschet-cli compare --format |html json text "
    "files|skoroschet-cli completion |bash fish zsh "
)
for case in "${cases[@]}"; do
    IFS='|' read -r folder line expected <<<"$case"
    check "'$line'" "$(completed "$folder" "$line")" "$expected"
done

zsh -n "$work/zsh" || fail "zsh cannot read its script"
fish --no-execute "$work/fish" || fail "fish cannot read its script"
finish "bash completes every case, zsh and fish read their scripts"
