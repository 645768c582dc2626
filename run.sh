#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the options given.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh" game
if [ ! -f "$root/build/release/build.ninja" ]; then
    (cd "$root" && cmake --preset release)
fi
cmake --build "$root/build/release" --target evermarch
exec "$root/build/release/bin/evermarch" "$@"
