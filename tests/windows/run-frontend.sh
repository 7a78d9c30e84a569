#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-frontend.sh DRIVER_EXE OUT_DIR: the front-end suite's Windows driver,
# which runs the program's window in its own process, under Wine in a prefix
# of its own on an X server of its own with openbox.
set -euo pipefail
driver=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/wait.sh"
source "$here/wine.sh"
rm -rf "$out" && mkdir -p "$out"
wine_desktop "$out" 1600x1200x24
wine_window_manager
# The runner writes its outcomes where the table is made, as a Windows path.
[ -z "${KELVARA_FRONTEND_RESULTS:-}" ] || export KELVARA_FRONTEND_RESULTS="Z:$KELVARA_FRONTEND_RESULTS"
"$wine" "$driver" "${@:3}"
