#!/bin/sh
# Builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKOROSCHET_BUILD_TESTS=OFF -DSKOROSCHET_BUILD_BENCH=OFF >/dev/null
cmake --build build --parallel 2 --target skoroschet
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: start this from a desktop session, or under a virtual one: xvfb-run -a sh scripts/run.sh" >&2
    exit 1
fi
exec ./build/skoroschet
