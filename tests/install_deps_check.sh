#!/usr/bin/env bash
# What `make run` and `make test` would install on a machine that has none of their
# packages (a dpkg-query that knows no package stands in for one): make run asks
# for the run set only, which holds the compiler, CMake, FLTK, the fonts and
# xdg-utils, and no MinGW, Wine or test tool; the test set holds those too.
#   install_deps_check.sh SOURCE_DIR
set -euo pipefail
source_dir=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/script_helpers.sh"

# make run's commands, without running them: the one install-deps call asks for
# the run set, and the build leaves the tests out.
commands=$(make -n -C "$source_dir" run)
calls=$(grep -o 'install-deps.*' <<<"$commands") || fail "make run does not call install-deps"
[ "$calls" = "install-deps run" ] || fail "make run calls: $calls"
grep -q -- '-DFOTOPLET_TESTS=OFF' <<<"$commands" || fail "make run builds the tests"

cat >"$work/dpkg-query" <<'STANDIN'
#!/bin/sh
exit 1
STANDIN
chmod +x "$work/dpkg-query"
would_install() { PATH="$work:$PATH" "$source_dir/scripts/install-deps" --dry-run "$1" 2>/dev/null; }
run_set=$(would_install run | LC_ALL=C sort)
test_set=$(would_install test | LC_ALL=C sort)

expected_run="build-essential
cmake
fonts-comic-neue
fonts-liberation
libfltk1.3-dev
xdg-utils"
[ "$run_set" = "$expected_run" ] || fail "the run set is:
$run_set"
for package in $run_set g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 xvfb xdotool \
  x11-utils imagemagick libgtest-dev chromium lintian desktop-file-utils appstream man-db dpkg-dev unzip; do
  grep -qx "$package" <<<"$test_set" || fail "the test set lacks $package"
done

# On this machine, which make test has set up, nothing of either set is missing.
missing=$("$source_dir/scripts/install-deps" --dry-run test)
[ -z "$missing" ] || fail "install-deps sees these as missing: $missing"
echo "install-deps check: passed"
