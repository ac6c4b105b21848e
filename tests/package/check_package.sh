#!/usr/bin/env bash
# Checks a Debian package of the viewer as a user's desktop and package manager meet it: the programs, manual pages,
# icons, desktop entry, AppStream data, sample logs, user's guide and copyright file are in it; the icons have their
# sizes; every program answers --version with the package's version, and so does its manual page; the guide's links
# and pictures resolve; the desktop entry and the AppStream data pass their validators; lintian finds no error (its
# warnings are shown).
#
#   check_package.sh PACKAGE.deb
set -euo pipefail
package=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work"
version=$(dpkg-deb -f "$package" Version)
failures=0
fail() {
    echo "FAIL  $*"
    failures=$((failures + 1))
}

programs=(quellix quellix-report quellix-render quellix-make-samples)
icon_sizes=(16 22 24 32 48 64 128 256)
files=(
    usr/share/applications/quellix.desktop
    usr/share/metainfo/example.varno_solar.quellix.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/quellix.svg
    usr/share/quellix/samples/flat/20240615.csv
    usr/share/quellix/samples/nested/2024/07/20240702.csv
    usr/share/doc/quellix/copyright
    usr/share/doc/quellix/changelog.gz
    usr/share/doc/quellix/guide/de/index.html
    usr/share/doc/quellix/guide/en/index.html
)
for program in "${programs[@]}"; do
    files+=("usr/bin/$program" "usr/share/man/man1/$program.1.gz")
done
for size in "${icon_sizes[@]}"; do
    files+=("usr/share/icons/hicolor/${size}x$size/apps/quellix.png")
done
for file in "${files[@]}"; do
    [ -f "$work/$file" ] || fail "$file is not in the package"
done

for size in "${icon_sizes[@]}"; do
    icon=$work/usr/share/icons/hicolor/${size}x$size/apps/quellix.png
    if [ -f "$icon" ] && ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
        fail "the ${size}x$size icon is $(file -b "$icon")"
    fi
done

# The programs of the package run with the system's libraries.
for program in "${programs[@]}"; do
    answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/usr/bin/$program" --version | head -n 1) ||
        fail "$program --version failed"
    [[ $answer == "$program ("*") $version" ]] || fail "$program --version says \"$answer\", the package $version"
    page=$work/usr/share/man/man1/$program.1.gz
    if [ -f "$page" ] && ! zcat "$page" | grep -q "^\.TH .* $version\""; then
        fail "the manual page of $program is not of version $version"
    fi
done

"$(dirname "$0")/../../tools/check-guide-links.sh" "$work/usr/share/doc/quellix/guide" || fail "the guide's links"
desktop-file-validate "$work/usr/share/applications/quellix.desktop" || fail "desktop-file-validate"
appstreamcli validate-tree --no-net "$work" || fail "appstreamcli validate-tree"
lintian --fail-on error "$package" || fail "lintian found errors"

if [ "$failures" -ne 0 ]; then
    echo "$failures failures in $package"
    exit 1
fi
echo "ok    $package: files, icons, versions, guide, desktop entry, AppStream data, lintian"
