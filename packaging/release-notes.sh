#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads CHANGELOG.md (Keep a Changelog: "## [VERSION] - YYYY-MM-DD", "### Added" and the like,
# "- " items with indented continuation lines) and writes what the other release artefacts
# say about the versions, so that none of them can disagree with it:
#   release-notes.sh version  CHANGELOG           the newest version, on standard output
#   release-notes.sh metainfo CHANGELOG OUTPUT    the AppStream <releases> element
#   release-notes.sh debian   CHANGELOG OUTPUT PACKAGE MAINTAINER
#                                                 the Debian package's changelog
# The "Unreleased" section is not a version and is left out. A changelog without a version,
# or a version without a date, is refused.
set -euo pipefail
format=$1 changelog=$2
output=${3:-/dev/stdout} package=${4:-} maintainer=${5:-}

# One record a line: "release VERSION DATE", "section NAME", "item TEXT", for the versions
# only, with items joined onto one line and Markdown's code and bold marks dropped.
records() {
  awk '
    function flush() { if (item != "") { print "item " item; item = "" } }
    /^## \[/ {
      flush()
      head = $0
      sub(/^## \[/, "", head)
      version = head
      sub(/\].*$/, "", version)
      inside = (version != "Unreleased")
      if (!inside) next
      date = head
      if (!sub(/^[^]]*\] - /, "", date) || date !~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/) {
        printf "%s:%d: version %s has no date (YYYY-MM-DD)\n", FILENAME, NR, version > "/dev/stderr"
        failed = 1
        exit
      }
      print "release " version " " date
      next
    }
    !inside { next }
    /^### / { flush(); name = $0; sub(/^### +/, "", name); print "section " name; next }
    /^- / { flush(); item = substr($0, 3); next }
    /^  +[^ ]/ && item != "" { text = $0; sub(/^ +/, "", text); item = item " " text; next }
    { flush() }
    END {
      if (failed) exit 1
      flush()
    }
  ' "$changelog" | sed -e 's/`//g' -e 's/\*\*//g'
}

xml_escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g'; }

metainfo() {
  records | xml_escape | awk '
    function close_list() { if (listing) { print "        </ul>"; listing = 0 } }
    function close_release() {
      if (!open) return
      close_list()
      print "      </description>"
      print "    </release>"
      open = 0
    }
    BEGIN { print "  <releases>" }
    $1 == "release" {
      close_release()
      printf "    <release version=\"%s\" date=\"%s\">\n", $2, $3
      print "      <description>"
      open = 1
      next
    }
    $1 == "section" {
      close_list()
      printf "        <p>%s:</p>\n", substr($0, 9)
      print "        <ul>"
      listing = 1
      next
    }
    $1 == "item" { printf "          <li>%s</li>\n", substr($0, 6) }
    END { close_release(); print "  </releases>" }
  '
}

# Items wrapped at 79 columns under the section they belong to; each version signed by the
# maintainer at midnight UTC of its date, as dpkg-parsechangelog reads it.
debian() {
  [ -n "$package" ] && [ -n "$maintainer" ] || {
    echo "release-notes.sh debian needs PACKAGE and MAINTAINER" >&2
    exit 2
  }
  records | awk -v package="$package" -v maintainer="$maintainer" '
    function wrap(text, first, rest,    words, n, i, line, count) {
      n = split(text, words, " ")
      line = first
      count = 0
      for (i = 1; i <= n; i++) {
        if (count > 0 && length(line) + 1 + length(words[i]) > 79) {
          print line
          line = rest
          count = 0
        }
        line = count == 0 ? line words[i] : line " " words[i]
        count++
      }
      print line
    }
    function sign() {
      if (signed_date == "") return
      command = "LC_ALL=C date -u -R -d " signed_date
      command | getline stamp
      close(command)
      print ""
      printf " -- %s  %s\n", maintainer, stamp
      signed_date = ""
    }
    $1 == "release" {
      sign()
      if (NR > 1) print ""
      printf "%s (%s) unstable; urgency=medium\n", package, $2
      signed_date = $3
      next
    }
    $1 == "section" { print ""; printf "  * %s\n", substr($0, 9); next }
    $1 == "item" { wrap(substr($0, 6), "    - ", "      ") }
    END { sign() }
  '
}

case $format in
version)
  # Reads to the end: leaving early would cut the pipe under the reader.
  newest=$(records | awk '$1 == "release" && !found { print $2; found = 1 }')
  [ -n "$newest" ] || {
    echo "$changelog names no version" >&2
    exit 1
  }
  echo "$newest"
  ;;
metainfo) metainfo >"$output" ;;
debian) debian >"$output" ;;
*)
  echo "release-notes.sh: unknown format '$format'" >&2
  exit 2
  ;;
esac
