#!/usr/bin/env bash
# The window's tests at each screen scale the window must follow: 100, 125, 150 and
# 200 per cent, that is 96, 120, 144 and 192 dots per inch, set as Windows sets them
# (LogPixels) in the Wine prefix before each run.
#   win32_scale.sh TESTS.exe     (WINEPREFIX names a prefix for these tests alone)
set -euo pipefail
program=$1
wine_run="$(cd "$(dirname "$0")/.." && pwd)/scripts/wine-run"

failed=
for dpi in 96 120 144 192; do
  echo "== $dpi DPI"
  "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null
  FOTOPLET_TEST_DPI=$dpi "$wine_run" "$program" || failed+=" $dpi"
done
[ -z "$failed" ] || { echo "FAIL at DPI:$failed" >&2; exit 1; }
