#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages render without a warning from man and groff, and each names every subcommand and
# option its program's --help lists.
#   man_pages_test.sh DOC_DIR BIN_DIR
set -euo pipefail
doc=$1 bin=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# page:program pairs; a program the build did not make is skipped.
for pair in quarrion.6:Quarrgame quarredit.6:Quarredit quarrlvl.1:quarrlvl; do
  page=$doc/${pair%%:*}.gz program=$bin/${pair##*:}
  [ -s "$page" ] || fail "no page $page"
  warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "${pair%%:*}: $warnings"
  # One long line a paragraph, so that no word is broken at a line's end.
  text=$(LC_ALL=C MANWIDTH=2000 man -l "$page" 2>/dev/null)
  grep -q "^NAME" <<<"$text" || fail "${pair%%:*} has no NAME section"
  [ -x "$program" ] || continue
  help=$("$program" --help)
  for option in $(grep -oE -- '(^|[][ |,])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[][ |,]//' | sort -u); do
    grep -qF -- "$option" <<<"$text" || fail "${pair%%:*} does not name $option"
  done
  if [ "${pair##*:}" = quarrlvl ]; then
    synopsis=$(sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' <<<"$text")
    commands=$(sed -n '/^COMMANDS/,/^EXIT STATUS/p' <<<"$text")
    for sub in $(sed -n 's/^ *quarrlvl \([a-z][a-z]*\) .*/\1/p' <<<"$help"); do
      grep -qE "^ +quarrlvl $sub( |$)" <<<"$synopsis" || fail "quarrlvl.1's synopsis lacks $sub"
      grep -qE "^ {7}$sub( |$)" <<<"$commands" || fail "quarrlvl.1 does not describe $sub"
    done
  fi
done
echo "manual pages render cleanly and name every option"
