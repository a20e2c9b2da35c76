#!/usr/bin/env bash
# Scaling benchmark of the whole checker. Builds the release binary and check_bench, generates
# signatures of n, 2n, 4n and 8n declarations (n = 25,000), runs sigcheck on each RUNS times,
# and prints the median time, the ratio of each time to the one before, the peak memory per
# input byte (/usr/bin/time), and the ratio of the full check to lexing+parsing+elaboration of
# the same file (check_bench, in one process). Writes bench/RESULTS.md and bench/scaling.png.
# Not part of CI: it takes minutes and installs gnuplot when it is missing.
#
#   bench/run.sh [RUNS]        RUNS defaults to 5; BENCH_N overrides n, BENCH_BUILD the build dir
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/bench}
runs=${1:-5}
n=${BENCH_N:-25000}

if [ ! -x /usr/bin/time ]; then
  apt-get update -qq && apt-get install -y -qq time >/dev/null
fi
if ! command -v gnuplot >/dev/null; then
  apt-get update -qq && apt-get install -y -qq gnuplot-nox >/dev/null
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSIGCHECK_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target sigcheck check_bench >/dev/null
sigcheck=$build/sigcheck
check_bench=$build/bench/check_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

data=$work/scaling.dat
: >"$data"
rows=""
prev=""
sizes=(1 2 4 8)
for k in "${sizes[@]}"; do
  "$check_bench" generate $((n * k)) >"$work/sig$k.sig"
  : >"$work/times$k"
  : >"$work/mems$k"
done
# The sizes take turns, run after run, so that a change in the load of a shared machine
# weighs on all of them alike rather than on the size that happened to run then.
for ((r = 0; r < runs; r++)); do
  for k in "${sizes[@]}"; do
    /usr/bin/time -f '%e %M' -o "$work/t" "$sigcheck" "$work/sig$k.sig" >"$work/out"
    if [ "$(tail -n 1 "$work/out")" != '%% OK %%' ]; then
      echo "sigcheck did not accept the generated signature of $((n * k)) declarations" >&2
      exit 1
    fi
    read -r secs kb <"$work/t"
    echo "$secs" >>"$work/times$k"
    echo "$kb" >>"$work/mems$k"
  done
done
printf '%10s %10s %10s %8s %8s %10s %10s %8s\n' decls bytes median_s min_s ratio peak_MB B/byte full/fe
for k in "${sizes[@]}"; do
  decls=$((n * k))
  sig=$work/sig$k.sig
  bytes=$(stat -c %s "$sig")
  t=$(median <"$work/times$k")
  tmin=$(sort -g "$work/times$k" | head -n 1)
  kb=$(median <"$work/mems$k")
  ratio=$(if [ -n "$prev" ]; then awk -v a="$t" -v b="$prev" 'BEGIN { printf "%.2f", a / b }'; else echo -; fi)
  per_byte=$(awk -v kb="$kb" -v b="$bytes" 'BEGIN { printf "%.1f", kb * 1024 / b }')
  mb=$(awk -v kb="$kb" 'BEGIN { printf "%.0f", kb / 1024 }')
  fe=$("$check_bench" time "$sig" 3 | awk '{ print $6 }')
  printf '%10d %10d %10s %8s %8s %10s %10s %8s\n' "$decls" "$bytes" "$t" "$tmin" "$ratio" "$mb" \
    "$per_byte" "$fe"
  echo "$decls $t $mb" >>"$data"
  rows+="| $decls | $bytes | $t | $tmin | $ratio | $mb | $per_byte | $fe |"$'\n'
  prev=$t
done

