#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build tree (or, without dpkg-deb, installs the build
# tree into a scratch prefix) and checks what it holds: the programs and their man pages, the
# desktop entry, the icons, the MIME entry, the metainfo and its screenshot, the copyright and
# the changelog, each validated by its own tool, and the package as a whole by lintian.
set -euo pipefail
build=$1 app_id=$2 name=$3 version=$4
IFS=, read -r -a programs <<<"$5"

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
tree=$scratch/tree

if command -v dpkg-deb >/dev/null; then
  (cd "$build" && cpack -G DEB -B "$scratch/deb" >"$scratch/cpack.log") || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack could not make the package" >&2
    exit 1
  }
  debs=("$scratch"/deb/*.deb)
  [ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages, expected one"
  deb=${debs[0]}
  dpkg-deb -x "$deb" "$tree"
  # dpkg-shlibdeps found the libraries: no hand-written list names Qt's widgets.
  depends=$(dpkg-deb -f "$deb" Depends)
  grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends lacks libqt6widgets6: '$depends'"
  for field in Maintainer Section Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
  done
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "the package's version is '$(dpkg-deb -f "$deb" Version)', expected '$version'"
  # Errors only: a warning is a matter of taste, an error a package Debian would refuse.
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || {
    cat "$scratch/lintian.log" >&2
    fail "lintian found errors in the package"
  }
else
  cmake --install "$build" --prefix "$tree/usr" >/dev/null
fi

share=$tree/usr/share
expected=(
  "$share/applications/$app_id.desktop"
  "$share/metainfo/$app_id.metainfo.xml"
  "$share/mime/packages/hc11sim.xml"
  "$share/icons/hicolor/scalable/apps/hc11sim.svg"
  "$share/icons/hicolor/32x32/apps/hc11sim.png"
  "$share/$name/screenshot.png"
  "$share/doc/$name/copyright"
  "$share/doc/$name/changelog.gz"
)
for program in "${programs[@]}"; do
  expected+=("$tree/usr/bin/$program" "$share/man/man1/$program.1.gz")
done
for path in "${expected[@]}"; do
  [ -e "$path" ] || fail "missing ${path#"$tree"}"
done
for program in "${programs[@]}"; do
  [ -x "$tree/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done

desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream.log" || {
  cat "$scratch/appstream.log" >&2
  fail "appstreamcli validate"
}

# Program files match in any case: the compiled glob carries no case-sensitive flag.
if update-mime-database "$share/mime" 2>"$scratch/mime.log"; then
  grep -qx '[0-9]*:application/x-hc11-program:\*\.a11' "$share/mime/globs2" ||
    fail "no case-blind *.a11 glob in globs2: $(grep hc11 "$share/mime/globs2" || true)"
else
  cat "$scratch/mime.log" >&2
  fail "update-mime-database"
fi

file "$share/icons/hicolor/32x32/apps/hc11sim.png" | grep -q 'PNG image data, 32 x 32' ||
  fail "the window icon is not a 32 x 32 PNG"

for program in "${programs[@]}"; do
  page=$share/man/man1/$program.1.gz
  [ -e "$page" ] || continue
  zgrep -q "^\.TH ${program^^}" "$page" || fail "$program.1.gz is not a man page"
done

file "$share/$name/screenshot.png" | grep -q 'PNG image data' || fail "the screenshot is not a PNG"

# Every artefact names the same version: the package's changelog and the metainfo's newest
# release (the programs' --version is checked on its own).
if [ -e "$share/doc/$name/changelog.gz" ]; then
  zcat "$share/doc/$name/changelog.gz" >"$scratch/changelog"
  changed=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version 2>&1) || fail "dpkg-parsechangelog: $changed"
  [ "$changed" = "$version" ] || fail "the package's changelog begins with '$changed', expected '$version'"
fi
released=$(grep -o -m 1 '<release version="[^"]*"' "$share/metainfo/$app_id.metainfo.xml" | cut -d'"' -f2 || true)
[ "$released" = "$version" ] || fail "the metainfo's newest release is '$released', expected '$version'"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$share/doc/$name/copyright" 2>/dev/null || fail "the copyright file is not in Debian's machine-readable layout"

finish
