# Cross-builds for 32-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-i686). The
# libraries built for it (NSPR, GoogleTest) are looked for under CMAKE_FIND_ROOT_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

# The POSIX thread model, for std::this_thread's sleeps in the runtime's timers.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# SSE arithmetic rounds every double as the 64-bit build does; the x87 unit keeps 80 bits.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# The compiler's own libraries go into each binary, so nothing but NSPR must sit beside them.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-static")
endforeach()

list(APPEND CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config knows nothing of the find root: PKG_CONFIG_LIBDIR must name the folder of NSPR's
# nspr.pc for Windows, or the build machine's own NSPR is taken (the preset "windows" sets both).

find_program(CMAKE_CROSSCOMPILING_EMULATOR wine)
