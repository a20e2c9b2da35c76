#!/usr/bin/env bash
# Generated inputs that are huge or deep, or that make unification unfold a definition without
# end, some of them under limits on memory and stack. Each must reach a clean outcome: the
# checked signature, or a resource error with no standard output. Never a crash, a hang or
# partial output.
#   deep_inputs.sh BIN CASE
set -u
bin=$1
case_name=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sig=$tmp/input.sig

repeat() { awk -v n="$2" -v s="$1" 'BEGIN { for (i = 0; i < n; i++) printf "%s", s }'; }

applications() {  # a term of 100,000 nested applications
  { printf 'nat : type.\nz : nat.\ns : nat -> nat.\nc : nat = '; repeat 's (' 100000; printf 'z'
    repeat ')' 100000; printf '.\n'; } >"$sig"
}

expect=ok
limit=:  # the ulimit settings that the run is made under
case $case_name in
  declarations)  # 200,000 declarations
    { printf 'nat : type.\nz : nat.\ns : nat -> nat.\n'
      awk 'BEGIN { for (i = 0; i < 200000; i++) printf "c%d : nat.\n", i }'; } >"$sig"
    last='c199999 (0) : nat' ;;
  arrows)  # a type of 100,000 nested arrows
    { printf 'nat : type.\nc : '; repeat 'nat -> ' 100000; printf 'nat.\n'; } >"$sig"
    last='' ;;
  parentheses)  # 100,000 nested parentheses
    { printf 'nat : type.\nc : '; repeat '(' 100000; printf 'nat'; repeat ')' 100000; printf '.\n'; } >"$sig"
    last='c (0) : nat' ;;
  applications)
    applications; last='' ;;
  # Under an address-space limit the checker's stack is a quarter of the room left (some 240
  # MiB here, not the full 512 MiB), of which the applications need more than 100 MiB.
  limited_memory)
    applications; last=''; limit='ulimit -v 1000000' ;;
  limited_memory_small_stack)  # and the main thread's stack too small for any large frame
    applications; last=''; limit='ulimit -s 64; ulimit -v 1000000' ;;
  no_room_for_stack)  # not even the smallest stack, 16 MiB, fits
    applications; limit='ulimit -v 14000'; expect=no_stack ;;
  identifier)  # a 10^6-byte identifier
    { printf 'nat : type.\n'; repeat 'a' 1000000; printf ' : nat.\n'; } >"$sig"
    last='' ;;
  unfold_first_pass)  # an earlier unguarded definition unfolded in a declared type
    printf 'stream : cotype. c : stream. Eq : stream -> stream -> type. refl : {x : stream} Eq x x. b : stream = b. k : Eq b c -> type. m : k (refl c).\n' >"$sig"
    expect=resource ;;
  unfold_second_pass)  # a later unguarded definition unfolded in a body
    printf 'stream : cotype. c : stream. Eq : stream -> stream -> type. refl : {x : stream} Eq x x. d : Eq c c = refl b. b : stream = b.\n' >"$sig"
    expect=resource ;;
  unfold_periodic)  # a guarded periodic stream compared newest equation first
    printf 'nat : type. z : nat. s : nat -> nat. stream : cotype. scons : nat -> stream -> stream. bisim : stream -> stream -> cotype. bisim/c : {X} {Y} bisim X Y -> bisim (scons N X) (scons N Y). one : nat = s z. st : stream = scons z (scons one st). bs : bisim st st = bisim/c _ _ bs.\n' >"$sig"
    expect=resource ;;
  *) echo "unknown case $case_name"; exit 1 ;;
esac

bash -c "$limit"'; exec "$0" "$1"' "$bin" "$sig" >"$tmp/out" 2>"$tmp/err"
status=$?
if [ $expect = ok ]; then
  if [ $status != 0 ] || [ "$(tail -n 1 "$tmp/out")" != '%% OK %%' ]; then
    echo "$case_name: expected success, got status $status"; head -c 600 "$tmp/err"; exit 1
  fi
  if [ -n "$last" ] && [ "$(tail -n 2 "$tmp/out" | head -n 1)" != "$last" ]; then
    echo "$case_name: last declaration printed as: $(tail -n 2 "$tmp/out" | head -n 1 | head -c 200)"; exit 1
  fi
else
  reason='nesting too deep'
  [ $expect = no_stack ] && reason="no room for the checker's stack"
  if [ $status != 2 ] || [ -s "$tmp/out" ] ||
     ! grep -qxF "  (Resource_error \"$reason\")" "$tmp/err"; then
    echo "$case_name: expected the resource error \"$reason\", got status $status"
    head -c 300 "$tmp/out"; head -c 600 "$tmp/err"; exit 1
  fi
fi
exit 0
