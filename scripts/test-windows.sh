#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs (build-windows.sh) and their tests, run under Wine
# through CTest's cross-compiling emulator (cmake/mingw-w64-*.cmake):
#   test-windows.sh BUILD    builds in BUILD/windows, tests both trees
# core_tests and the front-end suite at 96 to 288 dpi, for the 64-bit
# and the 32-bit program alike (Wine's 64-bit loader starts a 32-bit program
# with wine32); what both exes say of themselves and the installer, which is
# the 64-bit program's, once.
# Does nothing, and says so, where the cross compilers or Wine are missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd -P)
build=${1:-build}

for tool in x86_64-w64-mingw32-g++-posix i686-w64-mingw32-g++-posix; do
    command -v "$tool" >/dev/null || { echo "test-windows: no $tool, skipped"; exit 0; }
done
[ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || command -v wine >/dev/null ||
    { echo "test-windows: no Wine, skipped"; exit 0; }

echo "== Windows: the programs and their tests"
"$top/scripts/build-windows.sh" "$build" core_tests frontend_win32
status=0
(cd "$build/windows/x86_64" && ctest --output-on-failure --no-tests=error -j"$(nproc)") || status=$?
echo "== Windows: the 32-bit program and its tests"
(cd "$build/windows/i686" &&
    ctest --output-on-failure --no-tests=error -j"$(nproc)" -E '^Windows(Executable|Installer)$') ||
    status=$?
# The Windows front end's outcomes beside the others', for the table.
mkdir -p "$build/frontend-results"
cp "$build"/windows/{x86_64,i686}/frontend-results/*.tsv "$build/frontend-results/" 2>/dev/null || true
exit $status
