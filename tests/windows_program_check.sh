#!/usr/bin/env bash
# fotoplet.exe as its users get it: a GUI program of the expected format (pei-i386
# for 32-bit Windows, pei-x86-64 for 64-bit) that needs no DLL beyond those every
# Windows has, so that no MinGW runtime has to be shipped beside it.
#   windows_program_check.sh OBJDUMP PROGRAM.exe FORMAT
set -euo pipefail
objdump=$1
program=$2
format=$3
system_dlls=" advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll shell32.dll user32.dll "

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

headers=$("$objdump" -p "$program")
grep -q "file format $format\$" <<<"$headers" ||
  fail "$program is not $format: $(grep 'file format' <<<"$headers")"
grep -q $'^Subsystem\t.*(Windows GUI)$' <<<"$headers" || fail "$program is not a GUI program"
dlls=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort)
[ -n "$dlls" ] || fail "$program imports no DLL at all"
for dll in $dlls; do
  [[ "$system_dlls" == *" $dll "* ]] || fail "$program needs $dll, which Windows lacks"
done
echo "$program: $format, Windows GUI, needs only" $dlls
