#!/usr/bin/env bash
# Makes the Wine prefix that a group of tests shares, before any of them starts, and
# checks what was made: the registry and the C: drive, and that Wine names a file
# whose name holds Czech letters rightly in each locale the tests run in.
#   wine_prefix.sh LOCALE...     (WINEPREFIX names the prefix)
set -euo pipefail
wine_run="$(cd "$(dirname "$0")/../../.." && pwd)/scripts/wine-run"
source "$(dirname "$0")/../script_helpers.sh"

"$wine_run" --make || fail "the Wine prefix $WINEPREFIX could not be made"
for locale in "$@"; do
  name="žluťoučký-kůň-$locale.txt"
  rm -f "$WINEPREFIX/drive_c/$name"
  FOTOPLET_LOCALE=$locale timeout 120 "$wine_run" cmd /c "echo ok> C:\\$name" ||
    fail "cmd.exe did not run in $WINEPREFIX under $locale"
  [ -f "$WINEPREFIX/drive_c/$name" ] ||
    fail "under $locale Wine did not name C:\\$name as typed: $(ls "$WINEPREFIX/drive_c")"
  rm -f "$WINEPREFIX/drive_c/$name"
done
# No server of this prefix is left running without the display a later test has.
timeout 60 "$(dirname "$(readlink -f /usr/lib/wine/wine64)")/wineserver" -w 2>/dev/null || true
echo "the Wine prefix $WINEPREFIX is made"
