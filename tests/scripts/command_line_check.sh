#!/usr/bin/env bash
# What the program says about its command line, where the user started it: --help
# and --version on standard output, a wrong command line's usage on standard error
# (on Windows too, when the program is given the streams, with Windows' own "/?",
# "-?" and "/help"), status 0 or 2, and the
# user's own text with its control characters escaped, so that none reaches the
# terminal. A folder that cannot be opened is told on standard error as well (Linux,
# which then ends for want of a display). Without a display (Linux) the program names
# the X display or the Wayland socket it could not reach, in the user's language, in
# one line of its own and with status 1, whatever else the environment lacks.
#   command_line_check.sh PROGRAM [RUNNER...]   (RUNNER: e.g. scripts/wine-run)
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
runner=("$@")

source "$(dirname "$0")/script_helpers.sh"
source "$(dirname "$0")/command_line_texts.sh"
use_scratch_folder

# Runs the program without a display, in an English locale (Wine's too) unless
# $locale names another, with the settings in the array $environment (env's "-u NAME"
# first, then NAME=VALUE): its status in $status, its streams (CR LF read as LF) in
# $out and $err.
environment=()
run() {
  set +e
  env -u DISPLAY -u XDG_SESSION_TYPE "${environment[@]}" \
    LC_ALL="${locale:-C.UTF-8}" LANG="${locale:-C.UTF-8}" \
    FOTOPLET_LOCALE="${locale:-en_US.UTF-8}" "${runner[@]}" "$program" "$@" \
    >"$work/out" 2>"$work/err"
  status=$?
  set -e
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}

# The texts every script checks alike.
run_in_locale() {
  locale=$1  # English: run's own default, which is Wine's en_US as well
  [ "$locale" != C.UTF-8 ] || locale=
  shift
  run "$@"
  locale=
}
check_command_line_texts run_in_locale ${runner[0]:+windows}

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
if [ ${#runner[@]} -eq 0 ]; then
  run "one folder" "another"
  [ "$status" -eq 2 ] || fail "two folders: status $status"
  [ "$(head -n 1 <<<"$err")" = "fotoplet: one folder at most, not 2" ] || fail "two folders: $err"
else
  # Windows' own ways of asking for the help, which names "/?".
  for argument in "/?" "-?" "/help" "/H"; do
    run "$argument"
    [ "$status" -eq 0 ] || fail "'$argument': status $status"
    grep -q '^Usage: fotoplet \[--\] \[FOLDER\]$' <<<"$out" || fail "'$argument': '$out'"
    grep -q '^  /?  *the same as --help$' <<<"$out" || fail "'$argument': no /? in '$out'"
  done
fi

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

  # No display: what could not be reached, in the user's language, and nothing of
  # Qt's or its libraries' own (no XDG_RUNTIME_DIR makes libwayland say so).
  mkdir -m 700 "$work/runtime"
  cases=(
    "C.UTF-8|-u WAYLAND_DISPLAY|fotoplet: cannot open the X display \"\""
    "cs_CZ.UTF-8|-u WAYLAND_DISPLAY|fotoplet: nelze otevřít displej X „“"
    "C.UTF-8|-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:97|fotoplet: cannot open the X display \":97\""
    "cs_CZ.UTF-8|-u WAYLAND_DISPLAY DISPLAY=:97|fotoplet: nelze otevřít displej X „:97“"
    "C.UTF-8|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none XDG_RUNTIME_DIR=$work/runtime|fotoplet: cannot connect to the Wayland socket \"$work/runtime/none\""
    "cs_CZ.UTF-8|-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland|fotoplet: nelze se připojit k socketu Waylandu „wayland-0“"
    "C.UTF-8|-u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none|fotoplet: cannot connect to the Wayland socket \"none\""
  )
  for case in "${cases[@]}"; do
    IFS='|' read -r locale settings expected <<<"$case"
    read -r -a environment <<<"$settings"
    run
    environment=()
    [ "$status" -eq 1 ] || fail "no display ($settings, $locale): status $status"
    [ "$err" = "$expected" ] || fail "no display ($settings, $locale): '$err'"
    [ -z "$out" ] || fail "no display ($settings, $locale) printed on standard output: $out"
  done
  locale=
fi
echo "command line: all checks passed"
