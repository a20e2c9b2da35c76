#!/usr/bin/env bash
# Scaling benchmark of the whole checker. Builds the release binary and check_bench, generates
# signatures of n, 2n, 4n and 8n declarations (n = 25,000), runs sigcheck on each RUNS times,
# and prints the median time, the ratio of each time to the one before, the peak memory per
# input byte (/usr/bin/time), and the ratio of the full check to lexing+parsing+elaboration of
# the same file (check_bench, in one process). Then the small shapes that once blew up, each at
# n and 2n (the exponential guard_dag and unify_dag at n and n + 2, rules at n and n + 1
# premises, machine at n and n + 1 formers), median of 3 runs with peak memory, for the built
# binary and, when BEFORE names one, for an earlier binary too, whose outputs are compared with
# the built one's. Writes bench/RESULTS.md and bench/scaling.png. Not part of CI: it takes the
# better part of an hour with a slow BEFORE binary, and installs gnuplot when it is missing.
#
#   bench/run.sh [RUNS]        RUNS defaults to 5; BENCH_N overrides n, BENCH_BUILD the build dir
#   BEFORE=PATH                an earlier sigcheck to measure against on the blow-up shapes
#   BENCH_LIMIT=S              seconds a blow-up run may take (default 60); slower runs are
#                              stopped and shown as "> S s", and the larger size is not tried
#   BENCH_BLOWUP="NAME=N ..."  other n for some of the blow-up shapes (e.g. for a quick trial)
#   BENCH_OUT=FILE             where to write the results (default bench/RESULTS.md; the chart
#                              goes beside it)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/bench}
runs=${1:-5}
n=${BENCH_N:-25000}
before=${BEFORE:-}
limit=${BENCH_LIMIT:-60}
results=${BENCH_OUT:-$root/bench/RESULTS.md}
chart=$(dirname "$results")/scaling.png
if [ -n "$before" ] && [ ! -x "$before" ]; then
  echo "BEFORE=$before is not an executable" >&2
  exit 1
fi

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

# The shapes that once blew up. Each row of a table is one binary. Every shape is run with the
# built binary first, and with BEFORE after all of them: a long run of the old binary leaves the
# machine slower for a while (runs of a twentieth of a second made after one took a quarter
# longer, three in a row), so none comes before a run of the built one. A run over the time
# limit is stopped and not repeated, and the larger size is then not tried for that binary.
blowup_sizes="guard_dag=26 guard_chain=8000 back_chain=8000 lam_chain=8000 unify_dag=16
  unify_chain=4000 implicits=800 binders_holes=800 rules=6 machine=3 untyped_binders=1000"
size_of() {
  local s=$1 kv n_of=""
  for kv in $blowup_sizes ${BENCH_BLOWUP:-}; do
    [ "${kv%%=*}" = "$s" ] && n_of=${kv#*=}
  done
  echo "$n_of"
}
larger() {
  case $1 in
    guard_dag | unify_dag) echo $(($2 + 2)) ;;
    rules | machine) echo $(($2 + 1)) ;;
    *) echo $((2 * $2)) ;;
  esac
}
bins=(after)
declare -A binary=([after]=$sigcheck)
if [ -n "$before" ]; then
  bins=(before after)
  binary[before]=$before
fi
# One run: appends "secs kb" to the list of the shape, binary and size, or marks it as over the
# limit.
# The first run's output, error output and status are kept for the comparison of the binaries.
# Seconds come from the shell's clock to the millisecond (the targets are fractions of a second,
# where /usr/bin/time's hundredths make the ratios noise); the peak memory from /usr/bin/time.
blowup_run() {
  local b=$1 size=$2 file=$3 tag=$shape-$1-$2 st t0 t1
  [ -e "$work/over-$tag" ] && return 0
  st=0
  t0=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/t" timeout -k 5 "$limit" "${binary[$b]}" "$file" \
    >"$work/out-$tag.new" 2>"$work/err-$tag.new" || st=$?
  t1=$EPOCHREALTIME
  if [ "$st" = 124 ] || [ "$st" = 137 ]; then
    : >"$work/over-$tag"
    return 0
  fi
  if [ ! -e "$work/out-$tag" ]; then
    mv "$work/out-$tag.new" "$work/out-$tag"
    mv "$work/err-$tag.new" "$work/err-$tag"
    echo "$st" >"$work/status-$tag"
  fi
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }') $(tail -n 1 "$work/t")" \
    >>"$work/runs-$tag"
}
# A cell of the table: median seconds (or "> limit s"), median peak MB, and the status when the
# run did not check OK.
cell_secs() {
  local tag=$1 st
  if [ -e "$work/over-$tag" ]; then echo "> $limit s"; return; fi
  st=$(cat "$work/status-$tag")
  awk '{ print $1 }' "$work/runs-$tag" | median | tr -d '\n'
  if [ "$st" != 0 ]; then echo " (status $st)"; else echo; fi
}
cell_mb() {
  local tag=$1
  if [ -e "$work/over-$tag" ]; then echo "-"; return; fi
  awk '{ print $2 }' "$work/runs-$tag" | median | awk '{ printf "%.0f\n", $1 / 1024 }'
}
blowup_md=""
blowup_shapes="guard_dag guard_chain back_chain lam_chain unify_dag unify_chain implicits
  binders_holes rules machine untyped_binders"
