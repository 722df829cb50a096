# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/fuzz.sh and tools/fuzz-coverage.sh: the fuzz targets and where their
# inputs come from.

# Every target: the sources under tests/fuzz/.
fuzz_target_names() {
  local source
  for source in "$root"/tests/fuzz/*.cpp; do basename "$source" .cpp; done
}

# The folders a target reads its inputs from: what runs here added (written to, first), then
# those of its committed corpus (seeds and the inputs of past findings) and of the test data
# and other corpora it takes as seeds as they stand, where they exist.
fuzz_corpora() {
  local target="$1" folder
  echo "$root/build-fuzz/corpus/$target"
  for folder in $(fuzz_seed_folders "$target"); do [ -d "$folder" ] && echo "$folder"; done
}

fuzz_seed_folders() {
  local target="$1"
  echo "$root/tests/fuzz/corpus/$target"
  case "$target" in
    program_file) echo "$root/tests/data/asmfile" ;;
    import_translation | source_replay) echo "$root/tests/data/import" ;;
    expectations) echo "$root/docs/examples/add-two-bytes" ;;
  esac
}
