#!/bin/sh
# Installs the build into a staging folder and validates the desktop entry
# and AppStream data, builds the two Debian packages (the desktop program,
# and the command-line program) and checks them with lintian, then (as root)
# installs each on its own with apt: the desktop program is started under
# Xvfb, the command-line program measures with no display set and speaks
# Russian under a Russian locale, and its systemd service and timer are
# checked; each is removed again and nothing
# may be left behind.
#   package_test.sh <build folder> <Debian architecture>
# FAKETIME_LIBRARY names libfaketime.
set -eu
# Window titles are Cyrillic: the X tools must read them as UTF-8.
export LC_ALL=C.UTF-8
build=$(readlink -f "$1")
architecture=$2
. "$(dirname "$(readlink -f "$0")")/../scripts/checks.sh"
. "$(dirname "$(readlink -f "$0")")/../xvfb/x_session.sh"

stage=$(mktemp -d)
trap 'stop_x_session; rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

desktop="$stage/usr/share/applications/org.example.skoroschet.desktop"
metainfo="$stage/usr/share/metainfo/org.example.skoroschet.metainfo.xml"
for file in "$desktop" "$metainfo" "$stage/usr/bin/skoroschet" \
    "$stage/usr/share/icons/hicolor/32x32/apps/skoroschet.xpm" \
    "$stage/usr/share/icons/hicolor/scalable/apps/skoroschet.svg" \
    "$stage/usr/share/man/man1/skoroschet.1.gz" "$stage/usr/share/man/ru/man1/skoroschet.1.gz" \
    "$stage/usr/bin/skoroschet-cli" "$stage/usr/share/man/man1/skoroschet-cli.1.gz" \
    "$stage/usr/share/man/ru/man1/skoroschet-cli.1.gz" \
    "$stage/usr/share/skoroschet-cli/report.schema.json" "$stage/usr/share/skoroschet-cli/skoroschet.rules.yml" \
    "$stage/usr/lib/systemd/system/skoroschet-cli.service" "$stage/usr/lib/systemd/system/skoroschet-cli.timer" \
    "$stage/usr/share/bash-completion/completions/skoroschet-cli" \
    "$stage/usr/share/zsh/vendor-completions/_skoroschet-cli" \
    "$stage/usr/share/fish/vendor_completions.d/skoroschet-cli.fish"; do
    [ -f "$file" ] || fail "not installed: ${file#"$stage"}"
done

# Errors, warnings and hints all fail: a hint such as two main categories
# lists the program twice in some menus.
report=$(desktop-file-validate "$desktop" 2>&1 || true)
if [ -n "$report" ]; then
    echo "$report"
    fail "desktop-file-validate"
fi
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

(cd "$build" && rm -f skoroschet_*.deb skoroschet-cli_*.deb && cpack -G DEB >/dev/null) || fail "cpack"
desktop_deb=$(ls "$build"/skoroschet_*_"$architecture".deb | head -1)
cli_deb=$(ls "$build"/skoroschet-cli_*_"$architecture".deb | head -1)
for deb in "$desktop_deb" "$cli_deb"; do
    lint=$(lintian "$deb" 2>&1 | grep -v "root privileges" || true)
    [ -n "$lint" ] && echo "$lint"
    echo "$lint" | grep -Eq "^(E|W):" && fail "lintian errors or warnings in ${deb##*/}"
done

# What each package holds and needs: the command-line program nothing of
# the desktop's.
dpkg-deb -c "$cli_deb" | grep -Eq '/usr/bin/skoroschet$|applications|icons|metainfo' &&
    fail "the command-line package holds the desktop program's files"
dpkg-deb -c "$desktop_deb" | grep -q 'skoroschet-cli' && fail "the desktop package holds the command-line program"
dpkg-deb -c "$cli_deb" | grep -q ' \./usr/share/man/ru/man1/skoroschet-cli\.1\.gz$' ||
    fail "the command-line package lacks its Russian manual page"
