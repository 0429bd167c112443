#!/usr/bin/env bash
# Every function a Windows program imports must exist in Windows XP SP3, the oldest
# Windows the README names: none may be in windows_newer_than_xp.txt, the list of
# the functions that later Windows added. Prints what the program imports from each
# DLL.
#   windows_imports_check.sh OBJDUMP PROGRAM.exe [LIST]
set -euo pipefail
objdump=$1
program=$2
list=${3:-$(dirname "$0")/windows_newer_than_xp.txt}
source "$(dirname "$0")/../script_helpers.sh"

# "dll function" a line, the DLL in lower case; an import by ordinal has no name.
imports=$("$objdump" -p "$program" | awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  /^\t[0-9a-f]+\t +[0-9]+  [^ ]+$/ && dll != "" { print dll, $NF }')
[ -n "$imports" ] || fail "$program imports no function by name"

# The list's patterns as anchored expressions: a * is any run of characters.
refused=$(awk '
  NR == FNR {
    if ($0 ~ /^[ \t]*(#|$)/) next
    pattern = $2
    gsub(/\./, "\\.", pattern)
    gsub(/\*/, ".*", pattern)
    dlls[++n] = $1; patterns[n] = "^" pattern "$"; since[n] = $3
    next
  }
  { for (i = 1; i <= n; i++) if ($1 == dlls[i] && $2 ~ patterns[i])
      printf "\n  %s!%s (Windows %s)", $1, $2, since[i] }' "$list" - <<<"$imports")
[ -z "$refused" ] || fail "$program imports functions that Windows XP lacks:$refused"

summary=$(awk '{ n[$1]++ } END { for (d in n) printf "%s %d, ", d, n[d] }' <<<"$imports")
echo "$program: every import is in Windows XP (${summary%, })"
