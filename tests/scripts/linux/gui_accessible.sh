#!/usr/bin/env bash
# The program as a screen reader sees it: on a private session bus with the
# accessibility bus started, an AT-SPI client (gui_accessible.py, Debian's Python 3
# with pyatspi) reads the window's controls by role and name and presses
# "Vytvoř galerii (L->H)", after which the page is written.
#   gui_accessible.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../script_helpers.sh"
run_in_private_session "$0" "$@"

work=$(mktemp -d)
home=$(mktemp -d)
pid=
launcher=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
  rm -rf "$work" "$home"
}
trap cleanup EXIT
export HOME=$home

start_accessibility_bus

mkdir -p "$work/low" "$work/high"
echo x >"$work/low/DSC00001abc.jpg"
echo x >"$work/high/DSC00001abcXYZ.jpg"
cd "$work"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Fotoplet$' >/dev/null

# Debian's Python 3, for which python3-pyatspi is installed.
/usr/bin/python3 "$here/gui_accessible.py" || fail "the AT-SPI client failed"
# With the browser unchecked, the run tells the page's name in a message box.
page_written() { [ -f "$work/index.htm" ] && grep -q '</html>' "$work/index.htm"; }
wait_for page_written
grep -q '<a href="high/DSC00001abcXYZ.jpg">' "$work/index.htm" || fail "index.htm lacks the pair"
box_shown() { [ "$(xdotool search --onlyvisible --name '^Fotoplet$' | wc -l)" -ge 2 ]; }
wait_for box_shown
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "accessible: all steps passed"
