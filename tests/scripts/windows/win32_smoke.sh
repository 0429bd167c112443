#!/usr/bin/env bash
# The Windows program under Wine on a display (Xvfb), in a Wine virtual desktop so
# that Wine draws the window's caption and its close button: the window opens in
# its collapsed layout, Alt+L writes index.htm in its current directory and asks
# the shell to open it, and the caption's close button ends the program. Started
# again with a folder on its command line, whose name the code page may lack, it
# writes the page there.
#   FOTOPLET_LOCALE  the locale to run in (see scripts/wine-run)
#   win32_smoke.sh PROGRAM.exe      (WINEPREFIX names the Wine prefix to use)
set -euo pipefail
program=$1
wine_run="$(cd "$(dirname "$0")/../../.." && pwd)/scripts/wine-run"

source "$(dirname "$0")/../script_helpers.sh"
use_scratch_folder
WAIT_SECONDS=30  # Wine starts slowly

# The colour of one pixel of the screen, as RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
is_pixel() { [ "$(pixel "$1" "$2")" = "#$3" ]; }
has_line() { [ -f "$1" ] && grep -q "$2" "$1"; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

use_browser_stand_in "$wine_run"

# One pair whose names hold Czech letters, one whose names the ANSI code page lacks
# (FOTOPLET_LOCALE picks the locale, and with it the code page: the page is the same),
# and one thumbnail alone.
mkdir -p "$work/gallery/low" "$work/gallery/high"
echo x >"$work/gallery/low/Růže0000001.jpg"
echo x >"$work/gallery/high/Růže0000001xl.jpg"
echo x >"$work/gallery/low/😀 Дача 0001.jpg"
echo x >"$work/gallery/high/😀 ДАЧА 0001 big.jpg"
echo x >"$work/gallery/low/DSC00009zzz.jpg"

cd "$work/gallery"
"$wine_run" explorer /desktop=fotoplet-smoke,800x600 "$program" &
pid=$!

# The window lies at 200, 108: dark blue inside, and its outer height is 325.
wait_for is_pixel 400 300 004080
is_pixel 400 428 004080 || fail "the window ends above 325 pixels"
! is_pixel 400 440 004080 || fail "the window reaches below 325 pixels"

xdotool mousemove 400 300
xdotool key alt+l
wait_for has_line "$work/opened" "^file://$work/gallery/index.htm$"
page=$(iconv -f WINDOWS-1250 -t UTF-8 index.htm)
grep -q $'^<a href="high/Růže0000001xl.jpg"> <img src="low/Růže0000001.jpg" alt="Růže0000001.jpgl"></a>\r$' \
  <<<"$page" || fail "index.htm lacks the linked pair: $page"
grep -q $'^<img src="low/DSC00009zzz.jpg" alt="DSC00009zzz.jpg">\r$' <<<"$page" ||
  fail "index.htm lacks the lone thumbnail: $page"
emoji='%F0%9F%98%80'
grep -qF "<a href=\"high/$emoji %D0%94%D0%90%D0%A7%D0%90 0001 big.jpg\"> \
<img src=\"low/$emoji %D0%94%D0%B0%D1%87%D0%B0 0001.jpg\" \
alt=\"&#128512; &#1044;&#1072;&#1095;&#1072; 0001.jpgbig\"></a>"$'\r' <<<"$page" ||
  fail "index.htm lacks the pair named outside the code page: $page"

# The close button at the right end of the caption.
xdotool mousemove 662 118 click 1
wait_for ended
pid=

# A folder argument, as Explorer passes a folder dropped on fotoplet.exe, given
# from another folder: the page is written there.
trip="Dovolená 2024 Дача"
mkdir -p "$work/$trip/low" "$work/$trip/high"
echo x >"$work/$trip/low/DSC00003ccc.jpg"
echo x >"$work/$trip/high/DSC00003cccXL.jpg"
cd "$work"
"$wine_run" explorer /desktop=fotoplet-smoke,800x600 "$program" "Z:${work//\//\\}\\$trip" &
pid=$!
wait_for is_pixel 400 300 004080
xdotool mousemove 400 300
xdotool key alt+l
# The page is whole once its last line is there (the file exists from its start).
wait_for grep -qs "</html>" "$work/$trip/index.htm"
grep -q '<a href="high/DSC00003cccXL.jpg"> <img src="low/DSC00003ccc.jpg"' "$work/$trip/index.htm" ||
  fail "the folder's index.htm lacks its pair: $(cat "$work/$trip/index.htm")"
[ ! -e "$work/index.htm" ] || fail "the page was written into the folder started from"
xdotool mousemove 662 118 click 1
wait_for ended
pid=
echo "win32 smoke test: passed"
