#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-browser.sh OUT_DIR COMMAND...: a browser test with its own home,
# runtime directory, session bus and X server (WebKitGTK's browser needs a
# display even for tests), so that no profile, cache or window reaches the
# caller's desktop.
set -euo pipefail
out=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/wait.sh"
rm -rf "$out" && mkdir -p "$out/home" "$out/runtime"
export HOME=$out/home XDG_RUNTIME_DIR=$out/runtime KELVARA_TEST_DIR=$out
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
x_server 1600x1200x24 || fail "no X server"
export DISPLAY=$display
trap 'kill $server 2>/dev/null' EXIT
dbus-run-session -- "$@"
