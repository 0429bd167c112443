#!/usr/bin/env bash
# A network folder under Wine: a link under the prefix's dosdevices/unc/ makes
# \\fotoplet-PID\share a share on a scratch folder, and the tests that need a share
# (the directory list and both runs there) run on it. What they wrote is checked
# from this side too.
#   win32_share.sh TESTS.exe      (WINEPREFIX names the Wine prefix to use)
set -euo pipefail
tests=$1
wine_run="$(cd "$(dirname "$0")/../../.." && pwd)/scripts/wine-run"
source "$(dirname "$0")/../script_helpers.sh"
use_scratch_folder

# The link goes into a made prefix only: a dosdevices/ folder there before Wine makes
# the prefix would keep Wine from making its C: drive.
"$wine_run" --make || fail "the Wine prefix $WINEPREFIX could not be made"
server=fotoplet-$$
links="$WINEPREFIX/dosdevices/unc/$server"
mkdir -p "$links"
trap 'rm -rf "$links" "$work"' EXIT
ln -s "$work" "$links/share"

output=$(FOTOPLET_TEST_SHARE="\\\\$server\\share" "$wine_run" "$tests" \
  --gtest_filter='*NetworkShare*' 2>&1) || fail "the share test failed: $output"
grep -q '^\[  PASSED  \] 1 test' <<<"$output" || fail "the share test did not run: $output"
for page in "$work/fotky/index.htm" "$work/fotky/high/index.htm"; do
  [ -s "$page" ] || fail "no page at $page"
done
