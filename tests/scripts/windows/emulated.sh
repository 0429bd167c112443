#!/usr/bin/env bash
# Runs one test of the 32-bit Windows program. Wine runs it in its 32-bit loader,
# which this machine runs under qemu (scripts/install-deps test registers i386
# programs with the kernel's binfmt_misc): each try has a time limit, and a test
# that fails under emulation is run once more. The rerun is said in the test's
# output and noted in FOTOPLET_RERUNS, which make test prints after the tests; a
# second failure fails the test.
#   emulated.sh COMMAND [ARGUMENT...]
#   FOTOPLET_TEST_LIMIT  seconds a try may take (default 180)
#   FOTOPLET_RERUNS      the file a rerun is noted in (none: not noted)
#   WINEPREFIX           the test's Wine prefix: what a failed try leaves running in
#                        it is ended
# Where the kernel has no binfmt_misc at all, nothing can run a 32-bit program: the
# test is skipped (exit 77) with a line saying why.
set -uo pipefail
limit=${FOTOPLET_TEST_LIMIT:-180}
binfmt=/proc/sys/fs/binfmt_misc

if ! grep -qw binfmt_misc /proc/filesystems; then
  echo "SKIPPED: this kernel has no binfmt_misc, so no 32-bit program can run on it"
  exit 77
fi
if ! grep -qsx enabled "$binfmt/qemu-i386"; then
  echo "FAIL: 32-bit programs are not set up to run under qemu (binfmt_misc has no" \
    "enabled qemu-i386 entry): run scripts/install-deps test as root" >&2
  exit 1
fi

what="${*##*/}"
what="${what:0:200}${FOTOPLET_LOCALE:+ in $FOTOPLET_LOCALE}"
try() {
  timeout --kill-after=10 "$limit" "$@"
  local status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "emulated: $what did not end within the limit of $limit s" >&2
  fi
  if [ "$status" -ne 0 ] && [ -n "${WINEPREFIX:-}" ]; then
    /usr/lib/wine/wineserver -k 2>/dev/null || true
  fi
  return "$status"
}

try "$@" && exit 0
status=$?
echo "emulated: $what failed under emulation (exit $status); running it once more" >&2
[ -z "${FOTOPLET_RERUNS:-}" ] ||
  echo "$(date +%T) $what: failed (exit $status), rerun" >>"$FOTOPLET_RERUNS"
try "$@" && {
  echo "emulated: $what passed when rerun" >&2
  [ -z "${FOTOPLET_RERUNS:-}" ] || echo "$(date +%T) $what: passed when rerun" >>"$FOTOPLET_RERUNS"
  exit 0
}
status=$?
[ -z "${FOTOPLET_RERUNS:-}" ] || echo "$(date +%T) $what: failed again (exit $status)" >>"$FOTOPLET_RERUNS"
exit "$status"
