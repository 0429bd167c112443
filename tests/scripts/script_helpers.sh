# Helpers for the tests that drive a program from outside; sourced, not run.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to WAIT_SECONDS (default 10) for a command to succeed.
wait_for() {
  for _ in $(seq $((${WAIT_SECONDS:-10} * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "timed out waiting for: $*"
}

# Makes a scratch folder, $work, removed when the script ends; a program whose
# process id the script keeps in $pid is ended first.
use_scratch_folder() {
  work=$(mktemp -d)
  pid=
  trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
}

# Runs the calling script (called with "$0" "$@") again inside a private D-Bus
# session, unless it runs in one already.
run_in_private_session() {
  if [ -z "${FOTOPLET_IN_SESSION:-}" ]; then
    FOTOPLET_IN_SESSION=1 exec dbus-run-session -- bash "$@"
  fi
}

# Starts at-spi2-core's accessibility bus in the session, its process id in
# $launcher for the script to end.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
}

# Puts a stand-in xdg-open first on PATH, from the folder $1: it notes what the
# program asks to open as a line "current folder|arguments" in $1/opened.
record_what_is_opened() {
  cat >"$1/xdg-open" <<STANDIN
#!/bin/sh
printf '%s|%s\n' "\$PWD" "\$*" >>"$1/opened"
STANDIN
  chmod +x "$1/xdg-open"
  export PATH="$1:$PATH"
}

# Under Wine (WINE_RUN, scripts/wine-run): the shell opens .htm pages with
# winebrowser, and winebrowser starts the first of its "Browsers" it finds. Here a
# stand-in that records each page it is given in $work/opened.
use_browser_stand_in() {
  local wine_run=$1
  cat >"$work/browser" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
STANDIN
  chmod +x "$work/browser"
  "$wine_run" reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null
  "$wine_run" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$work/browser" /f >/dev/null
}
