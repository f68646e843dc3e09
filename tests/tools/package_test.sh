#!/usr/bin/env bash
# package_test.sh SOURCE - builds the Debian package from a copy of the source tree, checks what
# it holds and what it declares, unpacks it into a scratch root and runs the command from there,
# and has lintian look at it. Exits 77 (skipped) with a message when the tools are missing.
set -euo pipefail
source_tree=$(cd "$1" && pwd)

missing=()
for tool in dpkg-buildpackage dh dpkg-checkbuilddeps dpkg-deb; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "package: skipped: ${missing[*]} not installed (apt-get install dpkg-dev debhelper)"
    exit 77
fi
if ! (cd "$source_tree" && dpkg-checkbuilddeps 2>/dev/null); then
    echo "package: skipped: the build dependencies in debian/control are not all installed"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tolvan"
# The tree without its build folders and history.
tar -C "$source_tree" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/tolvan" -xf -

cd "$work/tolvan"
if ! DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1; then
    tail -40 "$work/build.log"
    echo "package: dpkg-buildpackage failed"
    exit 1
fi
cd "$work"
deb=$(ls tolvan_*.deb)
echo "built $deb"
ls tolvan-dbgsym_*.*deb >/dev/null 2>&1 && echo "debug symbols in $(ls tolvan-dbgsym_*.*deb)"

status=0
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/tolvan ./usr/share/man/man1/tolvan.1.gz ./usr/share/man/man7/tolvan-basic.7.gz \
            ./usr/share/bash-completion/completions/tolvan ./usr/share/doc/tolvan/copyright; do
    if ! grep -qx "$path" <<<"$contents"; then
        echo "package: $deb lacks $path"
        status=1
    fi
done
for page in $(grep -E '^\./usr/share/man/man[0-9]/' <<<"$contents" | grep -v '/$'); do
    echo "manual page ${page#./usr/share/man/}"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q 'libpng16' <<<"$depends" || { echo "package: Depends does not name libpng"; status=1; }
grep -q 'libc6' <<<"$depends" || { echo "package: Depends does not name libc6"; status=1; }
grep -q 'libsdl2' <<<"$depends$(dpkg-deb -f "$deb" Recommends)" ||
    { echo "package: neither Depends nor Recommends names libSDL2"; status=1; }

# Stripped: the command carries no debugging sections of its own.
dpkg -x "$deb" root
if readelf -S root/usr/bin/tolvan | grep -q '\.debug_info'; then
    echo "package: /usr/bin/tolvan is not stripped"
    status=1
fi
version=$(root/usr/bin/tolvan --version)
echo "root/usr/bin/tolvan --version: $version"
printf 'PRINT "packaged ";6*7\n' | root/usr/bin/tolvan -quit /dev/stdin

if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 --info --display-info "$work"/tolvan_*.changes >lintian.txt 2>&1 || true
    cat lintian.txt
    if grep -q '^E:' lintian.txt; then
        echo "package: lintian reports errors"
        status=1
    fi
else
    echo "lintian not installed: the package was not checked by it"
fi
[ $status -eq 0 ] && echo "package: passed"
exit $status
