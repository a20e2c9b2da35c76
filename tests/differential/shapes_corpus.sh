#!/usr/bin/env bash
# shapes_corpus.sh DIR [CHECK_BENCH] : writes every blow-up shape at small sizes into DIR, for
# compare.sh. The shapes come from `check_bench shape` (default: the release build's,
# build/release/bench/check_bench).
set -eu
dir=$1
gen=${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/release/bench/check_bench}
[ -x "$gen" ] || { echo "shapes_corpus.sh: no check_bench at $gen (build the release preset)" >&2; exit 1; }
mkdir -p "$dir"
for s in guard_dag unify_dag; do for n in 1 2 3 5 8 10; do "$gen" shape $s $n >"$dir/$s-$n.sig"; done; done
for s in guard_chain back_chain lam_chain unify_chain implicits binders_holes; do
  for n in 1 2 3 5 10 40 150; do "$gen" shape $s $n >"$dir/$s-$n.sig"; done
done
for n in 1 2 3 4; do "$gen" shape rules $n >"$dir/rules-$n.sig"; done
for n in 1 2; do "$gen" shape machine $n >"$dir/machine-$n.sig"; done
for n in 1 3 10 100 250; do "$gen" shape untyped_binders $n >"$dir/untyped_binders-$n.sig"; done
