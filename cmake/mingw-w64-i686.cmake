# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 32-bit Windows with Debian's MinGW-w64, whose programs
# run under Wine here, with wine32 installed:
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
set(MINGW_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
