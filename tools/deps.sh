#!/usr/bin/env bash
# deps.sh - makes sure the Debian packages that building (and testing) Tolvan need are present.
# As root it installs what is missing with apt-get; otherwise it says exactly what to install.
#   tools/deps.sh        what building needs (`make run`, `make install`)
#   tools/deps.sh test   that and the test tools (`make test`): GoogleTest, an X server for the
#                        window test, tmux for the terminal cases, man for the manual page,
#                        strace for the cases that send a signal at a chosen system call
#   tools/deps.sh fuzz   that and clang, for the libFuzzer targets (`make build-fuzz`)
# With --print after these it only lists the packages, one a line.
set -eu
need=(g++ cmake make python3 pkg-config libpng-dev libsdl2-dev)
case "${1:-}" in
    ""|--print) ;;
    test) need+=(libgtest-dev xvfb xauth xdotool tmux man-db groff-base strace) ;;
    fuzz) need+=(clang) ;;
    *) echo "usage: tools/deps.sh [test|fuzz] [--print]" >&2; exit 2 ;;
esac
if [ "${1:-}" = --print ] || [ "${2:-}" = --print ]; then
    printf '%s\n' "${need[@]}"
    exit 0
fi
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
