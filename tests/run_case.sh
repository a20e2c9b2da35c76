#!/usr/bin/env bash
# Runs the checker on one end-to-end case and compares the outcome with the expectation:
#   NAME.sig     the input (begins with a %% comment saying what it shows)
#   NAME.out     the expected standard output, byte for byte
#   NAME.status  the expected exit status
#   NAME.args    optional: the arguments, one per line, @SIG@ standing for the input's path
#                (an empty file means no argument); without it the one argument is the path
#   NAME.err     optional: the expected standard error
#   NAME.stdout  optional: a path that standard output goes to instead of being captured (such
#                as /dev/full); NAME.out is then neither read nor written
# A third argument gives another base path for the expectation files (the examples are checked
# against expectations kept under tests/cases).
# With --update as the first argument it writes .out and .status (and .err where one exists)
# from the actual outcome instead; read the diff before committing.
set -u
update=0
if [ "${1:-}" = "--update" ]; then update=1; shift; fi
bin=$1
sig=$2
base=${3:-${sig%.sig}}
name=$(basename "$base")

args=()
if [ -f "$base.args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    args+=("${line//@SIG@/$sig}")
  done <"$base.args"
else
  args=("$sig")
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out=$tmp/out
if [ -f "$base.stdout" ]; then
  IFS= read -r out <"$base.stdout"
  : >"$tmp/out"
fi
(cd "$(dirname "$sig")" && "$bin" "${args[@]+"${args[@]}"}") >"$out" 2>"$tmp/err" </dev/null
status=$?

if [ $update = 1 ]; then
  [ -f "$base.stdout" ] || cp "$tmp/out" "$base.out"
  echo "$status" >"$base.status"
  [ -f "$base.err" ] && cp "$tmp/err" "$base.err"
  echo "updated $name (status $status)"
  exit 0
fi

ok=1
if [ ! -f "$base.stdout" ] && ! cmp -s "$tmp/out" "$base.out"; then
  ok=0
  echo "$name: standard output differs; first differing line:"
  diff "$base.out" "$tmp/out" | head -n 12
fi
expected_status=$(tr -d '[:space:]' <"$base.status")
if [ "$status" != "$expected_status" ]; then
  ok=0
  echo "$name: exit status $status, expected $expected_status"
fi
if [ -f "$base.err" ] && ! cmp -s "$tmp/err" "$base.err"; then
  ok=0
  echo "$name: standard error differs:"
  diff "$base.err" "$tmp/err" | head -n 12
fi
[ $ok = 1 ] || { echo "--- stderr ---"; head -c 2000 "$tmp/err"; exit 1; }
exit 0
