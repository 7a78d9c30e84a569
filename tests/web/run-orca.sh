#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as a screen-reader user meets it in Chromium: the page opened as
# an app window on an X server with openbox, Orca listening through
# Chromium's AT-SPI bridge, keys pressed as the user presses them.
#   run-orca.sh PAGE OUT_DIR
set -euo pipefail
page=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/wait.sh"
source "$here/../e2e/orca.sh"
step() { echo "-- $*"; }

if [ "${3:-}" = "" ]; then
    # Its own home, runtime directory, X server and session bus, where the
    # accessibility bus that Chromium and Orca meet on is started.
    rm -rf "$out" && mkdir -p "$out/home" "$out/runtime" && chmod 700 "$out/runtime"
    export HOME=$out/home XDG_RUNTIME_DIR=$out/runtime XDG_CONFIG_HOME=$out/home/.config \
        XDG_CACHE_HOME=$out/home/.cache XDG_DATA_HOME=$out/home/.local/share
    unset WAYLAND_DISPLAY DISPLAY
    x_server 1280x1024x24 || fail "no X server"
    trap 'kill $server' EXIT
    DISPLAY=$display dbus-run-session -- bash "$0" "$page" "$out" bus
    exit
fi
trap 'kill $(jobs -p) $(pgrep -P "${orca:-0}") 2>/dev/null || true' EXIT
window_manager openbox || fail "openbox did not start"
start_orca "$out" || fail "Orca did not start"
# Chromium tells AT-SPI of its pages only when both ask it to.
ACCESSIBILITY_ENABLED=1 /usr/lib/chromium/chromium --no-sandbox --force-renderer-accessibility \
    --no-first-run --disable-background-networking --disable-component-update --disable-sync \
    --disable-gpu --user-data-dir="$out/profile" --app="file://$(realpath "$page")" \
    >"$out/chromium.log" 2>&1 &
window=$(wait_for 120 shown --name "^Kelvara 2000") || fail "the page's window did not appear"
# The focused button, read with the page as it loads (Orca 43 in two
# utterances, later ones in one).
spoken "Würfeln\( \(push \)\?button\.\?\)\?'" || fail "Orca did not read the page: $(grep -a 'SPEECH OUTPUT' "$out/orca.log" | tail -3)"
# Keys as the keyboard gives them, to the window that has the focus, once
# it has it: on a busy machine the window manager may give it late.
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
xdotool windowactivate "$window" 2>/dev/null || true
wait_for 120 focused || fail "the page's window did not take the focus"

step "Space on Würfeln: Orca speaks the eleven counts"
xdotool key space
spoken "5000 Würfe. Summe 2: " || fail "Orca did not speak the result: $(grep -a 'SPEECH OUTPUT' "$out/orca.log" | tail -5)"
spoke_counts 5000 || fail "Orca said other counts"

step "Tab onto the chart: its name carries the counts"
xdotool key Tab
wait_for 120 said_more "Histogramm der Augensummen. 5000 Würfe. Summe 2: .*Summe 12: [0-9]*\." ||
    fail "Orca did not read the chart: $(grep -a 'SPEECH OUTPUT\|BRAILLE LINE' "$out/orca.log" | tail -3)"

step "CLS twice: the same sentence is spoken twice"
xdotool key Tab Tab
xdotool key space
spoken "Das Histogramm ist leer." || fail "CLS was not spoken"
xdotool key space
spoken "Das Histogramm ist leer." 1 || fail "CLS again was not spoken again"

step "an error message is read, and Enter closes it"
xdotool key shift+Tab ctrl+a BackSpace Tab Tab space
spoken ".*Laufzeitfehler – Typen unverträglich: ein leerer Text ist keine Zahl" ||
    fail "Orca did not read the message: $(grep -a 'SPEECH OUTPUT' "$out/orca.log" | tail -3)"
xdotool key Return
echo "screen reader in the browser: all steps passed"
grep -a "SPEECH OUTPUT" "$out/orca.log" | sed 's/^/   /' | tail -12
