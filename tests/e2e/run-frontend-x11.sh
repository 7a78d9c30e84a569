#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-frontend-x11.sh DRIVER OUT_DIR: the front-end suite's Qt driver on an
# X server of its own with openbox, where a window manager frames, resizes,
# maximises and restores the window. Its own home, runtime directory and
# session bus.
set -euo pipefail
driver=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wait.sh"
rm -rf "$out" && mkdir -p "$out/home" "$out/runtime"
export HOME=$out/home XDG_RUNTIME_DIR=$out/runtime
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WAYLAND_DISPLAY
x_server 1600x1200x24 || fail "no X server"
export DISPLAY=$display
trap 'kill $server ${manager:-} 2>/dev/null' EXIT
window_manager openbox || fail "openbox did not start"
dbus-run-session -- "$driver" -platform xcb "${@:3}"
