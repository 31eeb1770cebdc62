#!/usr/bin/env bash
# Builds and runs the tests. With the argument "sanitize", under the sanitizers.
source "$(dirname "$0")/packages.sh"
preset=${1:-release}
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
