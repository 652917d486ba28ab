#!/bin/sh
# The command lines random_sessions refuses, each with a clear message on
# the error output and the exit status 2, leaving no folder behind.
#   refused_command_lines.sh <random_sessions> <corpus folder>
set -u
program=$1
corpus=$2
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
failed=0
# Each case: the words the message holds, "|", the arguments.
while IFS='|' read -r said args; do
  [ -z "$said" ] && continue
  work="$base/tmp"
  mkdir "$work"
  # shellcheck disable=SC2086
  TMPDIR="$work" "$program" $args >"$base/out" 2>"$base/err"
  status=$?
  problem=""
  [ "$status" -eq 2 ] || problem="exit status $status, not 2"
  grep -qF -- "$said" "$base/err" || problem="$problem; no \"$said\" on the error output"
  [ -z "$(ls -A "$work")" ] || problem="$problem; left behind: $(ls -A "$work" | tr '\n' ' ')"
  if [ -n "$problem" ]; then
    echo "FAILED: random_sessions $args: $problem"
    sed 's/^/  | /' "$base/err"
    failed=1
  fi
  rm -rf "$work"
done <<CASES
unknown option --bogus|--bogus
--seed takes a number from 0 to 4294967295, not "abc"|--seed abc
--seed takes a number from 0 to 4294967295, not "-1"|--seed -1
--seed takes a number from 0 to 4294967295, not "4294967296"|--seed 4294967296
--seed needs a value|--steps 3 --seed
--seeds takes a count from 1, not "0"|--seeds 0
--steps takes a count from 1, not "10x"|--steps 10x
--trace-from takes a step from 0, not "-2"|--trace-from -2
--mode takes merc, gloamreach or both, not "qx"|--mode qx
no area file /nonexistent/area.are|/nonexistent/area.are
no area file no_such.are|--steps 3 $corpus/merc-2.1/limbo.are no_such.are
no area file $corpus|$corpus
license.txt is read in no format|$corpus/merc-2.1/license.txt
CASES
exit $failed
