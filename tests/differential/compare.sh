#!/usr/bin/env bash
# compare.sh OLD NEW DIR... : runs both binaries on every .sig file below the folders and
# reports each file whose standard output, standard error or exit status differ. Meant for
# changes that must keep behaviour: a clean run prints "same: N, differ: 0".
#   TIMEOUT=S   seconds per run (default 60); a timeout is reported as status 124
#   JOBS=N      parallel files (default 8)
set -u
old=$1 new=$2; shift 2
export old new T=${TIMEOUT:-60}
list=$(mktemp)
find "$@" -name '*.sig' -type f | sort > "$list"
one() {
  f=$1 d=$(mktemp -d)
  timeout "$T" "$old" "$f" >"$d/o1" 2>"$d/e1"; echo $? >"$d/s1"
  timeout "$T" "$new" "$f" >"$d/o2" 2>"$d/e2"; echo $? >"$d/s2"
  if cmp -s "$d/o1" "$d/o2" && cmp -s "$d/e1" "$d/e2" && cmp -s "$d/s1" "$d/s2"; then
    echo same
  else
    echo "differ $f (status $(cat "$d/s1") vs $(cat "$d/s2"))"
  fi
  rm -rf "$d"
}
export -f one
out=$(xargs -a "$list" -d '\n' -P "${JOBS:-8}" -I{} bash -c 'one "$1"' _ {})
rm -f "$list"
printf '%s\n' "$out" | grep '^differ' | sort
echo "same: $(printf '%s\n' "$out" | grep -c '^same'), differ: $(printf '%s\n' "$out" | grep -c '^differ')"
