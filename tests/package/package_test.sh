#!/bin/sh
# Installs the build into a staging folder and validates the desktop entry
# and AppStream data, builds the Debian package and checks it with lintian,
# then (as root) installs it with apt, starts the installed program under
# Xvfb, removes the package and checks that nothing is left behind.
set -eu
# Window titles are Cyrillic: the X tools must read them as UTF-8.
export LC_ALL=C.UTF-8
build=$(readlink -f "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

desktop="$stage/usr/share/applications/org.example.skoroschet.desktop"
metainfo="$stage/usr/share/metainfo/org.example.skoroschet.metainfo.xml"
for file in "$desktop" "$metainfo" "$stage/usr/bin/skoroschet" \
    "$stage/usr/share/icons/hicolor/32x32/apps/skoroschet.xpm" \
    "$stage/usr/share/icons/hicolor/scalable/apps/skoroschet.svg" \
    "$stage/usr/share/man/man1/skoroschet.1.gz"; do
    [ -f "$file" ] || fail "not installed: ${file#"$stage"}"
done

# Hints are advice; errors and warnings fail.
report=$(desktop-file-validate "$desktop" 2>&1 || true)
echo "$report" | grep -E "error:|warning:" && fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack"
deb=$(ls "$build"/skoroschet_*_amd64.deb | head -1)
lint=$(lintian "$deb" 2>&1 | grep -v "root privileges" || true)
[ -n "$lint" ] && echo "$lint"
echo "$lint" | grep -q "^E:" && fail "lintian errors"

if [ "$(id -u)" != 0 ]; then
    echo "skipping the apt install check: needs root"
else
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null || fail "apt install"
    [ -x /usr/bin/skoroschet ] || fail "no /usr/bin/skoroschet after install"
    window=$(timeout 30 xvfb-run -a sh -c '
        /usr/bin/skoroschet >/dev/null 2>&1 &
        pid=$!
        xdotool search --sync --onlyvisible --name "^Скоросчет" | head -1
        kill $pid' || true)
    [ -n "$window" ] || fail "the installed program showed no window"
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq skoroschet >/dev/null || fail "apt purge"
    for left in /usr/bin/skoroschet /usr/share/applications/org.example.skoroschet.desktop \
        /usr/share/icons/hicolor/32x32/apps/skoroschet.xpm /usr/share/icons/hicolor/scalable/apps/skoroschet.svg \
        /usr/share/metainfo/org.example.skoroschet.metainfo.xml /usr/share/doc/skoroschet; do
        [ -e "$left" ] && fail "left behind after removal: $left"
    done
fi

[ "$failures" -eq 0 ] || exit 1
echo "package checks passed"
