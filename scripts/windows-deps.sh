#!/usr/bin/env bash
# Builds what the Windows build links against, NSPR and GoogleTest, for 32-bit Windows into
# build/mingw, once: a later run finds them there. Debian ships neither for MinGW, so NSPR comes
# from Debian's source package and GoogleTest from /usr/src/googletest.
source "$(dirname "$0")/packages.sh"
need_packages g++-mingw-w64-i686 dpkg-dev googletest make

deps=$PWD/build/mingw
toolchain=$PWD/cmake/mingw-i686.cmake
jobs=$(($(nproc) < 3 ? $(nproc) : 3))

# apt-get source reads the source lists, which a machine set up for binaries alone lacks: they are
# copied from the binary lists of Debian's own archive.
has_sources() { apt-get indextargets --format '$(CREATED_BY)' | grep -qx Sources; }
add_sources() {
  local lists=/etc/apt/sources.list.d
  if [[ -f $lists/debian.sources ]]; then
    sed 's/^Types: deb$/Types: deb-src/' "$lists/debian.sources" |
      "${sudo[@]}" tee "$lists/zandparts-src.sources" >/dev/null
  fi
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
      "${sudo[@]}" tee "$lists/zandparts-src.list" >/dev/null
  fi
  "${sudo[@]}" apt-get update -qq
}

if [[ ! -f $deps/lib/pkgconfig/nspr.pc ]]; then
  has_sources || add_sources
  rm -rf "$deps/nspr"
  mkdir -p "$deps/nspr/build"
  (cd "$deps/nspr" && apt-get source -qq nspr >source.log 2>&1) || { cat "$deps/nspr/source.log"; exit 1; }
  # NSPR's configure takes --target for the machine that runs it, and builds its tools natively.
  # The WIN95 flavour keeps its threads' data in TlsAlloc slots: GCC ignores the __declspec(thread)
  # of the WINNT one, which would make that data global. Its DLL carries its own libgcc, as ours do.
  (cd "$deps/nspr/build" &&
    ../nspr-*/nspr/configure --target=i686-w64-mingw32 --enable-win32-target=WIN95 \
      --prefix="$deps" --enable-optimize --disable-debug LDFLAGS=-static-libgcc >configure.log 2>&1 &&
    make -j"$jobs" >make.log 2>&1 && make install >install.log 2>&1) ||
    { tail -n 30 "$deps"/nspr/build/*.log; exit 1; }
fi

if [[ ! -f $deps/lib/cmake/GTest/GTestConfig.cmake ]]; then
  cmake -S /usr/src/googletest -B "$deps/googletest" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DBUILD_GMOCK=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR= --log-level=WARNING >/dev/null
  cmake --build "$deps/googletest" -j"$jobs" >/dev/null
  cmake --install "$deps/googletest" >/dev/null
fi
