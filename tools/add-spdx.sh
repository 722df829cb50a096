#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file the licence's SPDX line as its first comment line (after a "#!" or
# "<?xml"/"<!DOCTYPE" first line), in the file's own comment syntax. Running it again changes
# nothing. With --check it changes nothing and lists the files that lack the line instead,
# failing when there is one. Program files, sources and fuzz inputs are data, not sources:
# their bytes are what the tests read, so they are left alone.
#   tools/add-spdx.sh [--check] [ROOT]
set -euo pipefail
mode=insert
if [ "${1:-}" = --check ]; then
  mode=check
  shift
fi
root=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"}
cd "$root"

project_licence=GPL-3.0-or-later
# The software-centre metadata is free for anyone to reuse, as AppStream asks.
metadata_licence=CC0-1.0
tag=SPDX-License-Identifier:

# The files of the tree (what git tracks or would track, or every file of an unpacked tarball)
# but the test data and the fuzz corpora.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's#^\./##'
  fi | grep -vE '^tests/(fuzz/corpus|data)/'
}

# comment_style FILE: prints the comment syntax of a source file ("//", "#", "<!--", "/*"), or
# nothing for a file that is not a source.
comment_style() {
  local path=$1 name=${1##*/}
  name=${name%.in}
  case $name in
  *.cpp | *.cc | *.c | *.h | *.hpp | *.js | *.mjs | *.ts) echo '//' ;;
  CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop) echo '#' ;;
  *.xml | *.svg | *.html) echo '<!--' ;;
  *.css) echo '/*' ;;
  *.*) ;;
  *) if head -c 2 -- "$path" | grep -q '^#!'; then echo '#'; fi ;;
  esac
}

licence_of() {
  case $1 in
  *.metainfo.xml | *.metainfo.xml.in) echo "$metadata_licence" ;;
  *) echo "$project_licence" ;;
  esac
}

spdx_line() {
  local style=$1 licence=$2
  case $style in
  '//' | '#') echo "$style $tag $licence" ;;
  '<!--') echo "<!-- $tag $licence -->" ;;
  '/*') echo "/* $tag $licence */" ;;
  esac
}

# prologue_lines FILE: 1 when the first line must stay first (an interpreter line, an XML
# declaration or a document type), else 0.
prologue_lines() {
  if head -n 1 -- "$1" | grep -qiE '^(#!|<\?xml|<!DOCTYPE)'; then echo 1; else echo 0; fi
}

missing=0
while IFS= read -r path; do
  [ -f "$path" ] || continue
  style=$(comment_style "$path")
  [ -n "$style" ] || continue
  line=$(spdx_line "$style" "$(licence_of "$path")")
  skip=$(prologue_lines "$path")
  if [ "$(sed -n "$((skip + 1))p" -- "$path")" = "$line" ]; then
    continue
  fi
  if [ "$mode" = check ]; then
    echo "$path: its first comment line is not '$line'"
    missing=$((missing + 1))
    continue
  fi
  if head -n 5 -- "$path" | grep -q "$tag"; then
    echo "$path: has an SPDX line elsewhere; left for a person to correct" >&2
    missing=$((missing + 1))
    continue
  fi
  if [ ! -s "$path" ]; then
    echo "$line" >"$path"
  elif [ "$skip" -eq 0 ]; then
    sed -i "1i\\$line" -- "$path"
  else
    sed -i "1a\\$line" -- "$path"
  fi
done < <(list_files)
[ "$missing" -eq 0 ]
