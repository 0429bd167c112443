#!/usr/bin/env bash
# The Windows installer made by scripts/package, under Wine on a display (Xvfb), in
# a Wine prefix of its own that it makes afresh: a 64-bit Windows (win64), whose
# program must be the 64-bit one, or a 32-bit Windows (win32, all of it under qemu
# here), whose program must be the 32-bit one.
# - A silent install (/S) puts exactly the program of the zip of that architecture,
#   its read-me, licence and uninstaller in the user's programs folder, the Start
#   menu's shortcut, and the keys of the folder verb (in the language of the locale)
#   and of the uninstall entry, under HKCU only; the folders' default verb stays.
# - Installed again over itself, it changes nothing.
# - On the 64-bit Windows only (see below): while the installed Fotoplet runs the
#   installer stops, touching nothing, and says so with its exit code; the verb's
#   command line, on a folder whose name has a space and Czech letters, opens the
#   window there, and Alt+L writes the page there.
# - A silent uninstall leaves the files and the registry as they were before the
#   install, once Windows has started again (which deletes the uninstaller's copy of
#   itself in the temporary folder, as on Windows).
# On the 32-bit Windows every Windows process, Wine's own explorer.exe among them,
# runs under qemu, and there it crashes before it draws a window (unhandled traps in
# its signal handling): so that Windows runs with no display, and the installed
# program's window is not opened there. What is only 32-bit is still checked: the
# installer's choice of the 32-bit program, which a 32-bit Windows gets, and the
# install, upgrade and uninstall there. The 32-bit program's window, started with a
# folder, is checked in a 64-bit Windows by tests/scripts/windows/win32_smoke.sh.
#   windows_installer_check.sh OUT_DIR win64|win32
#   WINEPREFIX       the prefix to make and use (removed first)
#   FOTOPLET_LOCALE  cs_CZ.UTF-8 or en_US.UTF-8 (see scripts/wine-run)
set -euo pipefail
out=$(cd "$1" && pwd)
arch=$2
tests=$(cd "$(dirname "$0")/.." && pwd)
wine_run=$tests/../../scripts/wine-run
export FOTOPLET_WINEARCH=$arch
locale=${FOTOPLET_LOCALE:-cs_CZ.UTF-8}

