#!/usr/bin/env bash
# Runs one try of a test of the 32-bit Windows program. Wine runs it in its 32-bit
# loader, which this machine runs under qemu (scripts/install-deps test registers
# i386 programs with the kernel's binfmt_misc). The try has a time limit; a failed
# try is said in the test's output and noted in FOTOPLET_RERUNS, and a failed test
# is run once more (by CTest, the win32 test preset's repeat, or by make
# test-installer-win32), which make lists after the tests. A failed try ends only
# what it started (timeout ends its own process group): the prefix's wineserver,
# which other tests share, runs on.
#   emulated.sh COMMAND [ARGUMENT...]
#   FOTOPLET_TEST_LIMIT  seconds the try may take (default 180)
#   FOTOPLET_TEST_NAME   the test's name, for the notes (default: the command's)
#   FOTOPLET_RERUNS      the file a failed try and its rerun are noted in (none: not noted)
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

what=${FOTOPLET_TEST_NAME:-${*##*/}}
what=${what:0:200}
notes=${FOTOPLET_RERUNS:-/dev/null}
# Whether this test failed before in this run: then this try is its rerun.
rerun=
grep -qF -- "$what: failed (" "$notes" 2>/dev/null && rerun=1

timeout --kill-after=10 "$limit" "$@"
status=$?
if [ "$status" -eq 0 ]; then
  if [ -n "$rerun" ]; then
    echo "emulated: $what passed when rerun" >&2
    echo "$(date +%T) $what: passed when rerun" >>"$notes"
  fi
  exit 0
fi
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "emulated: $what did not end within the limit of $limit s" >&2
fi
if [ -n "$rerun" ]; then
  echo "emulated: $what failed again under emulation (exit $status)" >&2
  echo "$(date +%T) $what: failed again (exit $status)" >>"$notes"
else
  echo "emulated: $what failed under emulation (exit $status); it is run once more" >&2
  echo "$(date +%T) $what: failed (exit $status), rerun" >>"$notes"
fi
exit "$status"
