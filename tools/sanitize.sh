#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole test suite, the Qt widget tests included, under AddressSanitizer and
# UndefinedBehaviorSanitizer (the vptr check too) into build-sanitize/, and runs it. Any
# report stops the test that made it (-fno-sanitize-recover=all), so a report fails the run.
# Built with clang (a quarter quicker than g++ here), without benchmarks and at a modest
# optimisation level, so that it stays quick on two cores.
# HC11_JOBS sets the parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-sanitize"
"$root/tools/install-deps.sh"
"$root/tools/install-deps.sh" fuzz  # clang and its sanitizer runtimes
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,vptr -fno-sanitize-recover=all"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_COMPILER=clang++-14 \
      -DHC11_BUILD_BENCH=OFF "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
jobs="${HC11_JOBS:-$(nproc)}"
cmake --build "$out" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# Leaks are not this run's question: Qt and fontconfig keep caches until the process ends.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$out"
ctest --output-on-failure -j "$jobs"
