#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real quarrlvl program: encode from stdin, decode, compare; and the exit code of a bad call.
set -euo pipefail
tool=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir"
printf 'LEVEL Round trip\nTIME=120 COST=05 COSTADD=10 JUVCVOT=12 \n~!@#$%%^&*()_+{}|:"<>?`-=[]\\;,./\n\n' > "$dir/plain.txt"
"$tool" encode - "$dir/stored.lvl" < "$dir/plain.txt"
"$tool" decode "$dir/stored.lvl" > "$dir/back.txt"
cmp "$dir/plain.txt" "$dir/back.txt"
if "$tool" decode "$dir/missing.lvl" 2> "$dir/err.txt"; then exit 1; else code=$?; fi
[ "$code" -eq 2 ] && grep -q "missing.lvl: file not found" "$dir/err.txt"
echo "round trip ok"
