#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the simulator needs, and only those that are missing.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev)
# Packaging: the .deb, the rendered icon, the man pages, and the checks on the desktop files
# and on the package (lintian).
packages+=(dpkg-dev file librsvg2-bin help2man desktop-file-utils appstream shared-mime-info lintian)
# The batch runner writes its results as JSON; its grades page is tested in a headless browser.
packages+=(nlohmann-json3-dev chromium)
# The browser front end: the WebAssembly toolchain (tools/web.sh), and Chromium's driver
# and Python's Selenium for its browser tests.
packages+=(emscripten chromium-driver python3-selenium)
# `install-deps.sh fuzz`: only what the fuzz targets need, clang with its libFuzzer and
# sanitizer runtimes and the coverage tools (tools/fuzz.sh, tools/fuzz-coverage.sh), and
# the JSON library of the batch runner they include.
if [ "${1:-}" = fuzz ]; then
  packages=(cmake ninja-build clang-14 libclang-rt-14-dev llvm-14 nlohmann-json3-dev)
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
