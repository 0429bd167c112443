#!/usr/bin/env bash
# Installing Fotoplet changes which program opens folders on no desktop, also on one
# that sets no default for them (no mimeapps.list anywhere): in a data folder that
# holds the installed files and file managers' desktop entries whose names sort after
# fotoplet.desktop, xdg-mime (as each desktop asks it) and GLib name a file manager
# as the default for folders, and `gio open` on a folder starts the file manager, not
# Fotoplet. The entries that offer Fotoplet for folders in the file managers' own
# menus are installed, and each starts it with the folder.
#   folder_default_check.sh BUILD_DIR
set -euo pipefail
build=$1

source "$(dirname "$0")/../script_helpers.sh"
use_scratch_folder

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share

# Nothing in the program's desktop entry claims folders (or any type), and nothing
# installed names a default.
! grep -q '^MimeType=' "$share/applications/fotoplet.desktop" ||
  fail "the desktop entry declares $(grep '^MimeType=' "$share/applications/fotoplet.desktop")"
! find "$root" -name mimeapps.list -o -name defaults.list -o -name '*-mimeapps.list' | grep -q . ||
  fail "a default application list is installed"

# File managers as a desktop installs them, each with a stand-in program that
# records its name and arguments; "fotoplet" on PATH records too.
bin=$work/bin
record=$work/started
mkdir -p "$bin" "$work/data/applications" "$work/config" "$work/home"
for program in nautilus pcmanfm thunar fotoplet; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$program" "$record" >"$bin/$program"
  chmod +x "$bin/$program"
done
managers="org.gnome.Nautilus.desktop pcmanfm.desktop thunar.desktop"
for entry in $managers; do
  program=$(tr 'A-Z' 'a-z' <<<"${entry%.desktop}")
  program=${program##*.}
  printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%U\nMimeType=inode/directory;\n' \
    "$program" "$bin/$program" >"$work/data/applications/$entry"
done
cp -r "$share/." "$work/data/"
update-desktop-database "$work/data/applications"
# The file managers were listed in the cache; Fotoplet is in none of its lines.
grep -q '^inode/directory=.*thunar.desktop' "$work/data/applications/mimeinfo.cache" ||
  fail "the desktop database lists no file manager: $(cat "$work/data/applications/mimeinfo.cache")"
! grep -q 'fotoplet' "$work/data/applications/mimeinfo.cache" ||
  fail "the desktop database lists Fotoplet: $(grep fotoplet "$work/data/applications/mimeinfo.cache")"

# Runs a command as on a desktop without a defaults list: only this data folder, an
# empty home and configuration; DESKTOP names the desktop ("" for none).
on_desktop() {
  local desktop=$1
  shift
  env -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID -u MATE_DESKTOP_SESSION_ID \
    -u XDG_SESSION_DESKTOP -u DBUS_SESSION_BUS_ADDRESS -u BROWSER -u DISPLAY -u WAYLAND_DISPLAY \
    XDG_CURRENT_DESKTOP="$desktop" HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    XDG_DATA_DIRS="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" \
    PATH="$bin:$PATH" LC_ALL=C.UTF-8 GIO_USE_VFS=local "$@"
}
is_a_file_manager() { [[ " $managers " == *" $1 "* ]]; }

# xdg-mime as a plain window manager, GNOME, Cinnamon, Xfce, MATE and LXDE ask it.
for desktop in "" GNOME X-Cinnamon XFCE MATE LXDE; do
  default=$(on_desktop "$desktop" xdg-mime query default inode/directory 2>&1) || true
  is_a_file_manager "$default" ||
    fail "xdg-mime on the desktop '$desktop': the default for folders is '$default'"
done

# GLib's default, and what `gio open` starts for a folder.
said=$(on_desktop "" gio mime inode/directory 2>&1) || fail "gio mime: $said"
default=$(sed -n 's/^Default application for .inode\/directory.: //p' <<<"$said")
is_a_file_manager "$default" || fail "gio mime: the default for folders is '$default': $said"
mkdir "$work/Dovolená 2024"
on_desktop "" gio open "$work/Dovolená 2024" || fail "gio open failed"
wait_for test -s "$record"
started=$(cat "$record")
[[ " nautilus pcmanfm thunar " == *" ${started%% *} "* && "$started" == *2024 ]] ||
  fail "gio open started, for a folder: $started"

# Offered for folders in the file managers' own menus, each entry starting the program
# with the chosen folder:
# Dolphin: a service menu for inode/directory.
menu=$share/kio/servicemenus/fotoplet.desktop
for line in 'Type=Service' 'MimeType=inode/directory;' 'Actions=openInFotoplet;' \
  '[Desktop Action openInFotoplet]' 'Exec=fotoplet %f' 'Name=Open in Fotoplet'; do
  grep -qxF "$line" "$menu" || fail "Dolphin's service menu lacks $line"
done
# Nemo: an action on one selected folder.
action=$share/nemo/actions/fotoplet.nemo_action
for line in '[Nemo Action]' 'Selection=s' 'Extensions=dir;' 'Exec=fotoplet %F' 'Quote=double' \
  'Name=Open in Fotoplet'; do
  grep -qxF "$line" "$action" || fail "Nemo's action lacks $line"
done
# Caja and PCManFM: a FileManager-Actions action whose profile takes one folder.
action=$share/file-manager/actions/fotoplet.desktop
profile=$(sed -n 's/^Profiles=\([^;]*\);$/\1/p' "$action")
[ -n "$profile" ] || fail "the file-manager action names no profile"
for line in 'Type=Action' 'Name=Open in Fotoplet' "[X-Action-Profile $profile]" \
  'MimeTypes=inode/directory;' 'Exec=fotoplet %f' 'SelectionCount==1'; do
  grep -qxF "$line" "$action" || fail "the file-manager action lacks $line"
done
echo "folder default check: passed"
