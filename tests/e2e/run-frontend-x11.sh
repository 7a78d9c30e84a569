#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-frontend-x11.sh DRIVER OUT_DIR MANAGER SCALE: the front-end suite's Qt
# driver on an X server of its own with the window manager MANAGER, which
# frames, resizes, maximises and restores the window and moves it between
# two monitors, at Qt's scale factor SCALE. Its own home, runtime directory
# and session bus.
set -euo pipefail
driver=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wait.sh"
rm -rf "$out" && mkdir -p "$out/home" "$out/runtime"
export HOME=$out/home XDG_RUNTIME_DIR=$out/runtime
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A second monitor beside the first, too narrow for the window: 400 by 267
# pixels at 96 dpi in Qt's, whatever the scale.
read -r small_w small_h <<<"$(awk -v s="$4" 'BEGIN {print int(400 * s), int(267 * s)}')"
x_server $((2400 + small_w))x2000x24 || fail "no X server"
export DISPLAY=$display
trap 'kill $server ${manager:-} 2>/dev/null' EXIT
xrandr --setmonitor big 2400/635x2000/529+0+0 screen >/dev/null
xrandr --setmonitor small "$small_w/$((small_w * 254 / 960))x$small_h/$((small_h * 254 / 960))+2400+0" none >/dev/null
window_manager "$3" || fail "$3 did not start"
# The table's column for this desktop; openbox at 1 is the usual one.
[ "$3 $4" = "openbox 1" ] || export KELVARA_DESKTOP_NAME="$3-$4"
QT_SCALE_FACTOR=$4 dbus-run-session -- "$driver" -platform xcb "${@:5}"
