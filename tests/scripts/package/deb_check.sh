#!/usr/bin/env bash
# The Debian package as made by scripts/package: its control fields, lintian's
# verdict (no error, no warning), the installed layout inside it, and the program
# from the unpacked package on a private X server: its window, and both runs end
# to end. Nothing is installed into this machine's system.
#   deb_check.sh BUILD_DIR OUT_DIR    (BUILD_DIR: the Linux build it was made from)
set -euo pipefail
build=$1
out=$2

source "$(dirname "$0")/../script_helpers.sh"
use_scratch_folder

# Under Xvfb (the script runs itself there): the program from the unpacked root opens
# its window, titled Fotoplet, whose class is the desktop entry's StartupWMClass.
if [ "${1:-}" = --window ]; then
  root=$2
  class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/fotoplet.desktop")
  cd "$work"
  "$root/usr/bin/fotoplet" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --class "^$class\$" | head -n 1) ||
    fail "no window of the class '$class'"
  [ "$(xdotool getwindowname "$window")" = Fotoplet ] || fail "the window is not titled Fotoplet"
  # xdotool matches without regard to letter case; the desktops compare exactly.
  wm_class=$(xprop -id "$window" WM_CLASS)
  [[ "$wm_class" == *", \"$class\"" ]] || fail "the window's $wm_class is not '$class'"
  exit 0
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$out/fotoplet_${version}_amd64.deb
[ -f "$deb" ] || fail "$deb is missing"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=fotoplet "Version=$version" Architecture=amd64 Section=graphics \
  Priority=optional; do
  [ "$(field "${expected%%=*}")" = "${expected#*=}" ] ||
    fail "${expected%%=*} is '$(field "${expected%%=*}")', not '${expected#*=}'"
done
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Homepage)" ] || fail "no Homepage"
# The description as the source has it: the summary, then the long text line by line,
# each after a space, an empty line as " ." (quotes and all).
source_dir=$(cd "$(dirname "$0")/../../.." && pwd)
summary=$(sed -n 's/^set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "\(.*\)")$/\1/p' \
  "$source_dir/packaging/CMakeLists.txt")
[ -n "$summary" ] || fail "no summary found in packaging/CMakeLists.txt"
expected=$(echo "$summary"
  sed -e 's/^$/./' -e 's/^/ /' "$source_dir/packaging/description.txt")
description=$(field Description)
[ "$description" = "$expected" ] || fail "the description is not the source's:
$(diff <(echo "$expected") <(echo "$description"))"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "the description has no long part: $description"

# lintian: infos are shown, errors and warnings fail.
report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$report" ] || printf 'lintian:\n%s\n' "$report"
! grep -q '^[EW]:' <<<"$report" || fail "lintian reports errors or warnings"

# The package holds the installed layout: the same files with the same content,
# owned by root; Debian's own additions are the copyright file and the change
# log, and the manual pages (English and Czech) are compressed.
root=$work/deb
dpkg-deb -x "$deb" "$root"
DESTDIR=$work/install cmake --install "$build" --prefix /usr >/dev/null
installed=$(cd "$work/install" && find . -type f -printf '%P\n' | LC_ALL=C sort)
expected=$( (sed 's|^usr/share/man/\(cs/\)\?man1/fotoplet.1$|&.gz|' <<<"$installed"
  echo usr/share/doc/fotoplet/copyright
  echo usr/share/doc/fotoplet/changelog.gz) | LC_ALL=C sort)
packed=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$packed" = "$expected" ] || fail "the package's files differ from the installed ones:
$(diff <(echo "$expected") <(echo "$packed"))"
while read -r file; do
  case "$file" in
    usr/bin/fotoplet) ;;  # stripped in the package
    usr/share/man/man1/fotoplet.1 | usr/share/man/cs/man1/fotoplet.1)
      zcat "$root/$file.gz" | cmp -s - "$work/install/$file" || fail "$file differs" ;;
    *) cmp -s "$root/$file" "$work/install/$file" || fail "$file differs" ;;
  esac
done <<<"$installed"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files owned by $owners"
grep -q "^Copyright [0-9]\{4\} the Fotoplet authors$" "$root/usr/share/doc/fotoplet/copyright" ||
  fail "the copyright file has no notice"
grep -q 'Permission is hereby granted' "$root/usr/share/doc/fotoplet/copyright" ||
  fail "the copyright file lacks the licence"
zcat "$root/usr/share/doc/fotoplet/changelog.gz" | head -n 1 |
  grep -qF "fotoplet ($version) " || fail "the change log does not begin with version $version"

# Depends names xdg-utils and the package of every library the program links to.
depends=$(field Depends)
[[ ", $depends," == *", xdg-utils,"* ]] || fail "Depends lacks xdg-utils: $depends"
# Qt's platforms: X11, and Wayland natively; Qt's own texts in the user's language;
# fonts with the letters of every script.
for platform in qt6-qpa-plugins qt6-wayland qt6-translations-l10n; do
  [[ ", $depends," == *", $platform,"* ]] || fail "Depends lacks $platform: $depends"
done
recommends=$(field Recommends)
for font in fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji; do
  [[ ", $recommends," == *", $font,"* ]] || fail "Recommends lacks $font: $recommends"
done
program=$root/usr/bin/fotoplet
needed=$(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}')
[ -n "$needed" ] || fail "the program links to no library"
for library in $needed; do
  path=$(ldd "$program" | awk -v lib="$library" '$1 == lib {print $3}')
  [ -n "$path" ] || fail "$library is not found"
  owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") ||
    fail "no package holds $path"
  package=${owner%%:*}
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package, which holds $library: $depends"
done

# The program from the package: its window, then both runs end to end (on a server
# that does not reset when a client leaves, as the end-to-end test needs).
xvfb=(xvfb-run -a -s "-screen 0 1024x768x24 -noreset")
"${xvfb[@]}" bash "$0" --window "$root" || fail "the program from the package opened no window"
"${xvfb[@]}" bash "$(dirname "$0")/../linux/gui_end_to_end.sh" "$program" ||
  fail "the program from the package failed its end-to-end test"
echo "deb check: passed"
