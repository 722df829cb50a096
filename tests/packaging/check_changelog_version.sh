#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog's newest version is the version the build gives the programs and the package.
#   check_changelog_version.sh release-notes.sh CHANGELOG.md VERSION
set -euo pipefail
release_notes=$1 changelog=$2 version=$3
newest=$(bash "$release_notes" version "$changelog")
if [ "$newest" != "$version" ]; then
  echo "FAIL: the newest version in $changelog is '$newest', but the build's is '$version'" >&2
  exit 1
fi
