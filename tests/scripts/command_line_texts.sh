# The command line's own texts, checked alike by every script that runs the program
# (linux/gui_end_to_end.sh, command_line_check.sh), so that a change to the help is
# one edit here; sourced after script_helpers.sh, not run.
#
# check_command_line_texts RUN [windows]
#   RUN LOCALE ARGUMENT...  the caller's way of running the program without a display
#                           in LOCALE: its status in $status, its streams in $out, $err
#   windows                 the help names the Windows program's read-me, not the manual
# --version and --help on standard output with status 0, the help in English or, in a
# Czech locale, in Czech, each naming where more is told; an unknown option's reason
# and the usage on standard error with status 2, nothing on standard output.
check_command_line_texts() {
  local run=$1 manual='man fotoplet' manual_cs='man -L cs fotoplet'
  if [ "${2:-}" = windows ]; then
    manual='CTIMNE.txt beside fotoplet.exe'
    manual_cs='soubor CTIMNE.txt vedle fotoplet.exe'
  fi
  "$run" C.UTF-8 --version
  [ "$status" -eq 0 ] || fail "--version: status $status"
  [[ "$out" =~ ^Fotoplet\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: '$out'"
  "$run" C.UTF-8 --help
  [ "$status" -eq 0 ] || fail "--help: status $status"
  grep -q '^Usage: fotoplet \[--\] \[FOLDER\]$' <<<"$out" || fail "--help: '$out'"
  grep -qF "$manual" <<<"$out" || fail "--help names no manual: '$out'"
  "$run" cs_CZ.UTF-8 --help
  [ "$status" -eq 0 ] || fail "--help in Czech: status $status"
  grep -q '^Použití: fotoplet \[--\] \[SLOŽKA\]$' <<<"$out" || fail "--help in Czech: '$out'"
  grep -qF "$manual_cs" <<<"$out" || fail "--help in Czech names no manual: '$out'"
  "$run" C.UTF-8 --bogus
  [ "$status" -eq 2 ] || fail "an unknown option: status $status"
  [ -z "$out" ] || fail "an unknown option printed on standard output: $out"
  [ "$(head -n 1 <<<"$err")" = "fotoplet: unknown option '--bogus'" ] || fail "$err"
  grep -q '^Usage: fotoplet \[--\] \[FOLDER\]$' <<<"$err" || fail "an unknown option: no usage"
}
