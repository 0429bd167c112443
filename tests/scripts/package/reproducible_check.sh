#!/usr/bin/env bash
# The packages are reproducible: scripts/package run again on the same sources, in
# another folder, later, in another time zone and with another umask, makes the
# very same bytes as the packages in OUT_DIR, and SHA256SUMS there names each.
#   reproducible_check.sh OUT_DIR SECOND_DIR
#     SECOND_DIR  a folder for the second build (emptied first)
#   JOBS  parallel compile jobs for the second build
set -euo pipefail
out=$(cd "$1" && pwd)
second=$2
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
source "$source_dir/tests/scripts/script_helpers.sh"

(cd "$out" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match the packages in $out"
names=$(cut -d' ' -f3 "$out/SHA256SUMS" | LC_ALL=C sort | xargs)
[ "$(cd "$out" && ls | grep -vx SHA256SUMS | LC_ALL=C sort | xargs)" = "$names" ] ||
  fail "SHA256SUMS names $names, $out holds $(ls "$out" | xargs)"
[ "$(wc -w <<<"$names")" = 4 ] || fail "out holds not the four packages: $names"

# The sources as they are (committed or not), in a folder of another name and depth;
# without git there, the sources' time is given as the first build took it.
rm -rf "$second"
mkdir -p "$second/elsewhere/sources"
second=$(cd "$second" && pwd)
copy=$(cd "$second/elsewhere/sources" && pwd)
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -c) |
  tar -x -C "$copy"
epoch=$(cd "$source_dir" && git log -1 --format=%ct)
(cd "$copy" && umask 0002 && SOURCE_DATE_EPOCH=$epoch TZ=Pacific/Auckland JOBS=${JOBS:-$(nproc)} \
  scripts/package >"$second/package.log" 2>&1) || fail "the second build failed: $(tail -n 20 "$second/package.log")"

for name in $names SHA256SUMS; do
  cmp "$out/$name" "$copy/out/$name" || fail "$name differs between the two builds"
done
echo "reproducible check: the second build's $names are the same bytes"