source "$tests/script_helpers.sh"
use_scratch_folder
WAIT_SECONDS=60  # Wine starts slowly, the more so under qemu
[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX names no prefix"
prefix=$WINEPREFIX
[ "$arch" = win64 ] || unset DISPLAY

installer=$(ls "$out"/fotoplet-*-setup.exe)
version=${installer##*/fotoplet-}
version=${version%-setup.exe}
zip=$out/fotoplet-$version-$arch.zip
unzip -q "$zip" -d "$work/zip"
expected=$work/zip/fotoplet-$version-$arch

# Waits until every Windows process of the prefix has ended and the registry is saved.
settle() { /usr/lib/wine/wineserver -w 2>/dev/null || wineserver -w; }
# The prefix's files, and its registry without the times Wine notes in it.
files() { (cd "$prefix/drive_c" && find . | LC_ALL=C sort); }
# (Wine's own notes aside: the time its start noted for each driver, and the host's
# fonts, which it lists as programs first use them.)
registry() {
  sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' -e '/^"DriverDateData"=/d' \
    -e '/^"[^"]*"="Z:\\\\usr\\\\share\\\\fonts\\\\/d' \
    "$prefix/system.reg" "$prefix/user.reg"
}
keys() { grep -h '^\[' "$prefix/user.reg" "$prefix/system.reg" | sed 's/\] [0-9]*$/]/' | LC_ALL=C sort; }
# A key's values as `reg export` writes them, in UTF-8 (nothing for a missing key).
export_key() {
  rm -f "$work/key.reg"
  "$wine_run" reg export "$1" 'Z:'"${work//\//\\}"'\key.reg' /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r' | sed '1s/^\xef\xbb\xbf//'
}

# The prefix is this check's alone: the Wine processes an earlier try left running
# in it end first (by the prefix in their environment: under qemu they may outlive
# their wineserver, which wineserver -k then cannot reach).
for proc in /proc/[0-9]*; do
  case "$(tr '\0' ' ' 2>/dev/null <"$proc/cmdline")" in
    /usr/bin/qemu-i386* | /usr/lib/wine/*) ;;
    *) continue ;;
  esac
  tr '\0' '\n' 2>/dev/null <"$proc/environ" | grep -qxF "WINEPREFIX=$prefix" &&
    kill -9 "${proc#/proc/}" 2>/dev/null || true
done
rm -rf "$prefix" "$prefix.lock"
# No debugger for a program that crashes while the prefix is made (under qemu some
# do): it would wait, and keep the prefix from settling. In the 32-bit Windows,
# where programs crash now and then under qemu, none at all.
WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d" "$wine_run" cmd /c exit
[ "$arch" = win64 ] || export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
use_browser_stand_in "$wine_run"
# Windows always has the user's own classes key (UsrClass.dat); a fresh prefix not.
"$wine_run" reg add 'HKCU\Software\Classes' /f >/dev/null
settle
files >"$work/files-before"
registry >"$work/registry-before"
keys >"$work/keys-before"
# The default value of the folders' "shell" keys names their default verb.
folder_defaults() {
  for class in Directory Folder; do
    echo "$class: $(export_key "HKCR\\$class\\shell" | awk '/^\[/ && ++keys > 1 { exit } /^@=/')"
  done
}
folder_default=$(folder_defaults)

"$wine_run" "$installer" /S || fail "the silent install ended with $?"
settle

user=$("$wine_run" cmd /c 'echo %USERNAME%' | tr -d '\r')
home="C:\\users\\$user"
instdir="$home\\AppData\\Local\\Programs\\Fotoplet"
unix_instdir=$prefix/drive_c/users/$user/AppData/Local/Programs/Fotoplet
installed=$(cd "$unix_instdir" && ls | LC_ALL=C sort | xargs)
[ "$installed" = "CTIMNE.txt LICENSE.txt fotoplet.exe uninstall.exe" ] ||
  fail "the programs folder holds: $installed"
for file in fotoplet.exe CTIMNE.txt LICENSE.txt; do
  cmp -s "$unix_instdir/$file" "$expected/$file" || fail "the installed $file is not the $arch zip's"
done
shortcut="$prefix/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Fotoplet.lnk"
[ -f "$shortcut" ] || fail "the Start menu has no Fotoplet.lnk"
strings -a -el "$shortcut" | grep -qxF "$instdir\\fotoplet.exe" ||
  strings -a "$shortcut" | grep -qxF "$instdir\\fotoplet.exe" ||
  fail "Fotoplet.lnk does not start $instdir\\fotoplet.exe: $(strings -a -el "$shortcut")"

# The keys: only those of the verb and the uninstall entry (and the keys above
# them that a fresh Windows lacks), all under HKCU.
new_keys=$(LC_ALL=C comm -13 "$work/keys-before" <(keys))
unexpected=$(grep -v -x -e '\[Software\\\\Classes\\\\Directory\(\\\\Background\)\?\(\\\\shell\(\\\\Fotoplet\(\\\\command\)\?\)\?\)\?\]' \
  -e '\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\(\\\\Fotoplet\)\?\]' <<<"$new_keys") || true
[ -z "$unexpected" ] || fail "the install made these keys too: $unexpected"
removed=$(LC_ALL=C comm -23 "$work/keys-before" <(keys))
[ -z "$removed" ] || fail "the install removed keys: $removed"
grep -qF '[Software\\Classes\\Directory\\shell\\Fotoplet\\command]' <<<"$new_keys" ||
  fail "the install made no verb in HKCU: $new_keys"
[ "$(folder_defaults)" = "$folder_default" ] || fail "the folders' default verb changed: $(folder_defaults)"
default=$(awk '/^\[/ { key = $1 } key == "[Software\\\\Classes\\\\Directory\\\\shell]" && /^@=/' \
  "$prefix/user.reg")
[ -z "$default" ] || fail "the install set the folders' default verb: $default"

case "$locale" in
  cs_*) verb="Otevřít ve Fotopletu" ;;
  *) verb="Open in Fotoplet" ;;
esac
exe_value=$(sed 's/\\/\\\\/g' <<<"$instdir\\fotoplet.exe")
for shell_key in 'Directory\shell' 'Directory\Background\shell'; do
  argument='%1'
  [ "$shell_key" = 'Directory\shell' ] || argument='%V'
  values=$(export_key "HKCU\\Software\\Classes\\$shell_key\\Fotoplet")
  for line in "@=\"$verb\"" "\"Icon\"=\"$exe_value,0\"" "@=\"\\\"$exe_value\\\" \\\"$argument\\\"\""; do
    grep -qxF "$line" <<<"$values" || fail "$shell_key\\Fotoplet lacks $line: $values"
  done
done
entry=$(export_key 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Fotoplet')
uninstaller=$(sed 's/\\/\\\\/g' <<<"$instdir\\uninstall.exe")
for line in '"DisplayName"="Fotoplet"' "\"DisplayVersion\"=\"$version\"" '"Publisher"="the Fotoplet authors"' \
  "\"DisplayIcon\"=\"$exe_value,0\"" "\"UninstallString\"=\"\\\"$uninstaller\\\"\"" \
  "\"QuietUninstallString\"=\"\\\"$uninstaller\\\" /S\"" '"NoModify"=dword:00000001'; do
  grep -qxF "$line" <<<"$entry" || fail "the uninstall entry lacks $line: $entry"
done
size=$(sed -n 's/^"EstimatedSize"=dword://p' <<<"$entry")
kb=$(du -sk --apparent-size "$unix_instdir" | cut -f1)
[ -n "$size" ] && [ $((16#$size)) -ge $((kb - 8)) ] && [ $((16#$size)) -le $((kb + 8)) ] ||
  fail "the uninstall entry's size $size is not the folder's ${kb} kB"

# Installed again over itself: the same files and keys.
files >"$work/files-installed"
"$wine_run" "$installer" /S || fail "installing over the installed version ended with $?"
settle
diff "$work/files-installed" <(files) >&2 || fail "installing again changed the files"
[ "$(export_key 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Fotoplet')" = "$entry" ] ||
  fail "installing again changed the uninstall entry"

# The folder verb's command line, as Explorer runs it: the program with the folder.
# (With the 64-bit program's, the 32-bit program's command is the same.)
command=$(export_key 'HKCU\Software\Classes\Directory\shell\Fotoplet\command' | sed -n 's/^@="\(.*\)"$/\1/p' |
  sed 's/\\\(.\)/\1/g')
[ "$command" = "\"$instdir\\fotoplet.exe\" \"%1\"" ] || fail "the verb's command is: $command"
if [ "$arch" = win64 ]; then
  trip="Dovolená 2024 Čáp"
  mkdir -p "$work/$trip/low" "$work/$trip/high"
  echo x >"$work/$trip/low/DSC00003ccc.jpg"
  echo x >"$work/$trip/high/DSC00003cccXL.jpg"
  cd "$work"
  pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
  is_pixel() { [ "$(pixel "$1" "$2")" = "#$3" ]; }
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  "$wine_run" explorer /desktop=fotoplet-installed,800x600 "$instdir\\fotoplet.exe" "Z:${work//\//\\}\\$trip" &
  pid=$!
  wait_for is_pixel 400 300 004080

  # While it runs, the installer stops before it writes anything.
  before=$(md5sum "$unix_instdir"/* | xargs)
  if "$wine_run" "$installer" /S; then
    fail "the installer ran through while the installed Fotoplet ran"
  fi
  [ "$(md5sum "$unix_instdir"/* | xargs)" = "$before" ] ||
    fail "the installer changed files while the installed Fotoplet ran"

  xdotool mousemove 400 300
  xdotool key alt+l
  # The page is written whole, then handed to the browser (by its address).
  wait_for grep -qsx "file://$work/Dovolen%C3%A1%202024%20%C4%8C%C3%A1p/index.htm" "$work/opened"
  grep -q '<a href="high/DSC00003cccXL.jpg"> <img src="low/DSC00003ccc.jpg"' "$work/$trip/index.htm" ||
    fail "the folder's index.htm lacks its pair: $(cat "$work/$trip/index.htm")"
  xdotool mousemove 662 118 click 1
  wait_for ended
  pid=
  settle
fi

# The uninstall entry's own command, then a restart of Windows.
quiet=$(sed -n 's/^"QuietUninstallString"="\(.*\)"$/\1/p' <<<"$entry" | sed 's/\\\(.\)/\1/g')
eval "quiet_words=($(sed 's/\\/\\\\/g' <<<"$quiet"))"
"$wine_run" "${quiet_words[@]}" || fail "the silent uninstall ended with $?"
settle
"$wine_run" wineboot --restart
settle
diff "$work/files-before" <(files) >&2 || fail "the uninstall left the files above changed"
diff "$work/registry-before" <(registry) >&2 || fail "the uninstall left the registry above changed"
echo "Windows installer check ($arch, $locale): passed"
