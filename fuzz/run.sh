#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz-preset build for a while each.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...] [-- EXTRA_LIBFUZZER_FLAGS...]
# The seed corpus (tests/cases/*.sig and examples/*.sig) is copied into a work directory,
# fuzz/corpus-TARGET/ by default (FUZZ_WORK overrides the parent), which keeps what the run adds
# for the next one. Findings (crash-*, leak-*, timeout-*, oom-*) land in the work directory; the
# script exits non-zero if a target found anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_bytes fuzz_tokens)
work=${FUZZ_WORK:-$root/fuzz}

status=0
for t in "${targets[@]}"; do
  dir=$work/corpus-$t
  mkdir -p "$dir/seed" "$dir/found" "$dir/findings"
  # The token target reads bytes as grammar choices: the text seeds are still useful bytes.
  cp "$root"/tests/cases/*.sig "$root"/examples/*.sig "$dir/seed/"
  dict=()
  [ "$t" = fuzz_bytes ] && dict=(-dict="$root/fuzz/sigcheck.dict")
  echo "== $t: ${seconds}s"
  # -timeout: far above what any input needs (the stack guard ends runaway unfolding quickly;
  # the slowest inputs found, implicit heads over many implicit variables, take about 15 s under
  # the sanitizers), so a report is a real hang. Leaks are checked after every input.
  if ! ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1} \
       UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
       "$build/fuzz/$t" "$dir/found" "$dir/seed" "${dict[@]}" \
         -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -max_len=4096 \
         -artifact_prefix="$dir/findings/" -print_final_stats=1 "$@"; then
    echo "== $t: FOUND A PROBLEM, see $dir/findings/"
    status=1
  fi
done
exit $status
