# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging checks: a scratch folder removed on exit, and fail, which reports a
# failure and lets the check go on to the next, so one run names every fault it finds. A check
# ends with `finish`.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() { [ "$failures" -eq 0 ]; }
