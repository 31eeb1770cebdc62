#!/usr/bin/env bash
# Times the release build. Arguments go to Google Benchmark, and override those given here.
source "$(dirname "$0")/packages.sh"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target bench
build/release/bin/bench --benchmark_min_time=0.002 --benchmark_repetitions=40 \
  --benchmark_enable_random_interleaving=true "$@"
