# Shared by the scripts that test the real program files: named checks that
# count failures, and bounded waits for a condition or for a process to end.
# POSIX sh, sourced by sh and bash scripts alike.

failures=0
fail() {  # fail <description>
    echo "FAIL: $*"
    failures=$((failures + 1))
}

check() {  # check <description> <actual> <expected>
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        fail "$1: got '$2', expected '$3'"
    fi
}

wait_for() {  # wait_for <tries of 0.1 s> <command...>
    tries=$1; shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

running() {  # running <pid>: alive, and not merely waiting to be reaped
    [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //; s/ .*//' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# Waits for a background process of this shell to end and sets exit_status
# to its exit code; kills it and fails when it is still running after the
# given number of tries of 0.1 s.
wait_for_exit() {  # wait_for_exit <tries of 0.1 s> <pid> <what>
    tries=$1
    while running "$2"; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            kill -9 "$2" 2>/dev/null
            fail "$3: still running after $(($1 / 10)) s"
            break
        fi
        sleep 0.1
    done
    exit_status=0
    wait "$2" || exit_status=$?
}

finish() {  # finish <what passed>
    [ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
    echo "$1"
}
