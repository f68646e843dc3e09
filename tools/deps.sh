#!/usr/bin/env bash
# deps.sh - makes sure the Debian packages that building and testing Tolvan need are present.
# As root it installs what is missing with apt-get; otherwise it says exactly what to install.
set -eu
need=(g++ cmake make python3 pkg-config libgtest-dev libpng-dev libsdl2-dev xvfb xauth man-db groff-base tmux xdotool strace)
# `deps.sh fuzz`: the libFuzzer targets need clang as well (the normal build and tests do not).
[ "${1:-}" = fuzz ] && need+=(clang)
missing=()
for pkg in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
else
    echo "Tolvan needs these Debian packages: ${missing[*]}"
    echo "Install them with:  sudo apt-get install ${missing[*]}"
    exit 1
fi
