# Shared by the scripts that test the program files: named checks that count
# failures, and bounded waits. POSIX sh, so that sh and bash scripts can
# both source it.
#
# A script may define describe_failure: it is run once, at the first
# failure, to show the state the failure was seen in.

failures=0
fail() {  # fail <what went wrong...>
    echo "FAIL: $*"
    failures=$((failures + 1))
    if [ "$failures" -eq 1 ] && command -v describe_failure >/dev/null 2>&1; then
        describe_failure
    fi
}

check() {  # check <description> <actual> <expected>
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        fail "$1: got '$2', expected '$3'"
    fi
}

# Bounded by the clock, not by a number of tries: on a loaded machine one
# try (a screenshot, a window property) may take longer than the pause
# between tries, and a wait counted in tries would outlast the test's
# timeout instead of failing with what it waited for.
wait_for() {  # wait_for <tenths of a second> <command...>
    deadline=$(($(date +%s%N) / 100000000 + $1)); shift
    while ! "$@" >/dev/null 2>&1; do
        [ "$(($(date +%s%N) / 100000000))" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

running() {  # running <pid>: alive, and not merely waiting to be reaped
    [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //; s/ .*//' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# wait_for_exit <tenths of a second> <pid of a child> <what it should have done>
# Sets exit_status to the child's exit code once it ends. One still running
# when the time is up fails the script with the description, is killed, and
# leaves exit_status empty.
wait_for_exit() {
    exit_status=
    if ! wait_for "$1" eval "! running $2"; then
        fail "$3: still running after $(($1 / 10)).$(($1 % 10)) s"
        kill "$2" 2>/dev/null || true
        wait "$2" 2>/dev/null || true
        return 1
    fi
    exit_status=0
    wait "$2" || exit_status=$?
}

# The names a command's --format takes, blank-separated, as its usage error
# lists them: a test loops over these, never over a list of its own, so
# that a new format is tested or fails a test that cannot check it.
# Prints nothing, and fails, where the program lists none.
# The program's messages as one line each: it wraps them at 80 columns off
# a terminal, each continuation indented two blanks.
unwrapped() { sed -e ':a' -e '$!N' -e 's/\n  */ /' -e 'ta' -e 'P' -e 'D'; }

format_names() {  # format_names <program> [<subcommand>]
    format_list=$(LC_ALL=C "$@" --format '' 2>&1 >/dev/null | unwrapped | sed -n "s/.*--format '': allowed is one of \([^ ]*\)$/\1/p")
    [ -n "$format_list" ] && echo "$format_list" | tr '|' ' '
}

# The extensions by which -o picks a format, blank-separated, in the order
# of format_names, as the usage error for a file of no known extension
# lists them.
format_extensions() {  # format_extensions <program> [<subcommand>]
    format_list=$(LC_ALL=C "$@" -o report.unknown 2>&1 >/dev/null | unwrapped | sed -n 's/.*allowed is a name ending in \(.*\) (or give --format)$/\1/p')
    [ -n "$format_list" ] && echo "$format_list" | sed 's/,//g; s/ or / /'
}

finish() {  # finish <what passed>
    [ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
    echo "$1"
}
