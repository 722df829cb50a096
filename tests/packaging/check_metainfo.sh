#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the metainfo both ways the build can (no homepage, and a homepage) and checks each:
# appstreamcli accepts it, its newest release is the build's version, and the homepage and
# screenshot appear with a homepage only, the screenshot as a web address under it.
#   check_metainfo.sh VERSION COMMAND... -P MakeMetainfo.cmake
set -euo pipefail
version=$1
shift
command=()
while [ "$1" != -P ]; do
  command+=("$1")
  shift
done
script=$2

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

for homepage in "" "https://hc11sim.test/release/"; do
  out=$scratch/metainfo-${#homepage}.xml
  "${command[@]}" -DHOMEPAGE="$homepage" -DOUTPUT="$out" -P "$script" || {
    fail "the metainfo could not be written with homepage '$homepage'"
    continue
  }
  appstreamcli validate --no-net --pedantic "$out" >"$scratch/log" 2>&1 || {
    cat "$scratch/log" >&2
    fail "appstreamcli refused the metainfo with homepage '$homepage'"
  }
  released=$(grep -o -m 1 '<release version="[^"]*"' "$out" | cut -d'"' -f2 || true)
  [ "$released" = "$version" ] || fail "newest release '$released', expected '$version'"
  if [ -z "$homepage" ]; then
    ! grep -qE '<url|<screenshot' "$out" || fail "a homepage or screenshot without a homepage"
  else
    grep -q '<url type="homepage">https://hc11sim.test/release</url>' "$out" || fail "no homepage"
    grep -q '<image>https://hc11sim.test/release/screenshot.png</image>' "$out" ||
      fail "no screenshot under the homepage"
  fi
done
finish
