#!/usr/bin/env bash
# A Windows zip as made by scripts/package: it unpacks to one folder holding the
# program, the Czech read-me and the licence; the program is a GUI program of its
# architecture whose icon is the drawn one and whose version resource carries the
# project's version, and which, started from the unpacked folder under Wine, opens
# its window and writes a page.
#   windows_zip_check.sh BUILD_DIR OUT_DIR   (BUILD_DIR: build-package-win32 or -win64)
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
tests=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$tests/script_helpers.sh"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
objdump=$(cache CMAKE_OBJDUMP)
case "$objdump" in
  *i686*) bits=32 format=pei-i386 ;;
  *x86_64*) bits=64 format=pei-x86-64 ;;
  *) fail "$build is no Windows build" ;;
esac
name=fotoplet-$version-win$bits
zip=$out/$name.zip
[ -f "$zip" ] || fail "$zip is missing"

files=$(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort)
[ "$files" = "$name/CTIMNE.txt
$name/LICENSE.txt
$name/fotoplet.exe" ] || fail "$zip holds: $files"
unzip -q "$zip" -d "$work"
folder=$work/$name
program=$folder/fotoplet.exe

bash "$tests/windows/windows_program_check.sh" "$objdump" "$program" "$format"

# The version resource: numbers and texts, the icon: the drawn .ico's images.
resources=$(perl "$tests/windows/pe_resources.pl" "$program")
grep -qx "fixed $version.0 $version.0 1" <<<"$resources" ||
  fail "the fixed version is not $version: $(grep '^fixed' <<<"$resources")"
for text in "FileVersion=$version" "ProductVersion=$version" ProductName=Fotoplet \
  OriginalFilename=fotoplet.exe; do
  grep -qxF "string $text" <<<"$resources" || fail "the version resource lacks $text"
done
icons=$(grep '^icon' <<<"$resources")
[ "$(cut -d' ' -f2 <<<"$icons" | xargs)" = "16x16 32x32 48x48 256x256" ] ||
  fail "the icon's images are: $icons"
[ "$icons" = "$(perl "$tests/windows/pe_resources.pl" --ico "$build/src/hlavni/win32/fotoplet.ico")" ] ||
  fail "the program's icon is not the drawn fotoplet.ico"

# The texts: Windows line breaks; the read-me UTF-8 with a byte order mark.
readme=$folder/CTIMNE.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | xargs)" = "ef bb bf" ] || fail "CTIMNE.txt has no BOM"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null || fail "CTIMNE.txt is not UTF-8"
for text in "$folder/LICENSE.txt" "$readme"; do
  ! grep -q $'[^\r]$' "$text" && ! grep -q '^$' "$text" || fail "$text has lines not ending in CR LF"
done
head -n 1 "$readme" | grep -q "Fotoplet $version"$'\r$' || fail "CTIMNE.txt does not name version $version"
for text in fotoplet.exe 'Nic se neinstaluje' 'Windows XP SP3' 'Vytvoř galerii (L->H)' 'Vytvoř galerii (H->L)'; do
  grep -qF "$text" "$readme" || fail "CTIMNE.txt lacks '$text'"
done
tr -d '\r' <"$folder/LICENSE.txt" | cmp -s - "$tests/../../LICENSE" || fail "LICENSE.txt is not the licence"

# The 32-bit program runs under qemu as in its tests (emulated.sh).
run=()
[ "$bits" = 64 ] || run=(bash "$tests/windows/emulated.sh")
WINEPREFIX=$build/wine-gui "${run[@]}" xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$tests/windows/win32_smoke.sh" "$program" || fail "the unpacked program did not run under Wine"
echo "Windows zip check ($name.zip): passed"
