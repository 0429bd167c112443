#!/usr/bin/env bash
# The real program on a display (Xvfb), driven with xdotool in a temporary folder:
# both runs from the keyboard, the directory lists choosing the folders, Escape
# leaving the window open, Alt+K ending the program; the window at the scale the
# display's Xft.dpi or FOTOPLET_SCALE asks for; --help and --version without a
# display; a folder given as the desktop entry's Exec line gives it, started from
# "/"; a folder that cannot be opened. A stand-in xdg-open on PATH records what the
# program asks to open. HOME is a fresh folder that must stay empty.
#   gui_end_to_end.sh PROGRAM
# on an X server started with -noreset: the resources set on its root window, and
# the server itself, stay while one program ends and the next starts.
set -euo pipefail
program=$1

desktop_entry="$(cd "$(dirname "$0")/../../.." && pwd)/packaging/fotoplet.desktop"

work=$(mktemp -d)
tools=$(mktemp -d)
home=$(mktemp -d)
export HOME=$home
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work" "$tools" "$home"
}
trap cleanup EXIT

source "$(dirname "$0")/../script_helpers.sh"
source "$(dirname "$0")/../command_line_texts.sh"

lines_in() { [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ]; }

record_what_is_opened "$tools"

# Without a display: one line on stderr and a failure, not a crash.
set +e
message=$(env -u DISPLAY "$program" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "no display: exit status $status"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "no display: '$message'"
[[ "$message" == fotoplet:* ]] || fail "no display: '$message'"

# --help, --version and an unknown option, without a display.
run_without_display() {
  local locale=$1
  shift
  set +e
  env -u DISPLAY LC_ALL="$locale" "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  rm -f "$work/out" "$work/err"
}
check_command_line_texts run_without_display

# The start folder: low/ and high/ with one pair and one thumbnail alone;
# čtvrtek/ another set; výběr/ hand-picked photos whose thumbnails are in čtvrtek/low.
touch_in() {
  mkdir -p "$1"
  for name in "${@:2}"; do echo x >"$1/$name"; done
}
touch_in "$work/low" DSC00001abc.jpg DSC00009zzz.jpg
touch_in "$work/high" DSC00001abcXYZ.jpg
touch_in "$work/čtvrtek/low" Růže0000001.jpg DSC00002bbb.jpg
touch_in "$work/čtvrtek/high" Růže0000001xl.jpg
touch_in "$work/výběr" DSC00002bbbXL.jpg

cd "$work"
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Fotoplet$' | head -n 1)
xdotool mousemove 210 118 windowfocus --sync "$window"
sleep 0.3
geometry_of() { xdotool getwindowgeometry "$1" | grep -o '[0-9]*x[0-9]*$'; }
geometry() { geometry_of "$window"; }
# Whether the window has that size now (asked afresh at every try of wait_for).
geometry_is() { [ "$(geometry)" = "$1" ]; }
[ "$(geometry)" = 466x298 ] || fail "collapsed window is $(geometry)"

# Alt+L: the low-to-high run in the start folder, opened with xdg-open.
xdotool key alt+l
wait_for lines_in "$tools/opened" 1
[ "$(sed -n 1p "$tools/opened")" = "$work|./index.htm" ] || fail "opened: $(cat "$tools/opened")"
grep -q '<a href="high/DSC00001abcXYZ.jpg"> <img src="low/DSC00001abc.jpg" alt="DSC00001abc.jpgYZ"></a>' \
  "$work/index.htm" || fail "index.htm lacks the linked pair"
grep -q '^<img src="low/DSC00009zzz.jpg" alt="DSC00009zzz.jpg">' "$work/index.htm" ||
  fail "index.htm lacks the lone thumbnail"

# Escape leaves the window open; Alt+H shows the directory panel.
xdotool key Escape
sleep 0.3
kill -0 "$pid" || fail "Escape ended the program"
xdotool key alt+h
wait_for geometry_is 466x398

# Alt+H left the focus on Bmakehl: Tab to DLBLow (Bend, DLBHigh, DLBLow); its entries
# end in the start folder's subfolders: high, low, výběr, čtvrtek. Open čtvrtek, then
# run L->H.
xdotool key Tab Tab Tab Down Down Down Down Return
sleep 0.3
xdotool key alt+l
wait_for lines_in "$tools/opened" 2
[ "$(sed -n 2p "$tools/opened")" = "$work/čtvrtek|./index.htm" ] ||
  fail "opened: $(cat "$tools/opened")"
grep -q '<a href="high/Růže0000001xl.jpg">' <(iconv -f WINDOWS-1250 -t UTF-8 "$work/čtvrtek/index.htm") ||
  fail "čtvrtek/index.htm lacks the Czech pair"

# Alt+L left the focus on Bmake: Tab to DLBLow and down into čtvrtek/low. DLBHigh
# (Shift+Tab): open výběr. Then Alt+H is the panel's H->L button.
xdotool key Tab Tab Tab Tab Down Down Return
sleep 0.3
xdotool key shift+Tab Down Down Down Return
sleep 0.3
xdotool key alt+h
wait_for lines_in "$tools/opened" 3
[ "$(sed -n 3p "$tools/opened")" = "$work/výběr|$work/výběr/index.htm" ] ||
  fail "opened: $(cat "$tools/opened")"
grep -q '<a href="high/DSC00002bbbXL.jpg"> <img src="low/DSC00002bbb.jpg" alt="DSC00002bbbXL.jpg"></a>' \
  "$work/výběr/index.htm" || fail "výběr/index.htm lacks the pair"
[ -d "$work/výběr/low" ] && [ -d "$work/výběr/high" ] || fail "low/ and high/ not created"

# Alt+S hides the panel; Alt+K ends the program with status 0.
xdotool key alt+s
wait_for geometry_is 466x298
xdotool key alt+k
wait "$pid" || fail "exit status $?"
pid=

# On a dense screen: Xft.dpi 144 in the display's resources (as desktops and xrdb
# set it) makes the window 150 per cent of its designed size; FOTOPLET_SCALE
# overrides it. Each time Alt+H expands the window and Alt+K ends the program.
scaled() {
  "$@" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Fotoplet$' | head -n 1)
  xdotool mousemove 10 10 windowfocus --sync "$window"
  sleep 0.3
}
expect_sizes() {
  wait_for geometry_is "$1"
  xdotool key alt+h
  wait_for geometry_is "$2"
  xdotool key alt+k
  wait "$pid" || fail "exit status $? at $1"
  pid=
}
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t144\n'
scaled "$program"
expect_sizes 699x447 699x597
scaled env FOTOPLET_SCALE=1.25 "$program"
expect_sizes 583x373 583x498
xprop -root -remove RESOURCE_MANAGER

# The desktop entry's Exec line with its %f filled in as a launcher does for a folder
# chosen with a file manager's "Open With", started from "/": the window opens in that folder, and
# Alt+L writes the page there. The entry names the program "fotoplet", found on PATH.
ln -s "$(realpath "$program")" "$tools/fotoplet"
touch_in "$work/Dovolená 2024/low" DSC00003ccc.jpg
touch_in "$work/Dovolená 2024/high" DSC00003cccXL.jpg
exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry")
[ "$exec_line" = "fotoplet %f" ] || fail "the desktop entry's Exec is '$exec_line'"
command=()
for word in $exec_line; do
  if [ "$word" = %f ]; then command+=("$work/Dovolená 2024"); else command+=("$word"); fi
done
cd /
"${command[@]}" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Fotoplet$' | head -n 1)
xdotool mousemove 210 118 windowfocus --sync "$window"
sleep 0.3
xdotool key alt+l
wait_for lines_in "$tools/opened" 4
[ "$(sed -n 4p "$tools/opened")" = "$work/Dovolená 2024|./index.htm" ] ||
  fail "opened: $(cat "$tools/opened")"
grep -q '<a href="high/DSC00003cccXL.jpg">' "$work/Dovolená 2024/index.htm" ||
  fail "the folder's index.htm lacks its pair"
[ ! -e /index.htm ] || fail "the page was written into /"
xdotool key alt+k
wait "$pid" || fail "exit status $? after a folder argument"
pid=

# A folder that cannot be opened: the same line on standard error and in a message
# box; then the window opens in the current folder, and nothing is created.
mkdir "$work/jinde"
cd "$work/jinde"
"$program" "$work/chybí" 2>"$work/err" &
pid=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Fotoplet$' | head -n 1)
expected="Složku „$work/chybí“ nelze otevřít: taková složka neexistuje."
[ "$(cat "$work/err")" = "fotoplet: $expected" ] || fail "standard error: $(cat "$work/err")"
[ "$(geometry_of "$box")" != 466x298 ] || fail "the window opened before the message box"
xdotool windowfocus --sync "$box" key Return
# The main window, once the box is gone.
main_window() {
  window=$(xdotool search --onlyvisible --name '^Fotoplet$' | head -n 1)
  [ -n "$window" ] && [ "$window" != "$box" ] && [ "$(geometry_of "$window")" = 466x298 ]
}
wait_for main_window
xdotool mousemove 210 118 windowfocus --sync "$window"
sleep 0.3
xdotool key alt+l
wait_for lines_in "$tools/opened" 5
[ "$(sed -n 5p "$tools/opened")" = "$work/jinde|./index.htm" ] || fail "opened: $(cat "$tools/opened")"
xdotool key alt+k
wait "$pid" || fail "exit status $? after a folder that cannot be opened"
pid=
[ ! -e "$work/chybí" ] || fail "the folder that could not be opened was created"
cd /

# Nothing was written into the home folder (no settings, no session bus of its own).
[ -z "$(find "$home" -mindepth 1)" ] || fail "written into HOME: $(find "$home" -mindepth 1)"
echo "end to end: all steps passed"
