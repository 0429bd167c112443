#!/usr/bin/env bash
# What the program says about its command line, where the user started it: --help
# and --version on standard output, a wrong command line's usage on standard error
# (on Windows too, when the program is given the streams), status 0 or 2, and the
# user's own text with its control characters escaped, so that none reaches the
# terminal. A folder that cannot be opened is told on standard error as well (Linux,
# which then ends for want of a display).
#   command_line_check.sh PROGRAM [RUNNER...]   (RUNNER: e.g. scripts/wine-run)
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
runner=("$@")

source "$(dirname "$0")/script_helpers.sh"
use_scratch_folder

# Runs the program without a display, in an English locale (Wine's too) unless
# $locale names another: its status in $status, its streams (CR LF read as LF) in
# $out and $err.
run() {
  set +e
  env -u DISPLAY LC_ALL="${locale:-C.UTF-8}" LANG="${locale:-C.UTF-8}" \
    FOTOPLET_LOCALE="${locale:-en_US.UTF-8}" "${runner[@]}" "$program" "$@" \
    >"$work/out" 2>"$work/err"
  status=$?
  set -e
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}

run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[[ "$out" =~ ^Fotoplet\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: '$out'"
run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q '^Usage: fotoplet \[--\] \[FOLDER\]$' <<<"$out" || fail "--help: '$out'"

# Wrong command lines: the reason, then the usage; nothing on standard output.
escape=$'\e'
bell=$'\a'
cases=(
  "-x|fotoplet: unknown option '-x'"
  "--version=1|fotoplet: unknown option '--version=1'"
  "-${escape}]0;title${bell}|fotoplet: unknown option '-\\x1B]0;title\\x07'"
)
for case in "${cases[@]}"; do
  argument=${case%%|*}
  expected=${case#*|}
  run "$argument"
  [ "$status" -eq 2 ] || fail "'$argument': status $status"
  [ -z "$out" ] || fail "'$argument' printed on standard output: $out"
  [ "$(head -n 1 <<<"$err")" = "$expected" ] || fail "'$argument': $err"
  grep -q '^Usage: fotoplet \[--\] \[FOLDER\]$' <<<"$err" || fail "'$argument': no usage"
  if grep -q "$escape" "$work/err"; then fail "'$argument': an escape reached standard error"; fi
done
run "one folder" "another"
[ "$status" -eq 2 ] || fail "two folders: status $status"
[ "$(head -n 1 <<<"$err")" = "fotoplet: one folder at most, not 2" ] || fail "two folders: $err"

if [ ${#runner[@]} -eq 0 ]; then
  cd "$work"
  run "chybí${escape}[31m"
  [ "$status" -eq 1 ] || fail "a missing folder without a display: status $status"
  [ "$(head -n 1 <<<"$err")" = \
    "fotoplet: Složku „chybí\\x1B[31m“ nelze otevřít: taková složka neexistuje." ] ||
    fail "a missing folder: $err"
  if grep -q "$escape" "$work/err"; then fail "a folder's escape reached standard error"; fi
  # Under a Czech locale what is wrong is said in Czech, as the usage after it.
  locale=cs_CZ.UTF-8 run --bogus a b
  [ "$status" -eq 2 ] || fail "Czech: status $status"
  [ "$(head -n 1 <<<"$err")" = "fotoplet: neznámá volba '--bogus'" ] || fail "Czech: $err"
  grep -q '^Použití: fotoplet \[--\] \[SLOŽKA\]$' <<<"$err" || fail "Czech: no usage"
fi
echo "command line: all checks passed"
