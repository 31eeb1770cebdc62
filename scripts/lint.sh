#!/usr/bin/env bash
# Checks the given C++ files, or all of them, with clang-format and clang-tidy.
source "$(dirname "$0")/packages.sh"
need_packages git clang-format clang-tidy
files=("$@")
(($#)) || mapfile -t files < <(git ls-files '*.h' '*.cpp')
cmake --preset release --log-level=WARNING >/dev/null
clang-format --dry-run --Werror "${files[@]}"
ignore_gcc_flags=(--extra-arg=-Wno-{unknown-warning-option,ignored-optimization-argument})
printf '%s\n' "${files[@]}" | sed -n '/\.cpp$/p' |
  xargs --no-run-if-empty -P "$(nproc)" -n 1 \
    clang-tidy -p build/release --quiet "${ignore_gcc_flags[@]}" 2>&1 |
  sed '/ warnings\? generated\.$/d'
