#!/usr/bin/env bash
# The window's tests at each screen scale the window must follow: 100, 125, 150 and
# 200 per cent, that is 96, 120, 144 and 192 dots per inch, set as Windows sets them
# (LogPixels) in the Wine prefix before each run; then 300 per cent, where the window
# must be laid out smaller to fit the screen.
#   win32_scale.sh TESTS.exe     (WINEPREFIX names a prefix for these tests alone)
set -euo pipefail
program=$1
wine_run="$(cd "$(dirname "$0")/../../.." && pwd)/scripts/wine-run"

failed=
for dpi in 96 120 144 192; do
  echo "== $dpi DPI"
  "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null
  FOTOPLET_TEST_DPI=$dpi "$wine_run" "$program" || failed+=" $dpi"
done
# Where the window would not fit: only the tests of the scale fitted to the work
# area. A monitor at 300 per cent, the window higher than the screen; then one at 200
# per cent whose work area panels make smaller (the desktop's _NET_WORKAREA, which
# Wine reads when it starts; the X server runs with -noreset, so that it keeps it).
fit() {
  local dpi=$1 area=$2
  echo "== $dpi DPI, work area ${area:-the screen}"
  "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null
  if [ -n "$area" ]; then
    xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "$(echo "$area" | tr ' ' ,)"
  else
    xprop -root -remove _NET_WORKAREA
  fi
  wineserver -k 2>/dev/null || true # Wine reads the work area when it starts (the prefix is these tests' alone)
  FOTOPLET_TEST_DPI=$dpi FOTOPLET_TEST_WORK_AREA=$area "$wine_run" "$program" \
    --gtest_filter='FitsScreen.*' || failed+=" $dpi${area:+ in $area}"
}
fit 288 ""
fit 192 "300 100 1280 800"
xprop -root -remove _NET_WORKAREA
[ -z "$failed" ] || { echo "FAIL at DPI:$failed" >&2; exit 1; }
