#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a Release tree in build-package/ and makes the release
# artefacts there, replacing older ones, each named by the version:
#   hc11sim_<version>_<arch>.deb   the Debian package
#   hc11sim-<version>.tar.gz       the source: `git archive` of the tag v<version> (or
#                                  <version>), or of HEAD while the version is not tagged
#   hc11sim-web-<version>.zip      the browser front end's static site, when build-web/site/
#                                  has been built (tools/web.sh)
#   SHA256SUMS                     the checksums of all of them
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-package"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DHC11_BUILD_TESTS=OFF -DHC11_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"
package_setting() { sed -n "s/^set($1 \"\\(.*\\)\")\$/\\1/p" "$out/CPackConfig.cmake"; }
name=$(package_setting CPACK_PACKAGE_NAME)
version=$(package_setting CPACK_PACKAGE_VERSION)
rm -f "$out"/*.deb "$out"/*.tar.gz "$out"/*.zip "$out/SHA256SUMS"
(cd "$out" && cpack -G DEB >/dev/null)
artefacts=("$(basename "$out"/*.deb)")

# The source tarball, from git alone, so nothing untracked or uncommitted slips in.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  source=HEAD
  for tag in "v$version" "$version"; do
    if git -C "$root" rev-parse -q --verify "refs/tags/$tag" >/dev/null; then
      source=$tag
      break
    fi
  done
  if [ "$source" = HEAD ]; then
    echo "No tag v$version: the source tarball is of HEAD ($(git -C "$root" rev-parse --short HEAD))"
  fi
  tarball="$name-$version.tar.gz"
  git -C "$root" archive --format=tar.gz --prefix="$name-$version/" -o "$out/$tarball" "$source"
  artefacts+=("$tarball")
else
  echo "Not a git checkout: no source tarball" >&2
fi

site="$root/build-web/site"
if [ -d "$site" ]; then
  zip="$name-web-$version.zip"
  staging=$(mktemp -d)
  trap 'rm -rf "$staging"' EXIT
  cp -r "$site" "$staging/$name-web-$version"
  (cd "$staging" && cmake -E tar cf "$out/$zip" --format=zip "$name-web-$version")
  artefacts+=("$zip")
fi

(cd "$out" && sha256sum "${artefacts[@]}" >SHA256SUMS && ls -l "${artefacts[@]}" SHA256SUMS)
