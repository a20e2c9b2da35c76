#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks an example with the installed binary:
#   tests/install_check.sh BUILD_DIR
set -eu
build=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$here/run_case.sh" "$prefix/bin/sigcheck" "$here/../examples/streams.sig" "$here/cases/examples/streams"
