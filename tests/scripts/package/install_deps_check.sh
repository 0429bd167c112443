#!/usr/bin/env bash
# What `make run`, `make package` and `make test` would install on a machine that
# has none of their packages (a dpkg-query that knows no package stands in for
# one): make run asks for the run set only, which holds the compiler, CMake, Qt 6
# (with its Wayland platform), the fonts and xdg-utils, and no MinGW, Wine or test tool; make package for the
# package set, the build tools, the Windows cross-compilers, dpkg's tools, NSIS and
# strip-nondeterminism, and
# no Wine or test tool; the test set holds them all and, on a 64-bit PC, what runs
# the 32-bit Windows program (qemu, 32-bit Wine). install-deps waits for the package
# lock (apt's DPkg::Lock::Timeout) and says so.
#   install_deps_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../script_helpers.sh"

# make run's commands, without running them: the one install-deps call asks for
# the run set, and the build leaves the tests out.
commands=$(make -n -C "$source_dir" run)
calls=$(grep -o 'install-deps.*' <<<"$commands") || fail "make run does not call install-deps"
[ "$calls" = "install-deps run" ] || fail "make run calls: $calls"
grep -q -- 'cmake --preset run' <<<"$commands" || fail "make run does not configure the run preset"
cat >"$work/testing.cmake" <<'READ'
# Prints the BUILD_TESTING of the configure preset named `preset`.
file(READ ${presets} json)
string(JSON count LENGTH "${json}" configurePresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" configurePresets ${i} name)
  if(name STREQUAL preset)
    string(JSON value GET "${json}" configurePresets ${i} cacheVariables BUILD_TESTING)
    message("${value}")
  endif()
endforeach()
READ
testing() {
  cmake -Dpresets="$source_dir/CMakePresets.json" -Dpreset="$1" -P "$work/testing.cmake" 2>&1
}
testing=$(testing run)
[ "$testing" = OFF ] || fail "make run builds the tests (the run preset's BUILD_TESTING: $testing)"
# make package: the package set, and no test is built (scripts/package runs the
# package workflows, whose builds leave the tests out).
commands=$(make -n -C "$source_dir" package)
calls=$(grep -o 'install-deps.*' <<<"$commands") || fail "make package does not call install-deps"
[ "$calls" = "install-deps package" ] || fail "make package calls: $calls"
for preset in package package-win32 package-win64; do
  grep -q -- "cmake --workflow --preset $preset\$" "$source_dir/scripts/package" ||
    fail "scripts/package does not run the workflow $preset"
  testing=$(testing "$preset")
  [ "$testing" = OFF ] || fail "the preset $preset builds the tests (BUILD_TESTING: $testing)"
done

cat >"$work/dpkg-query" <<'STANDIN'
#!/bin/sh
exit 1
STANDIN
chmod +x "$work/dpkg-query"
would_install() { PATH="$work:$PATH" "$source_dir/scripts/install-deps" --dry-run "$1" 2>/dev/null; }
run_set=$(would_install run | LC_ALL=C sort)
package_set=$(would_install package | LC_ALL=C sort)
test_set=$(would_install test | LC_ALL=C sort)

expected_run="build-essential
cmake
fonts-comic-neue
fonts-liberation
fonts-noto-cjk
fonts-noto-color-emoji
fonts-noto-core
qt6-base-dev
qt6-translations-l10n
qt6-wayland
xdg-utils"
[ "$run_set" = "$expected_run" ] || fail "the run set is:
$run_set"
expected_package="build-essential
cmake
dpkg-dev
file
g++-mingw-w64-i686-win32
g++-mingw-w64-x86-64-win32
nsis
qt6-base-dev
strip-nondeterminism"
[ "$package_set" = "$expected_package" ] || fail "the package set is:
$package_set"
emulation=
[ "$(dpkg --print-architecture)" != amd64 ] || emulation="qemu-user-static wine32:i386 wine32-preloader:i386"
for package in $run_set $package_set $emulation g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 xvfb xdotool \
  x11-utils imagemagick libgtest-dev chromium dbus-daemon at-spi2-core python3-pyatspi weston lintian \
  desktop-file-utils libglib2.0-bin xdg-utils appstream man-db dpkg-dev unzip; do
  grep -qx "$package" <<<"$test_set" || fail "the test set lacks $package"
done

# With a package missing, install-deps hands apt a lock timeout for each call and
# says that it waits (stand-ins for apt-get and dpkg-query record and answer; the
# run set, which sets up nothing else).
cat >"$work/apt-get" <<STANDIN
#!/bin/sh
echo "\$*" >>"$work/apt-calls"
STANDIN
chmod +x "$work/apt-get"
# Only as root: otherwise install-deps would go through sudo, past the stand-ins.
if [ "$(id -u)" -eq 0 ]; then
  said=$(PATH="$work:$PATH" "$source_dir/scripts/install-deps" run 2>&1) ||
    fail "install-deps failed with stand-ins: $said"
  [ "$(grep -c -- '-o DPkg::Lock::Timeout=[1-9][0-9]* ' "$work/apt-calls")" = 2 ] ||
    fail "apt-get was called without a lock timeout: $(cat "$work/apt-calls")"
  grep -q "apt waits for it up to [0-9]* minutes" <<<"$said" ||
    fail "install-deps does not say it waits: $said"
else
  echo "install-deps check: not root, so the lock timeout is not checked"
fi

# On this machine, which make test has set up, nothing of either set is missing.
missing=$("$source_dir/scripts/install-deps" --dry-run test)
[ -z "$missing" ] || fail "install-deps sees these as missing: $missing"
echo "install-deps check: passed"
