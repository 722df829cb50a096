#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/add-spdx.sh on a small tree: each kind of source gets the licence line in its own
# comment syntax, after an interpreter line or an XML declaration, data files are left as they
# are, a second run changes nothing, and --check names a file whose line is missing.
#   check_add_spdx.sh tools/add-spdx.sh
set -euo pipefail
script=$1
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
tree=$scratch

mkdir -p "$tree/src" "$tree/tests/data" "$tree/tests/fuzz/corpus/t" "$tree/web"
printf '#pragma once\n' >"$tree/src/a.h"
printf '// Says why.\nint x;\n' >"$tree/src/b.cpp"
printf '#pragma once\n' >"$tree/src/Version.h.in"
printf '#!/usr/bin/env bash\necho hi' >"$tree/run"
printf 'plain text, no interpreter\n' >"$tree/NOTES"
printf '<?xml version="1.0"?>\n<a/>\n' >"$tree/icon.svg"
printf '<?xml version="1.0"?>\n<component/>\n' >"$tree/x.metainfo.xml.in"
printf '<!DOCTYPE html>\n<html></html>\n' >"$tree/web/index.html"
printf 'body {}\n' >"$tree/web/page.css"
printf 'add_library(x)\n' >"$tree/CMakeLists.txt"
printf '{"a": 1}\n' >"$tree/web/data.json"
printf ' LDAA #$41\n' >"$tree/tests/data/one.asm"
printf 'int x;\n' >"$tree/tests/fuzz/corpus/t/input.cpp"
chmod +x "$tree/run"

bash "$script" --check "$tree" >/dev/null && fail "--check passed a tree without licence lines"
bash "$script" "$tree" || fail "the insertion failed"

expect() {
  local path=$1 want=$2
  [ "$(cat "$tree/$path")" = "$(printf "$want")" ] || fail "$path is '$(cat "$tree/$path")'"
}
gpl='SPDX-License-Identifier: GPL-3.0-or-later'
expect src/a.h "// $gpl\n#pragma once"
expect src/b.cpp "// $gpl\n// Says why.\nint x;"
expect src/Version.h.in "// $gpl\n#pragma once"
expect run "#!/usr/bin/env bash\n# $gpl\necho hi"
expect icon.svg "<?xml version=\"1.0\"?>\n<!-- $gpl -->\n<a/>"
expect x.metainfo.xml.in "<?xml version=\"1.0\"?>\n<!-- SPDX-License-Identifier: CC0-1.0 -->\n<component/>"
expect web/index.html "<!DOCTYPE html>\n<!-- $gpl -->\n<html></html>"
expect web/page.css "/* $gpl */\nbody {}"
expect CMakeLists.txt "# $gpl\nadd_library(x)"
expect NOTES 'plain text, no interpreter'
expect web/data.json '{"a": 1}'
expect tests/data/one.asm ' LDAA #$41'
expect tests/fuzz/corpus/t/input.cpp 'int x;'
[ -x "$tree/run" ] || fail "the script lost its execute permission"

before=$(cd "$tree" && find . -type f -exec md5sum {} + | sort)
bash "$script" "$tree" || fail "a second insertion failed"
after=$(cd "$tree" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "a second run changed files"
bash "$script" --check "$tree" || fail "--check refused the tree it made"

sed -i 1d "$tree/src/b.cpp"
report=$(bash "$script" --check "$tree") && fail "--check passed a file without its line"
[[ "$report" == "src/b.cpp: "* ]] || fail "--check reported '$report', expected src/b.cpp alone"
finish