# Shapes that stress one mechanism each (see check_bench.cpp) at k and 2k.
k_shape=${BENCH_SHAPE_N:-20000}
shape_runs=$((runs < 3 ? runs : 3))
shape_rows=""
printf '\n%18s %10s %10s %8s\n' shape "s at $k_shape" "s at $((2 * k_shape))" ratio
for shape in binders distinct_binders lambdas dependent_spine applied_binders; do
  ts=()
  for size in "$k_shape" $((2 * k_shape)); do
    "$check_bench" shape "$shape" "$size" >"$work/shape.sig"
    : >"$work/times"
    for ((r = 0; r < shape_runs; r++)); do
      /usr/bin/time -f '%e' -o "$work/t" "$sigcheck" "$work/shape.sig" >"$work/out"
      if [ "$(tail -n 1 "$work/out")" != '%% OK %%' ]; then
        echo "sigcheck did not accept the shape $shape at $size" >&2
        exit 1
      fi
      cat "$work/t" >>"$work/times"
    done
    ts+=("$(median <"$work/times")")
  done
  ratio=$(awk -v a="${ts[1]}" -v b="${ts[0]}" 'BEGIN { printf "%.2f", (b > 0) ? a / b : 0 }')
  printf '%18s %10s %10s %8s\n' "$shape" "${ts[0]}" "${ts[1]}" "$ratio"
  shape_rows+="| $shape | ${ts[0]} | ${ts[1]} | $ratio |"$'\n'
done

gnuplot <<EOF
set terminal png size 900,540
set output '$root/bench/scaling.png'
set title 'sigcheck on generated signatures (median of $runs runs)'
set xlabel 'declarations'
set ylabel 'seconds'
set y2label 'peak resident memory (MB)'
set ytics nomirror
set y2tics
set key left top
set grid
set xrange [0:*]
set yrange [0:*]
set y2range [0:*]
plot '$data' using 1:2 with linespoints lw 2 pt 7 title 'time (s)', \
     '$data' using 1:3 axes x1y2 with linespoints lw 2 pt 5 title 'peak memory (MB)'
EOF

cores=$(nproc)
cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
# Notes written by hand below the marker line are kept from one run to the next.
marker='<!-- notes below are kept by run.sh -->'
notes=""
if [ -f "$root/bench/RESULTS.md" ]; then
  notes=$(awk -v m="$marker" 'found { print } $0 == m { found = 1 }' "$root/bench/RESULTS.md")
fi
{
  echo "# Benchmark results"
  echo
  echo "Produced by \`bench/run.sh $runs\` on $(date -u +%Y-%m-%d), commit $(git -C "$root" rev-parse --short HEAD)."
  echo "Machine: $cores cores ($cpu); the checker uses one. Load average when the run ended:"
  echo "$(cut -d' ' -f1-3 /proc/loadavg) (other jobs share the machine, so single runs vary by a third)."
  echo
  echo "Inputs: \`check_bench generate DECLS\`, blocks of 25 declarations (families and constants"
  echo "with implicit parameters, dependent families, a 16-argument spine, definitions that unfold"
  echo "in unification, circular and mutually circular coinductive definitions, holes in bodies)."
  echo "Time: median wall-clock seconds of \`sigcheck FILE\` over $runs runs, the sizes taking turns."
  echo "Memory: median peak resident set (\`/usr/bin/time -f %M\`) divided by the input's size."
  echo "full/fe: the whole check against lexing+parsing+elaboration of the same file, in one"
  echo "process (\`check_bench time\`)."
  echo
  echo "| declarations | input bytes | median s | min s | ratio to previous (medians) | peak MB | bytes per input byte | full/fe |"
  echo "|---:|---:|---:|---:|---:|---:|---:|---:|"
  printf '%s' "$rows"
  echo
  echo "![time and memory against declarations](scaling.png)"
  echo
  echo "One declaration of size k and 2k stressing one mechanism each (\`check_bench shape\`):"
  echo "binders of one name, distinct binders looked up under all of them, a lambda chain at an"
  echo "arrow chain, arguments fed into a dependent Pi chain, and every binder applied at the end."
  echo "Median of $shape_runs runs; a ratio near 2 is linear, near 4 quadratic."
  echo
  echo "| shape | s at $k_shape | s at $((2 * k_shape)) | ratio |"
  echo "|---|---:|---:|---:|"
  printf '%s' "$shape_rows"
  echo
  echo "$marker"
  if [ -n "$notes" ]; then printf '%s\n' "$notes"; fi
} >"$root/bench/RESULTS.md"
echo "wrote bench/RESULTS.md and bench/scaling.png"
