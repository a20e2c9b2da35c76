#!/usr/bin/env bash
# Rewrites the expectations of the named cases (or of all) from the built binary:
#   tests/update_cases.sh build/release/sigcheck [tests/cases/NAME.sig ...]
set -eu
bin=$(realpath "$1"); shift
here=$(dirname "$0")
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("$here"/cases/*.sig)
for c in "${cases[@]}"; do bash "$here/run_case.sh" --update "$bin" "$(realpath "$c")"; done
