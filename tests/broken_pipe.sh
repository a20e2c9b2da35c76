#!/usr/bin/env bash
# A reader that goes away before the output is written (`sigcheck big.sig | head -c1`): the run
# ends with the report of the failed write and status 2, not killed by SIGPIPE.
#   broken_pipe.sh BIN
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Some 2 MB of output, far more than a pipe holds, so the writer outlives the reader.
{ printf 'nat : type.\n'; awk 'BEGIN { for (i = 0; i < 100000; i++) printf "c%d : nat.\n", i }'; } >"$tmp/big.sig"
"$bin" "$tmp/big.sig" 2>"$tmp/err" | head -c1 >"$tmp/out"
status=${PIPESTATUS[0]}
expected=$(printf 'Uncaught exception:\n  \n  (Sys_error "standard output: Broken pipe")')
if [ "$status" != 2 ] || [ "$(cat "$tmp/err")" != "$expected" ] || [ "$(cat "$tmp/out")" != n ]; then
  echo "status $status, standard error:"; head -c 600 "$tmp/err"; exit 1
fi
exit 0
