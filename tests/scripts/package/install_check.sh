#!/usr/bin/env bash
# `cmake --install` of a Linux build into a temporary root: every file in its
# place under the prefix, the desktop entry and the AppStream metadata valid, the
# manual page rendered without warnings, the icons the drawing of the Windows
# icon at each size.
#   install_check.sh BUILD_DIR VERSION SOURCE_DIR
set -euo pipefail
build=$1
version=$2
source=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../script_helpers.sh"

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

# Exactly these files.
expected="bin/fotoplet
share/applications/fotoplet.desktop
share/doc/fotoplet/LICENSE
share/doc/fotoplet/README.md
share/file-manager/actions/fotoplet.desktop
share/icons/hicolor/128x128/apps/fotoplet.png
share/icons/hicolor/256x256/apps/fotoplet.png
share/icons/hicolor/32x32/apps/fotoplet.png
share/icons/hicolor/48x48/apps/fotoplet.png
share/icons/hicolor/64x64/apps/fotoplet.png
share/kio/servicemenus/fotoplet.desktop
share/man/cs/man1/fotoplet.1
share/man/man1/fotoplet.1
share/metainfo/org.example.fotoplet.metainfo.xml
share/nemo/actions/fotoplet.nemo_action"
installed=$(cd "$usr" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$installed"))"
[ "$(find "$root" -mindepth 1 -maxdepth 1)" = "$usr" ] || fail "files outside the prefix"
[ -x "$usr/bin/fotoplet" ] || fail "bin/fotoplet is not executable"
cmp -s "$usr/share/doc/fotoplet/LICENSE" "$source/LICENSE" || fail "LICENSE differs"

# The user's README: the repository's README up to the line that ends its user's part,
# which says what the program does, how to start it in a folder, both runs and where
# each writes, and the 11-character rule; it links to no file that is not installed
# beside it and names no folder of the source tree.
readme=$usr/share/doc/fotoplet/README.md
marker="<!-- The user's part ends here. -->"
grep -qxF "$marker" "$source/README.md" || fail "the README has no line '$marker'"
sed "/^$marker\$/,\$d" "$source/README.md" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$work/user.md"
cmp -s "$readme" "$work/user.md" || fail "the installed README is not the README's user part:
$(diff "$work/user.md" "$readme")"
for heading in '# Fotoplet' '## Starting in a folder' '## The two runs, and where each writes' \
  '## How pictures pair'; do
  grep -qxF "$heading" "$readme" || fail "the installed README lacks '$heading'"
done
for text in 'first 11 characters' 'home folder' 'Open in Fotoplet' 'Vytvoř galerii (L->H)' \
  'Vytvoř galerii (H->L)'; do
  grep -qF -- "$text" "$readme" || fail "the installed README lacks '$text'"
done
targets=$(grep -o '](\([^)]*\))' "$readme" | sed 's/^](\(.*\))$/\1/' | grep -v '^[a-z]*://' || true)
for target in $targets; do
  [ -e "$usr/share/doc/fotoplet/$target" ] || fail "the installed README links to $target, not installed"
done
! grep -nE '(^|[^a-z])(docs|examples|scripts|tests|src|build)/' "$readme" ||
  fail "the installed README names folders of the source tree"

# The desktop entry: valid, and the keys a menu and a task bar need.
desktop=$usr/share/applications/fotoplet.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
for line in 'Type=Application' 'Name=Fotoplet' 'Exec=fotoplet %f' 'Icon=fotoplet' 'Terminal=false' \
  'Categories=Graphics;Photography;' 'StartupWMClass=Fotoplet'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
grep -q '^Comment=.' "$desktop" || fail "the desktop entry lacks an English comment"
grep -q '^Comment\[cs\]=.' "$desktop" || fail "the desktop entry lacks a Czech comment"

# The AppStream metadata, alone and with the desktop entry and icons it names.
metainfo=$usr/share/metainfo/org.example.fotoplet.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $report"
report=$(appstreamcli validate-tree --no-net --pedantic "$root" 2>&1) ||
  fail "appstreamcli validate-tree: $report"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" ||
  fail "the metadata does not release version $version"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metadata names no MIT licence"

# The manual pages, English and Czech: no warning from groff, the synopsis, the
# folder argument, the keys and the pairing rule, the Czech captions as on the
# window (read from lines long enough to hold each paragraph whole); man finds the
# Czech one for "man -L cs".
for lang in en cs; do
  page=$usr/share/man/man1/fotoplet.1
  [ "$lang" = en ] || page=$usr/share/man/$lang/man1/fotoplet.1
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man ($lang): $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" | tr -s ' ' >"$work/man.txt"
  texts=('Vytvoř galerii (L->H)' 'Vytvoř galerii (H->L)' 'Skrýt výběr' 'Konec'
    'Po dokončení otevřít v internetovém prohlížeči' 'index.htm' "Fotoplet $version"
    'Alt+L' 'Alt+H' 'Alt+S' 'Alt+K' '--help' '--version')
  if [ "$lang" = en ]; then
    texts+=('fotoplet - make an HTML gallery page' 'fotoplet [--] [FOLDER]' 'STARTING IN A FOLDER'
      'Open in Fotoplet' 'the one of the very same name, letter case aside'
      "begins with the thumbnail's first 11 characters" 'found by the second rule alone'
      'works in the home folder until a folder is chosen' 'each of its five colours')
  else
    texts+=('fotoplet - HTML stránka s galerií' 'fotoplet [--] [SLOŽKA]' 'SPUŠTĚNÍ VE SLOŽCE'
      'Otevřít ve Fotopletu' 'patří k náhledu fotka se stejným názvem'
      'začíná prvními 11 znaky názvu náhledu' 'jen podle druhého pravidla'
      'pracuje program v domovské složce, dokud' 'každou z jejích pěti barev'
      'Název náhledu kratší než 11 znaků se bere celý')
  fi
  for text in "${texts[@]}"; do
    grep -qF -- "$text" "$work/man.txt" || fail "the manual page ($lang) lacks '$text'"
  done
  # --help in the same language gives the same synopsis, line by line.
  locale=C.UTF-8
  [ "$lang" = en ] || locale=cs_CZ.UTF-8
  usage=$(LC_ALL=$locale "$usr/bin/fotoplet" --help) || fail "fotoplet --help failed"
  synopsis=$(sed -n '1s/^[^:]*: *//p; 2s/^ *//p' <<<"$usage")
  [ "$(wc -l <<<"$synopsis")" = 2 ] || fail "--help ($lang) has no synopsis: $usage"
  while read -r line; do
    grep -qxF " $line" <(sed 's/^ *\(.*\)/ \1/' "$work/man.txt") ||
      fail "the manual page ($lang) lacks the synopsis line of --help: $line"
  done <<<"$synopsis"
done
LC_ALL=C.UTF-8 MANPATH=$usr/share/man man -L cs fotoplet 2>/dev/null | grep -q 'JAK SE SNÍMKY PÁRUJÍ' ||
  fail "man -L cs fotoplet does not show the Czech page"

# The icons: each size a PNG of that size with an alpha channel, holding exactly
# the pixels the drawing gives (a bare RGBA dump by the same writer, read back by
# ImageMagick), and the same image as the Windows icon at the sizes both have.
write_icon=$build/tools/icon/write_icon
"$write_icon" "$work/fotoplet.ico"
for size in 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x$size/apps/fotoplet.png
  [ "$(identify -format '%m %wx%h %[channels]' "$png")" = "PNG ${size}x$size srgba" ] ||
    fail "$png: $(identify "$png")"
  "$write_icon" "$size" "$work/drawn.rgba"
  stream -map rgba -storage-type char "$png" "$work/read.rgba"
  cmp -s "$work/drawn.rgba" "$work/read.rgba" || fail "$png does not hold the drawing"
done
for frame in 1:32 2:48 3:256; do
  png=$usr/share/icons/hicolor/${frame#*:}x${frame#*:}/apps/fotoplet.png
  differing=$(compare -metric AE "$png" "$work/fotoplet.ico[${frame%:*}]" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "$png and the Windows icon differ in $differing pixels"
done
echo "install check: passed"
