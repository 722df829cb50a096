#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# release-notes.sh on small changelogs: the Unreleased section is no version, items joined
# from their continuation lines and escaped for XML, the Debian changelog wrapped, signed and
# readable by dpkg-parsechangelog, and changelogs it cannot read refused.
#   check_release_notes.sh release-notes.sh
set -euo pipefail
notes=$1
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

cat >"$scratch/CHANGELOG.md" <<'MD'
# Changelog

Prose before the versions, with a list that is not an item:
- of no version

## [Unreleased]

### Added

- Work not yet released.

## [2.1.0] - 2027-01-04

### Added

- A `--seed` option for "every" student & teacher, so <all> start alike; this item is long
  enough to wrap twice in the package's changelog, which keeps its lines within eighty
  columns.

### Fixed

- **Save** keeps the file.

## [2.0.0] - 2026-12-22

### Changed

- One item.
MD

[ "$(bash "$notes" version "$scratch/CHANGELOG.md")" = 2.1.0 ] || fail "the newest version is not 2.1.0"

bash "$notes" metainfo "$scratch/CHANGELOG.md" "$scratch/releases.xml"
cat >"$scratch/expected.xml" <<'XML'
  <releases>
    <release version="2.1.0" date="2027-01-04">
      <description>
        <p>Added:</p>
        <ul>
          <li>A --seed option for &quot;every&quot; student &amp; teacher, so &lt;all&gt; start alike; this item is long enough to wrap twice in the package's changelog, which keeps its lines within eighty columns.</li>
        </ul>
        <p>Fixed:</p>
        <ul>
          <li>Save keeps the file.</li>
        </ul>
      </description>
    </release>
    <release version="2.0.0" date="2026-12-22">
      <description>
        <p>Changed:</p>
        <ul>
          <li>One item.</li>
        </ul>
      </description>
    </release>
  </releases>
XML
diff -u "$scratch/expected.xml" "$scratch/releases.xml" >&2 || fail "the metainfo's releases differ"

bash "$notes" debian "$scratch/CHANGELOG.md" "$scratch/changelog" hc11sim "A Teacher <teacher@school.test>"
cat >"$scratch/expected.changelog" <<'DEB'
hc11sim (2.1.0) unstable; urgency=medium

  * Added
    - A --seed option for "every" student & teacher, so <all> start alike; this
      item is long enough to wrap twice in the package's changelog, which keeps
      its lines within eighty columns.

  * Fixed
    - Save keeps the file.

 -- A Teacher <teacher@school.test>  Mon, 04 Jan 2027 00:00:00 +0000

hc11sim (2.0.0) unstable; urgency=medium

  * Changed
    - One item.

 -- A Teacher <teacher@school.test>  Tue, 22 Dec 2026 00:00:00 +0000
DEB
diff -u "$scratch/expected.changelog" "$scratch/changelog" >&2 || fail "the Debian changelog differs"
versions=$(dpkg-parsechangelog -l "$scratch/changelog" --format rfc822 --all | sed -n 's/^Version: //p' | tr '\n' ' ')
[ "$versions" = "2.1.0 2.0.0 " ] || fail "dpkg-parsechangelog read the versions '$versions'"

# Refused: a version without a date, whatever is made from it, and a changelog that has
# nothing released yet as the source of a version.
printf '## [Unreleased]\n\n## [1.0.0]\n\n### Added\n\n- Undated.\n' >"$scratch/undated.md"
printf '## [Unreleased]\n\n### Added\n\n- Not yet.\n' >"$scratch/unreleased.md"
for refused in "version undated" "metainfo undated" "debian undated" "version unreleased"; do
  read -r format changelog <<<"$refused"
  if bash "$notes" "$format" "$scratch/$changelog.md" "$scratch/out" hc11sim "A <a@b.test>" >/dev/null 2>&1; then
    fail "$format of the $changelog changelog succeeded"
  fi
done
finish
