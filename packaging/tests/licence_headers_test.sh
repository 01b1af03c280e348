#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the tree (code, build files, scripts, manual pages) carries the licence's
# one-line SPDX header at its head (after a shebang line), so that each file says on its own under
# what terms it may be shared.
set -euo pipefail
root=$1
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r -d '' file; do
  head -n 2 "$file" | grep -qF "$tag" && continue
  echo "no licence header: ${file#"$root"/}"
  missing=$((missing + 1))
done < <(find "$root" \( -name 'build*' -o -name '.git' -o -name '__pycache__' \) -prune -o -type f \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' -o -name 'CMakeLists.txt' -o -path '*/man/*.in' \) -print0)
[ "$missing" -eq 0 ] || { echo "$missing source files without the licence header" >&2; exit 1; }
echo "every source file carries the licence header"
