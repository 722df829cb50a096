#!/usr/bin/env bash
# Installs what is missing, builds a Release tree in build-package/ and makes the Debian
# package there (build-package/hc11sim_<version>_<arch>.deb), replacing an older one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-package"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DHC11_BUILD_TESTS=OFF -DHC11_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$(nproc)"
rm -f "$out"/*.deb
(cd "$out" && cpack -G DEB)
ls "$out"/*.deb
