#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Line coverage of the core reached by each fuzz target's corpus: builds the targets with
# source-based coverage into build-fuzz-coverage/, runs each once over its inputs (the
# corpora tools/fuzz-corpora.sh names: the committed ones and what fuzzing here added), and
# prints llvm-cov's totals over
# the core's files each target links (tests/ excluded), and by layer:
#   bash tools/fuzz-coverage.sh [TARGET|all]
# The per-file report of a target is build-fuzz-coverage/report/TARGET.txt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz-coverage"
target="${1:-all}"

"$root/tools/install-deps.sh" fuzz
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DHC11_FUZZ=ON -DHC11_FUZZ_COVERAGE=ON -DHC11_BUILD_QT=OFF -DHC11_BUILD_TESTS=OFF -DHC11_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "$(nproc)" --target fuzz_targets >/dev/null

. "$root/tools/fuzz-corpora.sh"
if [ "$target" = all ]; then
  mapfile -t targets < <(fuzz_target_names)
else
  targets=("$target")
fi

mkdir -p "$out/profiles" "$out/report"
printf '%-20s %8s %8s %8s\n' target lines missed cover
for t in "${targets[@]}"; do
  binary="$out/tests/fuzz/fuzz_$t"
  corpora=()
  for folder in $(fuzz_corpora "$t"); do [ -d "$folder" ] && corpora+=("$folder"); done
  rm -f "$out/profiles/$t".*
  LLVM_PROFILE_FILE="$out/profiles/$t.%p.profraw" "$binary" -runs=0 "${corpora[@]}" >"$out/profiles/$t.log" 2>&1
  llvm-profdata-14 merge -sparse "$out/profiles/$t".*.profraw -o "$out/profiles/$t.profdata"
  llvm-cov-14 report "$binary" -instr-profile="$out/profiles/$t.profdata" \
      -ignore-filename-regex='(^|/)(tests|build[^/]*|usr)/' >"$out/report/$t.txt"
  # Columns: file, regions, missed, cover, functions, missed, executed, lines, missed, cover, ...
  # The total, then each layer the target links (ui/ counts its windows together).
  awk -v t="$t" '
    $1 == "TOTAL" { printf "%-20s %8s %8s %8s\n", t, $8, $9, $10 }
    $1 ~ /\.(cpp|h)$/ { layers += split($1, part, "/") > 1; lines[part[1]] += $8; missed[part[1]] += $9 }
    END {
      # Names are given below the folder all files share: one folder has no layers to show.
      if (layers) for (layer in lines) if (lines[layer] > 0)
        printf "  %-18s %8d %8d %7.2f%%\n", layer "/", lines[layer], missed[layer], 100 * (lines[layer] - missed[layer]) / lines[layer]
    }' "$out/report/$t.txt"
done
