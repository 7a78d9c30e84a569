# SPDX-License-Identifier: GPL-3.0-or-later
# What the two toolchain files share: Debian's MinGW-w64 compilers for
# MINGW_ARCH (x86_64 or i686), with posix threads, since the win32-threads
# ones have no std::mutex, which GoogleTest needs; libraries and headers
# from the target's own tree only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_ARCH})
set(CMAKE_C_COMPILER ${MINGW_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_ARCH}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 puts its loader beside Wine's libraries, not on the PATH;
# it starts a 32-bit program with wine32's loader.
find_program(KELVARA_WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(KELVARA_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
if(KELVARA_WINE AND KELVARA_WINESERVER)
    # Tests run there, in a Wine prefix and a home of the build's own, quietly.
    set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine
        HOME=${CMAKE_BINARY_DIR}/wine-home WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
        ${KELVARA_WINE})
endif()
