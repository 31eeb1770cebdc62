#!/usr/bin/env bash
set -euo pipefail
exports=$(nm --dynamic --defined-only --format=just-symbols "$1")
if [[ $exports != NSGetModule ]]; then
  echo "exports: $exports"
  exit 1
fi
symbols=$(nm "$1")
! grep _GLOBAL__sub_I <<<"$symbols"
