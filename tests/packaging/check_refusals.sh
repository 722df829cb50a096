#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# hc11sim refuses a bad command line with exit code 2 and a reason, after Qt has taken its
# own options: "-platform offscreen" is never the complaint.
set -euo pipefail
program=$1
failures=0

expect_refusal() {
  local reason=$1
  shift
  local err code=0
  err=$("$program" -platform offscreen "$@" 2>&1 >/dev/null) || code=$?
  if [ "$code" -ne 2 ] || [[ "$err" != *"$reason"* ]]; then
    echo "FAIL: hc11sim $* gave code $code and '$err', expected 2 and '$reason'" >&2
    failures=$((failures + 1))
  fi
}

expect_refusal "unknown option '--bogus'" --bogus
expect_refusal "only one program file" one.a11 two.a11
[ "$failures" -eq 0 ]
