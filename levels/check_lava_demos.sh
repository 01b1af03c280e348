#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_lava_demos.sh QUARRLVL SET.lvl SEEDS
# The game seeds from the clock when it plays a demo, and only lava draws at random: every level
# of the set that holds lava must have a demo that finishes under each of the seeds 1..SEEDS.
set -u
quarrlvl=$1 set=$2 seeds=$3
info=$("$quarrlvl" info "$set") || { echo "cannot read $set" >&2; exit 1; }
levels=$(printf '%s\n' "$info" | sed -n 's/^level \([0-9]*\):.* lava \([0-9]*\) magicwalls .*/\1 \2/p' |
  awk '$2 > 0 { print $1 }')
bad=0
for level in $levels; do
  failed=0
  seed=1
  while [ "$seed" -le "$seeds" ]; do
    outcome=$("$quarrlvl" simulate "$set" --level "$level" --demo --seed "$seed" | tail -n 1)
    case $outcome in
      "outcome finished "*) ;;
      *) echo "level $level seed $seed: $outcome" >&2; failed=$((failed + 1)) ;;
    esac
    seed=$((seed + 1))
  done
  echo "level $level: lava, demo fails under $failed of $seeds seeds"
  [ "$failed" -eq 0 ] || bad=1
done
exit $bad
