#!/usr/bin/env bash
# Installs what is missing, then runs every check: all tests on the release build, format and lints,
# and the tests of the rules once more under the sanitizers. It needs no display or sound card.
set -euo pipefail
cd "$(dirname "$0")"

build_and_test() {
    cmake --preset "$1"
    cmake --build --preset "$1"
    ctest --preset "$1" --parallel "$(nproc)"
}

scripts/setup.sh game tests
build_and_test release
scripts/lint.sh
build_and_test debug
