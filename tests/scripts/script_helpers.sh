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
