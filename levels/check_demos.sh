#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_demos.sh QUARRLVL SET.lvl MIN_TIME
# Runs quarrlvl verify with ten seeds on a level set and asks, beyond its verdict, that every demo
# enters the exit with at least MIN_TIME time units left.
set -u
quarrlvl=$1 set=$2 min_time=$3
report=$("$quarrlvl" verify "$set" --seeds 10)
status=$?
printf '%s\n' "$report"
[ "$status" -eq 0 ] || { echo "verify failed for $set" >&2; exit 1; }
printf '%s\n' "$report" | awk -v min="$min_time" '
  $3 == "finished" && $NF < min { print $1 " " $2 " enters the exit with only " $NF " time units left" > "/dev/stderr"; bad = 1 }
  END { exit bad }'
