#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs one or all of them for SECONDS each (default 60):
#   bash tools/fuzz.sh [TARGET|all] [SECONDS] [libFuzzer options...]
#   bash tools/fuzz.sh program_file 600 -workers=4 -jobs=4
# TARGET is a target's name under tests/fuzz/ (number_text, line_fields, program_file, ...).
# A run starts from the committed corpus tests/fuzz/corpus/TARGET (seeds and the inputs of
# past findings), the test data it takes as seeds, and what earlier runs here added
# (build-fuzz/corpus/TARGET; tools/fuzz-corpora.sh says which folders). A finding is
# written to build-fuzz/findings/TARGET/ and makes the script fail; the log of each run is
# build-fuzz/logs/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
target="${1:-all}"
seconds="${2:-60}"
shift $(( $# < 2 ? $# : 2 ))
options=("$@")

"$root/tools/install-deps.sh" fuzz
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DHC11_FUZZ=ON -DHC11_BUILD_QT=OFF -DHC11_BUILD_TESTS=OFF -DHC11_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$(nproc)" --target fuzz_targets >/dev/null

. "$root/tools/fuzz-corpora.sh"
if [ "$target" = all ]; then
  mapfile -t targets < <(fuzz_target_names)
else
  [ -f "$root/tests/fuzz/$target.cpp" ] || { echo "no fuzz target '$target' under tests/fuzz/" >&2; exit 2; }
  targets=("$target")
fi

# "name: N runs, N exec/s, coverage N" from the final statistics of every process of a run:
# the jobs' own logs when it ran jobs (their parent repeats them in its own), else its log.
summarize() {
  local name="$1" logs="$2" files
  files=("$logs"/fuzz-*.log)
  [ -e "${files[0]}" ] || files=("$logs/run.log")
  awk -v name="$name" '
    /stat::number_of_executed_units:/ { runs += $2 }
    /stat::average_exec_per_sec:/     { rate += $2 }
    / cov: /                          { for (i = 1; i < NF; i++) if ($i == "cov:" && $(i + 1) > cov) cov = $(i + 1) }
    END { printf "%s: %d runs, %d exec/s, coverage %d\n", name, runs, rate, cov }' "${files[@]}"
}

failed=0
passed=0
for t in "${targets[@]}"; do
  mapfile -t corpora < <(fuzz_corpora "$t")
  findings="$out/findings/$t"
  logs="$out/logs/$t"
  mkdir -p "${corpora[0]}" "$findings"
  rm -rf "$logs" && mkdir -p "$logs"
  before="$(ls "$findings" | wc -l)"
  status=0
  # Jobs write fuzz-N.log into the working folder.
  (cd "$logs" && "$out/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -dict="$root/tests/fuzz/hc11.dict" -artifact_prefix="$findings/" "${options[@]}" \
      "${corpora[@]}" >"$logs/run.log" 2>&1) || status=$?
  if [ "$status" -eq 0 ] && [ "$(ls "$findings" | wc -l)" -eq "$before" ]; then
    passed=$((passed + 1))
    echo "$(summarize "fuzz_$t" "$logs"), no finding"
  else
    failed=$((failed + 1))
    echo "fuzz_$t: FINDING (exit $status); inputs in $findings:"
    ls -t "$findings" | head -n 5 | sed 's/^/  /'
    grep -h -v '^#[0-9]' "$logs"/*.log | tail -n 60
  fi
done
echo "Fuzz targets: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
