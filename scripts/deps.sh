#!/bin/sh
# Installs the Debian packages that are missing for the given purpose:
# "run" (build and start the program), "package" (build the Debian
# packages) or "test" (build and run every test).
set -eu

# One package a line, so that a change to the lists reads as one line.
build_packages="
    g++ cmake make pkg-config
    qt6-base-dev qt6-l10n-tools
    po4a
    libjpeg62-turbo-dev
    libxcb1-dev
    libboost-dev
    nlohmann-json3-dev
    fonts-liberation2
"
# What cpack needs for the Debian packages' dependencies on libraries.
package_packages="
    dpkg-dev file
"
test_packages="
    libgtest-dev
    xvfb xauth openbox x11-utils xdotool wmctrl imagemagick
    xfwm4 xfconf dbus-daemon
    weston qt6-wayland
    faketime
    desktop-file-utils appstream lintian
    valgrind
    strace
    clang
    libclang-rt-14-dev
    g++-aarch64-linux-gnu libc6-dev-arm64-cross qemu-user
    fonts-croscore fonts-urw-base35 fonts-dejavu-core
    python3-jsonschema
    chromium python3-html5lib poppler-utils
    hyperfine sysbench
    prometheus prometheus-node-exporter curl
    systemd man-db
    bash-completion zsh fish
    locales qt6-translations-l10n
"

case "${1:-run}" in
    run) wanted="$build_packages" ;;
    package) wanted="$build_packages $package_packages" ;;
    test) wanted="$build_packages $package_packages $test_packages" ;;
    *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac

missing=""
for package in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    sudo_cmd=""
    if [ "$(id -u)" != 0 ]; then sudo_cmd="sudo"; fi
    $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 update -qq
    # shellcheck disable=SC2086
    # Waits for another apt-get to let go of the package database.
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing
fi
