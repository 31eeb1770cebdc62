#!/usr/bin/env bash
# Builds and runs the tests. With the argument "sanitize", under the sanitizers; with "windows",
# cross-built for 32-bit Windows and run under Wine, and the example host after them.
source "$(dirname "$0")/packages.sh"
preset=${1:-release}
jobs=$(nproc)
if [[ $preset == windows ]]; then
  scripts/windows-deps.sh
  # Wine's 32-bit half is a package of Debian's i386 architecture.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
  fi
  need_packages wine wine32
  export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # One server for every test, started apart from them (unless it runs already): a server that a
  # test starts holds the test's output open until it exits, seconds later.
  wineserver -p </dev/null &>/dev/null || true
  trap 'wineserver -k; wineserver -w' EXIT
  wine wineboot --init </dev/null &>/dev/null
  # Wine itself now and then crashes as a process ends when many run at once (`wine cmd /c exit`
  # does too), after the test has passed: so fewer at a time, and the preset runs a failure again.
  jobs=4
fi
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$jobs"
if [[ $preset == windows ]]; then
  wine build/windows/bin/host.exe | tail -n 1
fi
