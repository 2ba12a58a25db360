#!/bin/bash
# A report written into a folder that every user may write to (1777, as
# /tmp) goes where a shell's '>' would write, and nowhere else: what the
# kernel refuses the shell (fs.protected_symlinks, protected_fifos,
# protected_regular) the program refuses too, leaving the other user's
# target as it was, and what the kernel allows it writes. Each protection
# off and on, for root and for nobody, each led by another user's link,
# FIFO or file, on a tmpfs of the test's own mount namespace.
#   shared_folder_test.sh    with FAKE_MACHINE in the environment, as root
# The protections are the machine's own settings: the test puts them back as
# they were, and runs alone (RUN_SERIAL).
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/checks.sh"

if [ "$(id -u)" != 0 ]; then
    echo "skipped: changing fs.protected_* and acting as other users needs root"
    exit 0
fi
FAKE_MACHINE=$(readlink -f "$FAKE_MACHINE")
if [ -z "${SHARED_FOLDER_MOUNTS:-}" ]; then
    SHARED_FOLDER_MOUNTS=private exec unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d)
chmod 755 "$work"
protections="protected_symlinks protected_fifos protected_regular"
saved=""
for setting in $protections; do saved="$saved $(cat /proc/sys/fs/$setting)"; done
restore() {
    set -- $saved
    for setting in $protections; do
        echo "$1" >/proc/sys/fs/$setting
        shift
    done
}
trap 'kill $(jobs -p) 2>/dev/null; restore; umount "$work/fs" 2>/dev/null; rm -rf "$work"' EXIT

# A machine of one CPU for the fake program, readable by nobody.
root="$work/root"
mkdir -p "$root/proc" "$root/sys/devices/system/cpu"
printf 'processor\t: 0\nmodel name\t: Fake CPU\n' >"$root/proc/cpuinfo"
printf 'cpu  0 0 0 0 0 0 0 0 0 0\ncpu0 0 0 0 0 0 0 0 0 0 0\n' >"$root/proc/stat"
echo 0 >"$root/sys/devices/system/cpu/online"
chmod -R a+rX "$root"

mkdir "$work/fs"
mount -t tmpfs -o mode=755 tmpfs "$work/fs" || { fail "no tmpfs could be mounted"; finish ""; }
shared="$work/fs/shared"

as() {  # as <user> <command...>
    if [ "$1" = root ]; then
        shift
        "$@"
    else
        local user=$1
        shift
        setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$@"
    fi
}

# Builds the shared folder afresh: the victim's own folder with its file,
# and what the other user left in the shared folder under the name.
# set_scene <victim> <other> <what: link|dangling|fifo|file>
set_scene() {
    rm -rf "$shared" "$work/fs/victim"
    mkdir -m 1777 "$shared"
    mkdir -m 700 "$work/fs/victim"
    echo secret >"$work/fs/victim/file"
    chmod 600 "$work/fs/victim/file"
    chown -R "$1" "$work/fs/victim"
    case $3 in
    link) as "$2" ln -s "$work/fs/victim/file" "$shared/report.txt" ;;
    dangling) as "$2" ln -s "$work/fs/victim/new" "$shared/report.txt" ;;
    fifo) as "$2" mkfifo -m 666 "$shared/report.txt" ;;
    file) as "$2" sh -c "echo theirs >'$shared/report.txt' && chmod 666 '$shared/report.txt'" ;;
    esac
}

# What became of the scene: "written" where a document reached its end,
# "refused" where nothing changed. For a FIFO, a reader waits at the other
# end, and is stopped once the writer is done.
# outcome <victim> <what> <status>
outcome() {
    local got
    case $2 in
    link) got=$(cat "$work/fs/victim/file") ;;
    dangling) got=$(cat "$work/fs/victim/new" 2>/dev/null) ;;
    fifo) got=$(cat "$work/read") ;;
    file) got=$(cat "$shared/report.txt") ;;
    esac
    if [ "$3" = 0 ] && [ -n "$got" ] && [ "$got" != secret ] && [ "$got" != theirs ]; then
        echo written
    elif [ "$3" != 0 ] && { [ -z "$got" ] || [ "$got" = secret ] || [ "$got" = theirs ]; }; then
        echo refused
    else
        echo "exit $3 with '$got'"
    fi
}

# writes <victim> <other> <what> <command...>: the outcome of the command,
# run as the victim, on the scene.
writes() {
    local victim=$1 other=$2 what=$3 reader=""
    shift 3
    : >"$work/read"
    if [ "$what" = fifo ]; then
        cat "$shared/report.txt" >"$work/read" &
        reader=$!
    fi
    as "$victim" "$@" </dev/null >/dev/null 2>"$work/err"
    local status=$?
    if [ -n "$reader" ]; then
        # A refused open leaves the reader waiting for a writer: the FIFO's
        # owner opens and closes it.
        [ "$status" = 0 ] || as "$other" sh -c ": >'$shared/report.txt'"
        wait "$reader"
    fi
    outcome "$victim" "$what" "$status"
}

for setting in 0 1; do
    for protection in $protections; do echo "$setting" >/proc/sys/fs/$protection; done
    for pair in "root nobody" "nobody daemon"; do
        set -- $pair
        victim=$1 other=$2
        for what in link dangling fifo file; do
            set_scene "$victim" "$other" "$what"
            program=$(writes "$victim" "$other" "$what" env FAKE_ROOT="$root/" "$FAKE_MACHINE" -n 1 -q --format text \
                -o "$shared/report.txt")
            [ "$program" = refused ] && [ -n "$(ls -A "$shared" | grep -v '^report\.txt$')" ] &&
                fail "protections $setting, $victim by $other's $what: left $(ls -A "$shared")"
            cp "$work/err" "$work/program-err"
            set_scene "$victim" "$other" "$what"
            shell=$(writes "$victim" "$other" "$what" sh -c "echo shell >'$shared/report.txt'")
            # The test shows something only where the kernel decides both
            # ways: on, each of these is refused; off, each is written.
            [ "$setting" = 1 ] && expected=refused || expected=written
            check "protections $setting, $victim led by $other's $what: the shell" "$shell" "$expected"
            # Another user's file in a shared folder can be written into but
            # not replaced, and the report is written whole or not at all:
            # refused at the start, where the shell would write into it.
            [ "$victim $what" = "nobody file" ] && expected=refused
            check "protections $setting, $victim led by $other's $what: the program" "$program" "$expected"
            [ "$program" = refused ] && ! grep -q '^skoroschet-cli: cannot write the report to ' "$work/program-err" &&
                fail "protections $setting, $victim by $other's $what: no message: $(cat "$work/program-err")"
        done
    done
done
finish "the report goes where a shell's '>' would write, and is refused where the kernel refuses the shell"
