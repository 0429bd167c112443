#!/usr/bin/env bash
# fotoplet.exe as its users get it: a GUI program of the expected format (pei-i386
# for 32-bit Windows, pei-x86-64 for 64-bit) that needs no DLL beyond those every
# Windows has, so that no MinGW runtime has to be shipped beside it, and whose
# manifest declares it aware of each screen's DPI (per monitor, v2 where Windows
# has it; system-wide before Windows 8.1) without asking for the themed controls.
#   windows_program_check.sh OBJDUMP PROGRAM.exe FORMAT
set -euo pipefail
objdump=$1
program=$2
format=$3
tests=$(cd "$(dirname "$0")" && pwd)
system_dlls=" advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll user32.dll "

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

# The manifest: the project's own, stored whole as the one a program's start reads.
source=$tests/../../../src/hlavni/win32/fotoplet.manifest
perl "$tests/pe_resources.pl" --manifest "$program" | cmp -s - "$source" ||
  fail "$program does not hold fotoplet.manifest as its manifest (type 24, id 1)"
declares() { tr -d '\n' <"$source" | grep -q "$1"; }
declares '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>' ||
  fail "the manifest does not ask for per-monitor (v2) DPI awareness"
declares '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' ||
  fail "the manifest does not ask older Windows for DPI awareness"
! declares 'Common-Controls' || fail "the manifest asks for the themed common controls"

echo "$program: $format, Windows GUI, needs only" $dlls "; aware of each screen's DPI"
