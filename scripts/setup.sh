#!/usr/bin/env bash
# setup.sh SECTION... installs whichever packages in those sections of packages.txt are missing.
set -euo pipefail

mapfile -t wanted < <(awk -v sections=" $* " '
    /^\[/ { take = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
    take && NF && !/^#/' "$(dirname "$0")/packages.txt")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs the likes of:" >&2
    printf '  %s\n' "${wanted[@]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    if [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing ${missing[*]}"
# sudo may be there without the right to use it, or the mirror out of reach.
if ! "${as_root[@]}" apt-get update ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "Packages could not be installed. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
fi