cli_depends=$(dpkg-deb -f "$cli_deb" Depends)
echo "$cli_depends" | grep -q 'libqt6core6' || fail "the command-line package does not depend on Qt Core: $cli_depends"
echo "$cli_depends" | grep -Eq 'gui|widgets|fonts|x11|xcb|wayland|skoroschet' &&
    fail "the command-line package depends on more than it needs: $cli_depends"
dpkg-deb -f "$desktop_deb" Depends | grep -q 'fonts-liberation2' || fail "the desktop package lost its fonts"
# The service runs in the node exporter's folder: the package suggests it.
check "the command-line package suggests" "$(dpkg-deb -f "$cli_deb" Suggests)" prometheus-node-exporter

# The installed service and timer: clean by systemd-analyze, not enabled,
# writing to the folder Debian's node exporter reads. Without a service
# manager to start it, the service's two commands run as it runs them, but
# with the folders moved into the stage: the measurement as an unprivileged
# user in a folder of its own, and the privileged step that puts its report
# in the textfile folder.
check_measurement_units() {
    units="/usr/lib/systemd/system/skoroschet-cli.service /usr/lib/systemd/system/skoroschet-cli.timer"
    # shellcheck disable=SC2086
    verified=$(systemd-analyze verify $units 2>&1) || fail "systemd-analyze verify: $verified"
    [ -z "$verified" ] || fail "systemd-analyze verify finds: $verified"
    [ -e /etc/systemd/system/timers.target.wants/skoroschet-cli.timer ] && fail "the timer is enabled on install"
    service=/usr/lib/systemd/system/skoroschet-cli.service
    textfile=$(prometheus-node-exporter --help 2>&1 | sed -n 's/.*--collector.textfile.directory="\([^"]*\)".*/\1/p')
    grep -q "cd $textfile &&" "$service" || fail "the service does not write to the node exporter's folder $textfile"
    chmod 755 "$stage"
    mkdir "$stage/run" "$stage/textfile"
    chown nobody:nogroup "$stage/run"
    moved() { sed -n "s|^$1=||p" "$service" | sed "s|/run/skoroschet-cli|$stage/run|g; s|$textfile|$stage/textfile|g"; }
    # libfaketime's shared state belongs to the user that made it.
    setpriv --reuid=nobody --regid=nogroup --clear-groups env FAKETIME="+0 x10" \
        LD_PRELOAD="${FAKETIME_LIBRARY:?}" sh -c "$(moved ExecStart)" ||
        fail "the service's measurement failed"
    sh -c "$(moved ExecStartPost | sed 's/^+//')" || fail "the service's step into the textfile folder failed"
    [ "$(ls -A "$stage/run")" = "" ] || fail "left in the service's own folder: $(ls -A "$stage/run")"
    [ "$(ls -A "$stage/textfile")" = skoroschet.prom ] || fail "in the textfile folder: $(ls -A "$stage/textfile")"
    [ "$(stat -c '%U:%G %a' "$stage/textfile/skoroschet.prom")" = "root:root 644" ] ||
        fail "the report in the textfile folder: $(stat -c '%U:%G %a' "$stage/textfile/skoroschet.prom")"
    grep -q '^skoroschet_runs 5$' "$stage/textfile/skoroschet.prom" || fail "not five runs: $(cat "$stage/textfile/skoroschet.prom")"
    promtool check metrics <"$stage/textfile/skoroschet.prom" || fail "promtool on the service's report"
}

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -qq "$@" >/dev/null; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
if [ "$(id -u)" != 0 ]; then
    echo "skipping the apt install checks: need root"
