#!/bin/bash
# pgo-train.sh BINARY - the training run for the profile-guided build: runs the benchmark
# programs and the whole-program cases of the suite with an instrumented interpreter, so that
# the optimised build is laid out for what real programs spend their time on. Output is thrown
# away; a program that fails or waits is simply cut short.
set -u
binary=$(realpath "$1")
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export TOLVAN_DISPLAY=headless
cp -r "$source"/tests/programs/whole/. "$work"/
for program in "$source"/bench/*.bas "$source"/tests/programs/whole/*.bas; do
    input=${program%.bas}.in
    [ -f "$input" ] || input=/dev/null
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$binary" -quit "$program" <"$input" >/dev/null 2>&1
done
exit 0
