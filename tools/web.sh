#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser front end: builds the static site into build-web/site/ with the distribution's
# emscripten, and serves it on 127.0.0.1 for a look.
#   bash tools/web.sh          build, then serve on http://127.0.0.1:8011/ (PORT to change)
#   bash tools/web.sh build    build only
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-web"

command -v emcmake >/dev/null || { echo "web.sh: emcmake not found; run tools/install-deps.sh" >&2; exit 1; }
# The distribution's emscripten runs its JavaScript tools under node and finds their
# modules (acorn) only in the distribution's node folder.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"

if [ "${1:-}" = build ]; then exit 0; fi
port="${PORT:-8011}"
echo "Serving $build/site on http://127.0.0.1:$port/ (Ctrl+C to stop)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/site"
