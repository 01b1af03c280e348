#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from this build, as `./run.sh package` does, checks where the game's
# launcher and documents lie, and lets lintian judge it: any error, warning or pedantic tag fails.
#   package_test.sh CPACK BUILD SCRATCH LINTIAN
set -euo pipefail
cpack=$1 build=$2 scratch=$3 lintian=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch"

# A staging folder and an output folder of its own, so that the build's packages/ stays as it is.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/staging" \
  -D CPACK_OUTPUT_FILE_PREFIX="$scratch" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/quarrion_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no package"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb")
for entry in "./usr/games/quarrion -> ../lib/quarrion/Quarrgame" "./usr/games/quarredit -> ../lib/quarrion/Quarredit" \
             "./usr/games/quarrlvl -> ../lib/quarrion/quarrlvl" \
             "./usr/lib/quarrion/pictures -> ../../share/games/quarrion/pictures" \
             ./usr/share/games/quarrion/levels/beginer.lvl ./usr/share/man/man6/quarrion.6.gz \
             ./usr/share/man/man6/quarredit.6.gz ./usr/share/man/man1/quarrlvl.1.gz \
             ./usr/share/doc/quarrion/copyright ./usr/share/doc/quarrion/changelog.gz; do
  grep -qF -- " $entry" <<<"$contents" || fail "the package lacks $entry"
done

# Root is warned against by lintian itself, so it runs as an ordinary user on a copy it can read.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  reachable=$(mktemp -d /tmp/quarrion-package.XXXXXX)
  trap 'rm -rf "$reachable"' EXIT
  cp "$deb" "$reachable/"
  chmod -R a+rX "$reachable"
  deb=$reachable/$(basename "$deb")
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$reachable")
fi
(cd / && "${as_user[@]}" "$lintian" --pedantic --fail-on error,warning,pedantic "$deb") || fail "lintian"
echo "lintian --pedantic finds nothing in $(basename "$deb")"
