#!/bin/bash
# The shells' completions that the program makes of its option tables:
# bash's own completion, through bash-completion, for a table of command
# lines; zsh and fish at least read their scripts without error, in
# English and with the descriptions in Russian, and the scripts installed
# for them give the descriptions in the user's language.
#   completion_test.sh <skoroschet-cli> <the folder of its translations>
#                      <the folder of the zsh and fish scripts installed>
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/checks.sh"
program=$(readlink -f "$1")
translations=$(readlink -f "$2")
installed=$(readlink -f "$3")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=C "$program" completion bash >"$work/bash" || fail "completion bash: exit $?"
LC_ALL=C "$program" completion zsh >"$work/zsh" || fail "completion zsh: exit $?"
LC_ALL=C "$program" completion fish >"$work/fish" || fail "completion fish: exit $?"

# Files to complete: a report, another file, a folder; and a folder with no
# report in it.
mkdir -p "$work/files/sub" "$work/plain"
touch "$work/files/base.json" "$work/files/notes.txt" "$work/plain/notes.txt"

# completed <folder> <command line, the word being completed last>: the
# words bash offers, sorted, one line. Runs on the first CPU this process
# may use alone, so that --cpu is offered that one.
first_cpu=$(/usr/bin/python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
completed() {
    folder=$1; shift
    (cd "$work/$folder" && taskset -c "$first_cpu" bash --norc -c '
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
# sorted_words <words...>: sorted, one line, as completed gives them.
sorted_words() { printf "%s\n" "$@" | sort | tr "\n" " "; }
names=$(format_names "$program") || fail "the program lists no formats"
# shellcheck disable=SC2086
formats=$(sorted_words $names)
names=$(format_names "$program" compare) || fail "compare lists no formats"
# shellcheck disable=SC2086
compare_formats=$(sorted_words $names)

cases=(
    "files|skoroschet-cli --for|--format "
    "files|skoroschet-cli --format |$formats"
    "files|skoroschet-cli --format=mark|markdown "
    "files|skoroschet-cli -n 3 --q|--quiet "
    "files|skoroschet-cli co|compare completion "
    "files|skoroschet-cli --runs |"
    "files|skoroschet-cli --cpu |$first_cpu "
    "files|skoroschet-cli -o |base.json notes.txt sub "
    "files|skoroschet-cli --json-file |base.json sub "
    "plain|skoroschet-cli --json-file |notes.txt "
    "files|skoroschet-cli compare --a|--all-runs "
    "files|skoroschet-cli compare base.json |base.json sub "
    "files|skoroschet-cli compare --fail-if-slower |"
    "files|skoroschet-cli compare --format |$compare_formats"
    "files|skoroschet-cli completion |bash fish zsh "
    "files|skoroschet-cli check --wa|--wait "
    "files|skoroschet-cli check --wait |"
)
for case in "${cases[@]}"; do
    IFS='|' read -r folder line expected <<<"$case"
    check "'$line'" "$(completed "$folder" "$line")" "$expected"
done

# Every command the program's help lists (made of the one list of its
# commands, as the completions are) is offered after the program's name by
# each shell: zsh's by the option list its script gives _arguments.
commands=$(LC_ALL=C "$program" --help | sed -n 's/^skoroschet-cli \([a-z-]*\) .*/\1/p' | sort | tr '\n' ' ')
[ -n "$commands" ] || fail "the help lists no command"
check "bash offers the help's commands" "$(completed files "skoroschet-cli ")" "$commands"
check "fish offers the help's commands" \
    "$(fish --no-config -c "source '$work/fish'; complete -C 'skoroschet-cli '" | cut -f1 | grep -v '^-' | sort |
        tr '\n' ' ')" "$commands"
check "zsh offers the help's commands" \
    "$(zsh -fc '_arguments() { print -rl -- "$@"; }; words=(skoroschet-cli ""); CURRENT=2; . "$1"' zsh "$work/zsh" |
        sed -n 's/^1::command:(\(.*\))$/\1/p' | tr ' ' '\n' | sort | tr '\n' ' ')" "$commands"

# zsh offers the CPUs of the program as typed, also after a command, when
# its words no longer begin with the program: never whatever else is
# called "check" on the PATH.
mkdir "$work/bin"
printf '#!/bin/sh\ntouch "%s/ran"\n' "$work" >"$work/bin/check"
chmod +x "$work/bin/check"
check "zsh offers the CPUs after check --cpu" \
    "$(PATH="$work/bin:$PATH" taskset -c "$first_cpu" zsh -fc '
        _arguments() { _skoroschet_cli_cpus; }
        compadd() { [[ $1 == -a ]] && print -rl -- ${(P)2}; }
        words=("$2" check --cpu ""); CURRENT=4; . "$1"' zsh "$work/zsh" "$program")" "$first_cpu"
[ -e "$work/ran" ] && fail "zsh ran the 'check' on the PATH to complete --cpu"

zsh -n "$work/zsh" || fail "zsh cannot read its script"
fish --no-execute "$work/fish" || fail "fish cannot read its script"

# in_locale <LANG> <LC_ALL> <LANGUAGE> <command...>: the program in that locale.
in_locale() {
    LANG=$1 LC_ALL=$2 LANGUAGE=$3 LC_MESSAGES= SKOROSCHET_CLI_TRANSLATIONS=$translations "${@:4}"
}
for shell in zsh fish; do
    in_locale ru_RU.UTF-8 "" "" "$program" completion $shell >"$work/$shell-ru" || fail "completion $shell in Russian: exit $?"
    cmp -s "$work/$shell" "$work/$shell-ru" && fail "completion $shell in Russian is the English one"
    # The scripts the build installs are made under LC_ALL=C: English,
    # whatever LANGUAGE asks for.
    in_locale ru_RU.UTF-8 C ru "$program" completion $shell | cmp -s - "$work/$shell" ||
        fail "completion $shell under LC_ALL=C is not the English one"
done
zsh -n "$work/zsh-ru" || fail "zsh cannot read its script in Russian"
fish --no-execute "$work/fish-ru" || fail "fish cannot read its script in Russian"

# The scripts installed for zsh and fish offer what the program's own
# script in the user's language offers, descriptions included: the
# program on the PATH, as the package puts it there.
ln -s "$program" "$work/bin/skoroschet-cli"
zsh_offers() {  # zsh_offers <script>: the option list given to _arguments
    PATH="$work/bin:$PATH" zsh -fc '_arguments() { print -rl -- "$@"; }; words=(skoroschet-cli ""); CURRENT=2; . "$1"' \
        zsh "$1"
}
fish_offers() {  # fish_offers <script>: the options and their descriptions
    PATH="$work/bin:$PATH" fish --no-config -c "source '$1'; complete -C 'skoroschet-cli --'"
}
for shell in zsh fish; do
    script=$installed/_skoroschet-cli
    [ $shell = fish ] && script=$installed/skoroschet-cli.fish
    for language in en ru; do
        own=$work/$shell
        locale=C
        [ $language = ru ] && own=$work/$shell-ru && locale=ru_RU.UTF-8
        offered=$(in_locale $locale "" "" "${shell}_offers" "$script")
        [ -n "$offered" ] || fail "the installed $shell script offers nothing in $language"
        check "the installed $shell script in $language" "$offered" "$(in_locale $locale "" "" "${shell}_offers" "$own")"
    done
done

# fish describes each command by the first sentence of its help, whole.
while IFS=$'\t' read -r command description; do
    case $description in
        *e.g.) fail "fish's description of $command is cut: $description" ;;
        *.) ;;
        *) fail "fish's description of $command is not a whole sentence: $description" ;;
    esac
done < <(fish --no-config -c "source '$work/fish'; complete -C 'skoroschet-cli '" | grep -v '^-')
finish "bash completes every case, zsh and fish read their scripts in English and Russian and in the user's language once installed"
