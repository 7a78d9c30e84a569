#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-frontend.sh DRIVER_EXE OUT_DIR DPI: the front-end suite's Windows
# driver, which runs the program's window in its own process, under Wine at
# DPI (Wine's LogPixels) in a prefix of its own on an X server of its own
# with two monitors and openbox.
set -euo pipefail
driver=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/wait.sh"
source "$here/wine.sh"
rm -rf "$out" && mkdir -p "$out"
wine_desktop "$out" 3100x1950x24
# The first wide enough for the window the suite drags to 800 by 600 at
# 96 dpi, at 288 (Wine 10 keeps a window within its monitor); the second
# too narrow for it at 96 dpi.
two_monitors 2600x1900x24 400x267x24
wine_window_manager
# Wine reads the DPI as its server starts: the driver starts a new one.
# reg.exe now and then ends without writing, with nothing said: once more.
dpi() { "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 && "$wineserver" -w; }
dpi "$3" || { "$wineserver" -w; dpi "$3"; } || fail "Wine did not take LogPixels $3"
# The runner writes its outcomes where the table is made, as a Windows path.
[ -z "${KELVARA_FRONTEND_RESULTS:-}" ] || export KELVARA_FRONTEND_RESULTS="Z:$KELVARA_FRONTEND_RESULTS"
"$wine" "$driver" "${@:4}"