else
    apt_get install "$desktop_deb" || fail "apt install ${desktop_deb##*/}"
    [ -x /usr/bin/skoroschet ] || fail "no /usr/bin/skoroschet after install"
    installed skoroschet-cli && fail "the desktop package pulled in the command-line one"
    mkdir -p "$stage/x"
    start_x_server "$stage/x" || exit 1
    /usr/bin/skoroschet >/dev/null 2>&1 &
    installed_pid=$!
    wait_for 100 xdotool search --onlyvisible --name "^Скоросчет" || fail "the installed program showed no window"
    kill "$installed_pid" 2>/dev/null || true
    wait "$installed_pid" 2>/dev/null || true
    stop_x_session
    apt_get purge skoroschet || fail "apt purge skoroschet"
    for left in /usr/bin/skoroschet /usr/share/applications/org.example.skoroschet.desktop \
        /usr/share/icons/hicolor/32x32/apps/skoroschet.xpm /usr/share/icons/hicolor/scalable/apps/skoroschet.svg \
        /usr/share/metainfo/org.example.skoroschet.metainfo.xml /usr/share/man/man1/skoroschet.1.gz \
        /usr/share/doc/skoroschet; do
        [ -e "$left" ] && fail "left behind after removal: $left"
    done

    # The command-line package alone, measuring with no display, sped up
    # tenfold so that the run takes one second.
    apt_get install "$cli_deb" || fail "apt install ${cli_deb##*/}"
    installed skoroschet && fail "the command-line package pulled in the desktop one"
    if env -u DISPLAY -u WAYLAND_DISPLAY FAKETIME="+0 x10" \
        LD_PRELOAD="${FAKETIME_LIBRARY:?}" \
        /usr/bin/skoroschet-cli --runs 1 --json >"$stage/report.json"; then
        "$build/tests/cli/json_report_check" 1 <"$stage/report.json" || fail "the installed program's JSON report"
        "$(dirname "$0")/../cli/program/validate_report.py" /usr/share/skoroschet-cli/report.schema.json "$stage/report.json" ||
            fail "the installed program's report against the installed schema"
    else
        fail "the installed skoroschet-cli failed without a display"
    fi
    # The installed program speaks Russian under a Russian locale: its
    # help, a usage error and a report, from the translations the package
    # put beside it. The locale is made here: the machine need not have one.
    mkdir -p "$stage/locales"
    localedef -i ru_RU -f UTF-8 "$stage/locales/ru_RU.UTF-8" 2>"$stage/localedef" ||
        [ -f "$stage/locales/ru_RU.UTF-8/LC_CTYPE" ] || fail "localedef: $(cat "$stage/localedef")"
    in_russian() {
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u SKOROSCHET_CLI_TRANSLATIONS LOCPATH="$stage/locales" \
            LANG=ru_RU.UTF-8 "$@"
    }
    in_russian /usr/bin/skoroschet-cli --help >"$stage/help" || fail "the installed program's help in Russian: exit $?"
    grep -q '^Оценивает быстродействие процессора' "$stage/help" ||
        fail "the installed program's help is not in Russian: $(head -3 "$stage/help")"
    in_russian /usr/bin/skoroschet-cli --runs 0 2>"$stage/usage" && fail "the installed program took --runs 0"
    check "the installed program's usage error in Russian" "$(cat "$stage/usage")" \
        "skoroschet-cli: --runs «0»: допустимо целое число от 1 до 1000"
    in_russian env -u DISPLAY FAKETIME="+0 x10" LD_PRELOAD="${FAKETIME_LIBRARY:?}" \
        /usr/bin/skoroschet-cli --runs 1 -q >"$stage/report.txt" || fail "the installed program's report in Russian: exit $?"
    grep -q '^медиана: [0-9]* экв\. МГц$' "$stage/report.txt" ||
        fail "the installed program's report is not in Russian: $(cat "$stage/report.txt")"
    [ -f /usr/share/man/man1/skoroschet-cli.1.gz ] || fail "no manual page for skoroschet-cli"
    # Where man looks for a reader of Russian.
    check "the Russian manual page man finds" "$(man -L ru -w skoroschet-cli)" /usr/share/man/ru/man1/skoroschet-cli.1.gz
    check_measurement_units
    apt_get purge skoroschet-cli || fail "apt purge skoroschet-cli"
    for left in /usr/bin/skoroschet-cli /usr/share/man/man1/skoroschet-cli.1.gz \
        /usr/share/man/ru/man1/skoroschet-cli.1.gz /usr/share/doc/skoroschet-cli \
        /usr/share/skoroschet-cli /usr/lib/systemd/system/skoroschet-cli.service /usr/lib/systemd/system/skoroschet-cli.timer; do
        [ -e "$left" ] && fail "left behind after removal: $left"
    done
fi

[ "$failures" -eq 0 ] || exit 1
echo "package checks passed"
