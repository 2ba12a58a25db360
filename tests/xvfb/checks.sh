# Shared by the scripts that test the real program files: a named check that
# counts failures, and a bounded wait.

failures=0
check() {  # check <description> <actual> <expected>
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1: got '$2', expected '$3'"
        failures=$((failures + 1))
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
