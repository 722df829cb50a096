#!/usr/bin/env bash
# Makes the Debian package from the build tree (or, without dpkg-deb, installs the build
# tree into a scratch prefix) and checks what it holds: the programs, the desktop entry,
# the icons, the MIME entry, the metainfo and, with hc11run, its man page, each validated
# by its freedesktop tool.
set -euo pipefail
build=$1 app_id=$2
IFS=, read -r -a programs <<<"$3"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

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
)
for program in "${programs[@]}"; do
  expected+=("$tree/usr/bin/$program")
done
if [[ " ${programs[*]} " == *" hc11run "* ]]; then
  expected+=("$share/man/man1/hc11run.1.gz")
fi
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

if [ -e "$share/man/man1/hc11run.1.gz" ]; then
  zcat "$share/man/man1/hc11run.1.gz" | grep -q '^\.TH HC11RUN' || fail "hc11run.1.gz is not a man page"
fi

[ "$failures" -eq 0 ]
