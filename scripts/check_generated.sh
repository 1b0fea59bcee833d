#!/usr/bin/env bash
# Runs the data generators (tools/gamedata) on a copy of the checkout and fails when what they
# write differs from the files in it: generated files are changed through their generators,
# never by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -z --cached --others --exclude-standard tools resources | xargs -0 cp --parents -t "$copy" 2>/dev/null || true
(cd "$copy" && python3 tools/gamedata/make_item_tables.py && python3 tools/gamedata/make_rules_tables.py &&
  python3 tools/gamedata/merge.py) > "$copy/generators.log" 2>&1 || { cat "$copy/generators.log"; exit 1; }
changed=0
while IFS= read -r -d '' f; do
  if [ -f "$copy/$f" ] && ! cmp -s "$f" "$copy/$f"; then
    echo "Regenerating changes $f:"
    diff -u "$f" "$copy/$f" | head -20 || true
    changed=1
  fi
done < <(git ls-files -z --cached tools resources)
if [ "$changed" -ne 0 ]; then
  echo "Edit the generator under tools/gamedata and run it, rather than the generated file."
  exit 1
fi
echo "Generated files match their generators."
