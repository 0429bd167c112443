#!/usr/bin/env bash
# windows_imports_check.sh against import tables given by a stand-in objdump: each
# case is one DLL's imports and whether the check must let them pass. The check
# must refuse a function Windows XP lacks whatever the DLL name's case, and let a
# function pass whose name only begins like a refused one.
#   windows_imports_check_test.sh
set -euo pipefail
tests=$(cd "$(dirname "$0")" && pwd)
source "$tests/../script_helpers.sh"
use_scratch_folder

# The stand-in prints one DLL's import table as objdump -p does, from $work/table.
cat >"$work/objdump" <<STANDIN
#!/bin/sh
cat "$work/table"
STANDIN
chmod +x "$work/objdump"

# dll | imported functions | pass or refuse
cases='KERNEL32.dll|GetTickCount CreateFileW Sleep|pass
KERNEL32.dll|GetTickCount GetTickCount64|refuse
kernel32.dll|AcquireSRWLockExclusive|refuse
KERNEL32.dll|FlsAlloc|refuse
USER32.dll|GetDpiForWindow|refuse
USER32.dll|GetSystemMetrics AdjustWindowRectEx|pass
USER32.dll|AdjustWindowRectExForDpi|refuse
msvcrt.dll|strerror_s|refuse
msvcrt.dll|_isatty _close strchr|pass
msvcrt.dll|_strnicmp_l|refuse
ADVAPI32.dll|RegGetValueW|refuse
ADVAPI32.dll|RegQueryValueExW|pass
SHELL32.dll|SHGetKnownFolderPath|refuse
comctl32.dll|SetWindowSubclass|refuse'

while IFS='|' read -r dll functions expected; do
  {
    printf '\tDLL Name: %s\n\tvma:  Hint/Ord Member-Name Bound-To\n' "$dll"
    hint=10
    for function in $functions; do
      printf '\t%x\t %4d  %s\n' $((0x65000 + hint)) "$hint" "$function"
      hint=$((hint + 1))
    done
    printf '\t80000030\t  <none> ordinal 4\n\n'
  } >"$work/table"
  if output=$(bash "$tests/windows_imports_check.sh" "$work/objdump" fake.exe 2>&1); then
    [ "$expected" = pass ] || fail "$dll: $functions passed: $output"
  else
    [ "$expected" = refuse ] || fail "$dll: $functions refused: $output"
    grep -q "imports functions that Windows XP lacks" <<<"$output" || fail "$output"
  fi
done <<<"$cases"

# A program whose imports the tool cannot read fails too.
: >"$work/table"
! bash "$tests/windows_imports_check.sh" "$work/objdump" fake.exe 2>/dev/null ||
  fail "a program without imports passed"
echo "imports check test: passed"
