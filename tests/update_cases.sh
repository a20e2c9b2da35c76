#!/usr/bin/env bash
# Rewrites the expectations of the named cases (or of all, the examples included) from the built
# binary:
#   tests/update_cases.sh build/release/sigcheck [tests/cases/NAME.sig | examples/NAME.sig ...]
# An example's expectation lives under tests/cases/examples/, never beside the example.
set -eu
bin=$(realpath "$1"); shift
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../examples" && pwd)
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("$here"/cases/*.sig "$examples"/*.sig)
for c in "${cases[@]}"; do
  c=$(realpath "$c")
  if [ "$(dirname "$c")" = "$examples" ]; then
    bash "$here/run_case.sh" --update "$bin" "$c" "$here/cases/examples/$(basename "$c" .sig)"
  else
    bash "$here/run_case.sh" --update "$bin" "$c"
  fi
done
