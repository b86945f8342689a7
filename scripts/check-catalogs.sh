#!/usr/bin/env bash
# Checks the catalogs shipped in data/Languages with gettext's own tools: each translation passes
# "msgfmt --check" and translates every entry of the template, none of them fuzzy.
set -euo pipefail
folder=$(cd "$(dirname "$0")/.." && pwd)/data/Languages
template=$folder/zentrio.pot
status=0
shopt -s nullglob
for catalog in "$folder"/*.po; do
  name=$(basename "$catalog")
  # The program's texts break their lines as Windows does ("\r\n"): msgfmt's warning about that
  # is left out.
  if ! output=$(msgfmt --check --check-accelerators=\& -o /dev/null "$catalog" 2>&1); then
    echo "$name: msgfmt --check failed" >&2
    status=1
  fi
  grep -v "should not contain the '\\\\r' escape sequence" <<<"$output" >&2 || true
  missing=$(msgattrib --untranslated --no-obsolete "$catalog" | grep -c '^msgid' || true)
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$catalog" | grep -c '^msgid' || true)
  echo "$name: $missing untranslated, $fuzzy fuzzy"
  # msgcmp counts untranslated and fuzzy entries as missing.
  msgcmp "$catalog" "$template" || { echo "$name: not every text of the template is translated" >&2; status=1; }
  if [ "$fuzzy" != 0 ]; then
    echo "$name: has fuzzy entries" >&2
    status=1
  fi
done
exit $status
