#!/bin/sh
# Installs what is missing, builds everything and runs the tests, which need no display and no sound device.
# Arguments go to ctest: `./test.sh -R Save` runs the tests with Save in their name.
set -eu
cd "$(dirname "$(readlink -f "$0")")"

tools/prepare test
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
