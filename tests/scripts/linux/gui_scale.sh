#!/usr/bin/env bash
# The window's size at the scales a screen asks for: Xft.dpi in the display's
# resources or FOTOPLET_SCALE, each on its own Xvfb of the size given; a window that
# would not fit the screen is made smaller until its expanded layout fits, caption
# included. Each row: screen, how the scale is set, collapsed and expanded client size.
#   gui_scale.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../script_helpers.sh"

if [ "${1:-}" = --on-screen ]; then
  program=$2 setting=$3 collapsed=$4 expanded=$5
  use_scratch_folder
  cd "$work"
  display_up() { xdpyinfo >/dev/null 2>&1; }
  wait_for display_up
  case "$setting" in
    Xft.dpi=*)
      xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${setting#Xft.dpi=}"
      "$program" &
      ;;
    *) env "$setting" "$program" & ;;
  esac
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Fotoplet$' | head -n 1)
  xdotool windowfocus --sync "$window"
  size() { xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$'; }
  size_is() { [ "$(size)" = "$1" ]; }
  wait_for size_is "$collapsed"
  xdotool key alt+h
  wait_for size_is "$expanded"
  xdotool key alt+k
  wait "$pid" || fail "exit status $?"
  pid=
  exit 0
fi

while read -r screen setting collapsed expanded; do
  # -noreset: the server keeps the resources set on its root window when a client
  # leaves, and takes connections throughout.
  xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" bash "$0" --on-screen "$program" "$setting" \
    "$collapsed" "$expanded" || fail "$setting on $screen: not $collapsed, then $expanded"
  echo "$setting on $screen: $collapsed, then $expanded"
done <<'ROWS'
1024x768 FOTOPLET_SCALE=1 466x298 466x398
1024x768 Xft.dpi=144 699x447 699x597
1920x1200 FOTOPLET_SCALE=2 932x596 932x796
1920x1200 Xft.dpi=192 932x596 932x796
1024x768 FOTOPLET_SCALE=2 840x537 840x717
1024x768 Xft.dpi=288 840x537 840x717
ROWS
echo "scale: all rows passed"
