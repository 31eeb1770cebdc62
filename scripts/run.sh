#!/usr/bin/env bash
# Builds the library and runs the example host.
source "$(dirname "$0")/packages.sh"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target zandparts_host
build/release/bin/host
