#!/usr/bin/env bash
# Checks format and lints. It needs the release build. With FILE..., clang-tidy reads only those.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release

echo "clang-format"
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -exec clang-format --dry-run --Werror {} +

echo "qmllint"
cmake --build "$build" --target lint_scene

echo "clang-tidy"
if [ $# -eq 0 ]; then
    mapfile -t sources < <(find src tools -name '*.cpp')
    set -- "${sources[@]}"
fi
printf '%s\0' "$@" | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet 2>&1 |
    { grep -v ' warnings\? generated\.$' || true; }
