#!/bin/sh
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -eu
root=$(dirname "$(readlink -f "$0")")

"$root/tools/prepare" play
cmake --build "$root/build/release" --target grimvale
exec "$root/build/release/bin/grimvale" "$@"
