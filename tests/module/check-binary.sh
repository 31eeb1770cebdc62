#!/usr/bin/env bash
# Checks that each module exports NSGetModule alone, and runs no initialisers when it is loaded.
set -euo pipefail
for module; do
  if [[ $(head -c 2 "$module") == MZ ]]; then  # A Windows DLL, of which nm sees no exports.
    exports=$(objdump -p "$module" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
      sed -n 's/^\s*\[ *[0-9]*\] //p')
  else
    exports=$(nm --dynamic --defined-only --format=just-symbols "$module")
  fi
  if [[ $exports != NSGetModule ]]; then
    echo "$module exports: $exports"
    exit 1
  fi
  # On Windows each module carries the C++ library, whose pool for exceptions sets itself up.
  ! nm "$module" | grep _GLOBAL__sub_I | grep -v _GLOBAL__sub_I__ZN9__gnu_cxx9__freeresEv
done
