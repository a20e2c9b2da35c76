#!/usr/bin/env bash
# Under an address-space limit (ulimit -v) the checker's stack and heap share the room: an input
# that checks must check under every limit comfortably above what it needs, with the same output
# as without a limit, never flipping between neighbouring limits; one that cannot fit ends in
# Out_of_memory.
#   memory_limits.sh BIN CASE     CASE: small (an example), generated (some tens of MB), too_small,
#                                 running_out
set -u
bin=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Runs the input under each limit (KiB) given on standard input and fails at the first whose
# outcome differs from the run without a limit.
sweep() {
  local sig=$1 v status fails=0 count=0
  "$bin" "$sig" >"$tmp/expected" 2>&1
  [ $? = 0 ] || { echo "the input does not check without a limit"; exit 1; }
  while read -r v; do
    bash -c 'ulimit -v "$0" && exec "$1" "$2"' "$v" "$bin" "$sig" >"$tmp/out" 2>&1
    status=$?
    count=$((count + 1))
    if [ $status != 0 ] || ! cmp -s "$tmp/out" "$tmp/expected"; then
      echo "ulimit -v $v: status $status; $(tail -c 300 "$tmp/out")"
      fails=$((fails + 1))
    fi
  done
  [ $fails = 0 ] || { echo "$fails of $count limits differ"; exit 1; }
}

# Every 5 MiB, and finely around the limits where the stack used to halve from 512 MiB (where
# it then left the heap almost nothing).
limits() {
  seq "$1" 5000 800000
  for band in 40000 73000 138000 270000 531000; do seq $((band - 1500)) 250 $((band + 1500)); done
}

case $case_name in
  small)  # from a little above what it needs (about 24,800 KiB here): a larger first block of
    # nodes once made small inputs fail below 27,700
    limits 27500 | sweep "$here/../examples/streams.sig" ;;
  generated)  # 30,000 declarations, some 30 MB without a limit
    { printf 'nat : type.\nz : nat.\n'
      awk 'BEGIN { for (i = 0; i < 30000; i++) printf "c%d : nat -> nat -> nat.\n", i }'; } >"$tmp/big.sig"
    { seq 100000 25000 800000; echo 138000; echo 270000; echo 531000; } | sweep "$tmp/big.sig" ;;
  too_small)  # a 20 MB input cannot even be read into the heap that a 30 MB limit leaves
    awk 'BEGIN { for (i = 0; i < 200000; i++) printf "%%%% %0.95d\n", i }' >"$tmp/big.sig"
    bash -c 'ulimit -v 30000 && exec "$0" "$1"' "$bin" "$tmp/big.sig" >"$tmp/out" 2>"$tmp/err"
    status=$?
    if [ $status != 2 ] || [ -s "$tmp/out" ] ||
       [ "$(cat "$tmp/err")" != "$(printf 'Uncaught exception:\n  \n  Out_of_memory')" ]; then
      echo "expected Out_of_memory, got status $status"; head -c 300 "$tmp/out"; head -c 600 "$tmp/err"
      exit 1
    fi ;;
  running_out)  # limits the input does not fit: the heap runs out wherever it may, while a
    # failure is on its way out freeing the nodes it leaves too, and the run still ends in the
    # report, never in a crash
    { printf 'nat : type.\nz : nat.\n'
      awk 'BEGIN { for (i = 0; i < 60000; i++) printf "c%d : nat -> nat -> nat.\n", i }'; } >"$tmp/big.sig"
    fails=0
    for v in $(seq 24000 2000 92000); do
      bash -c 'ulimit -v "$0" && exec "$1" "$2"' "$v" "$bin" "$tmp/big.sig" >"$tmp/out" 2>"$tmp/err"
      status=$?
      if [ $status = 0 ]; then continue; fi
      if [ $status != 2 ] || ! grep -q "Out_of_memory\|no room for the checker's stack" "$tmp/err"; then
        echo "ulimit -v $v: status $status; $(tail -c 300 "$tmp/err")"
        fails=$((fails + 1))
      fi
    done
    [ $fails = 0 ] || exit 1 ;;
  *) echo "unknown case $case_name"; exit 1 ;;
esac
exit 0