rm -f "$work"/runs-* "$work"/over-* "$work"/out-* "$work"/err-* "$work"/status-*
for b in after before; do
  [ -n "${binary[$b]:-}" ] || continue
  for shape in $blowup_shapes; do
    n1=$(size_of "$shape")
    n2=$(larger "$shape" "$n1")
    for size in "$n1" "$n2"; do
      [ -e "$work/$shape-$size.sig" ] || "$check_bench" shape "$shape" "$size" >"$work/$shape-$size.sig"
      for ((r = 0; r < 3; r++)); do
        # Over the limit at the smaller size means over it at the larger one: not tried.
        if [ "$size" = "$n2" ] && [ -e "$work/over-$shape-$b-$n1" ]; then
          : >"$work/over-$shape-$b-$n2"
        fi
        blowup_run "$b" "$size" "$work/$shape-$size.sig"
      done
    done
  done
done
printf '\n%15s %7s %8s %12s %8s %12s %8s %7s\n' shape binary n s MB "2n or n+k" MB ratio
for shape in $blowup_shapes; do
  n1=$(size_of "$shape")
  n2=$(larger "$shape" "$n1")
  case $shape in
    guard_dag | unify_dag) step="+2" ;;
    rules) step="+1 premise" ;;
    machine) step="+1 former" ;;
    *) step="doubling" ;;
  esac
  bytes1=$(stat -c %s "$work/$shape-$n1.sig")
  bytes2=$(stat -c %s "$work/$shape-$n2.sig")
  table="| binary | s at $n1 | peak MB at $n1 | s at $n2 | peak MB at $n2 | ratio per $step (s) | ratio (MB) |"$'\n'
  table+="|---|---:|---:|---:|---:|---:|---:|"$'\n'
  for b in "${bins[@]}"; do
    s1=$(cell_secs "$shape-$b-$n1") m1=$(cell_mb "$shape-$b-$n1")
    s2=$(cell_secs "$shape-$b-$n2") m2=$(cell_mb "$shape-$b-$n2")
    rt=- rm=-
    if [ ! -e "$work/over-$shape-$b-$n1" ] && [ ! -e "$work/over-$shape-$b-$n2" ]; then
      rt=$(awk -v a="${s2%% *}" -v b="${s1%% *}" 'BEGIN { print (b > 0) ? sprintf("%.2f", a / b) : "-" }')
      rt=${rt/inf/-}
      rm=$(awk -v a="$m2" -v b="$m1" 'BEGIN { print (b > 0) ? sprintf("%.2f", a / b) : "-" }')
    fi
    printf '%15s %7s %8s %12s %8s %12s %8s %7s\n' "$shape" "$b" "$n1" "$s1" "$m1" "$s2" "$m2" "$rt"
    table+="| $b | $s1 | $m1 | $s2 | $m2 | $rt | $rm |"$'\n'
  done
  same=""
  if [ -n "$before" ]; then
    verdict="identical" differ=""
    for size in "$n1" "$n2"; do
      if [ -e "$work/over-$shape-before-$size" ] || [ -e "$work/over-$shape-after-$size" ]; then
        verdict="identical where both finished"
        continue
      fi
      for part in out err status; do
        if ! cmp -s "$work/$part-$shape-before-$size" "$work/$part-$shape-after-$size"; then
          differ+=" $size"
          echo "$shape: the outputs of BEFORE and of the built binary differ at $size" >&2
          break
        fi
      done
    done
    [ -n "$differ" ] && verdict="DIFFERENT at$differ"
    same=" Outputs (standard output, standard error, status) of before and after: $verdict."
  fi
  blowup_md+="### $shape"$'\n\n'
  blowup_md+="\`check_bench shape $shape N\` at $n1 ($bytes1 bytes) and $n2 ($bytes2 bytes).$same"$'\n\n'
  blowup_md+="$table"$'\n'
done

gnuplot <<EOF
set terminal png size 900,540
set output '$chart'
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
if [ -f "$results" ]; then
  notes=$(awk -v m="$marker" 'found { print } $0 == m { found = 1 }' "$results")
fi
before_name=""
if [ -n "$before" ]; then
  before_name="\`$before\`"
  # A binary kept beside the commit it was built from (a file REV next to it) is named by it.
  if [ -f "$(dirname "$before")/REV" ]; then
    before_name+=", built from $(cut -c1-7 "$(dirname "$before")/REV")"
  fi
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
  echo "## Small signatures that blew up"
  echo
  echo "Each shape at n and 2n (guard_dag and unify_dag, exponential by construction, at n and"
  echo "n + 2; rules at n and n + 1 premises; machine at n and n + 1 formers, the new former's rule"
  echo "having two premises more): median wall-clock seconds and median peak resident memory of 3"
  echo "runs. A run over $limit s was stopped (\"> $limit s\") and the larger size was then not tried."
  echo "A ratio near 2 per doubling is linear, near 4 quadratic."
  if [ -n "$before" ]; then
    echo "before: $before_name; after: the built binary, commit $(git -C "$root" rev-parse --short HEAD)."
    echo "Every shape ran with the built binary first, and with the earlier one after all of them: a"
    echo "long run leaves the machine slower for the short runs that follow it."
  else
    echo "after: the built binary, commit $(git -C "$root" rev-parse --short HEAD) (no BEFORE binary given)."
  fi
  echo
  printf '%s' "$blowup_md"
  echo "$marker"
  if [ -n "$notes" ]; then printf '%s\n' "$notes"; fi
} >"$results"
echo "wrote $results and $chart"
