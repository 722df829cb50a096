#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# PROGRAM --version prints "NAME VERSION" alone and exits 0, with no display to talk to.
set -euo pipefail
program=$1 name=$2 version=$3

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || {
  echo "FAIL: $program --version exited with $?" >&2
  exit 1
}
if [ "$output" != "$name $version" ]; then
  echo "FAIL: $program --version printed '$output', expected '$name $version'" >&2
  exit 1
fi
