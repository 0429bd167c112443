#!/usr/bin/env bash
# The program as a native Wayland client, on a headless Weston and no X display: it
# starts, shows its window, writes a gallery when "Vytvoř galerii (L->H)" is pressed
# (through AT-SPI, the headless compositor having no keyboard) and ends with status 0
# when "Konec" is pressed. A stand-in xdg-open records what the program asks to open.
#   gui_wayland.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../script_helpers.sh"
run_in_private_session "$0" "$@"

work=$(mktemp -d)
runtime=$(mktemp -d)
tools=$(mktemp -d)
home=$(mktemp -d)
pid=
weston=
launcher=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$weston" ] && kill "$weston" 2>/dev/null
  [ -n "$launcher" ] && kill "$launcher" 2>/dev/null
  rm -rf "$work" "$runtime" "$tools" "$home"
}
trap cleanup EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$home XDG_SESSION_TYPE=wayland
unset DISPLAY QT_QPA_PLATFORM

record_what_is_opened "$tools"

weston --backend=headless-backend.so --socket=fotoplet-test --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston=$!
socket_ready() { [ -S "$runtime/fotoplet-test" ]; }
wait_for socket_ready
export WAYLAND_DISPLAY=fotoplet-test

start_accessibility_bus

mkdir -p "$work/pictures/low" "$work/pictures/high"
echo x >"$work/pictures/low/DSC00001abc.jpg"
echo x >"$work/pictures/high/DSC00001abcXYZ.jpg"
cd "$work/pictures"
WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/protocol" &
pid=$!
# A Wayland client with a toplevel window captioned "Fotoplet".
titled() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Fotoplet")' "$work/protocol"; }
WAIT_SECONDS=20 wait_for titled
sleep 1
kill -0 "$pid" || fail "the program ended on its own"

/usr/bin/python3 "$here/gui_accessible.py" --keep-browser --end || fail "the AT-SPI client failed"
wait "$pid" || fail "exit status $?"
pid=
grep -q '<a href="high/DSC00001abcXYZ.jpg">' "$work/pictures/index.htm" || fail "no gallery written"
[ "$(cat "$tools/opened")" = "$work/pictures|./index.htm" ] || fail "opened: $(cat "$tools/opened")"
[ -z "$(find "$home" -mindepth 1)" ] || fail "written into HOME: $(find "$home" -mindepth 1)"
echo "wayland: all steps passed"
