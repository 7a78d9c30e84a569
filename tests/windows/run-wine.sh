#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run-wine.sh KELVARA_EXE MSAA_CLIENT_EXE OUT_DIR: the Windows program under
# Wine, in a prefix of its own on an X server of its own with openbox, driven
# from outside with the keyboard and judged by screenshots and by what an
# MSAA client reads from another process. At each DPI from 96 to 288
# (Wine's LogPixels): the window, its caption and its layout, the sums bold
# at 12 points; a series with bars one twip per roll; the smallest window;
# maximise and restore; at 96 dpi four series in a row, each heard with its
# own sentence. Then a screen narrower than the window's smallest, at 144
# dpi, where the frame stays in front. What a user meets at 96 dpi, the
# front-end suite checks on Windows (FrontEnd.win32).
set -euo pipefail
exe=$1
client=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/wait.sh"
source "$here/wine.sh"
rm -rf "$out" && mkdir -p "$out"
wine_desktop "$out" 2200x1900x24
wine_window_manager

msaa() { "$wine" "$client" "$@"; }
place() { xwininfo -id "$window" | awk '/Width:|Height:/ {p = p $2 " "} END {print p}'; }
still() { local before; before=$(place) && sleep 0.3 && [ "$(place)" = "$before" ]; }
shot() { wait_for 30 still || true; sleep 0.5; import -window "$window" "$out/$dpi-$1.png"; }
keys() { xdotool windowactivate --sync "$window" key --delay 50 "$@"; }
# alert EXPECTED KEY...: the keys, then the alert the program raises, which must hold EXPECTED.
alert() {
    local expected=$1 && shift
    msaa alert >"$out/alert" &
    local listener=$!
    wait_for 60 grep -q listening "$out/alert" || fail "the MSAA client did not start"
    local before && before=$(msaa chart | head -1)
    keys "$@"
    # Under load Wine may drop a key it got before it took the focus the
    # window manager gave it, and an alert may come late: where the chart
    # still reads as before, no series ran, and the key is pressed again.
    if ! wait_for 20 grep -q '^alert:' "$out/alert" && [ "$(msaa chart | head -1)" = "$before" ]; then
        keys "$@"
    fi
    wait "$listener" || fail "at $dpi dpi no alert after $*: $(cat "$out/alert")"
    grep -q "^alert: $expected" "$out/alert" || fail "at $dpi dpi the alert reads $(grep alert: "$out/alert")"
}
# bars NAME: the bars in a shot are one twip per roll of the counts the chart's items read.
bars() {
    shot "$1"
    local counts heights
    counts=$(grep '^item: Summe' "$out/alert" | sed 's/.*: //' | xargs)
    heights=$(/usr/bin/python3 "$here/bars.py" "$out/$dpi-$1.png")
    awk -v c="$counts" -v h="$heights" -v dpi="$dpi" 'BEGIN {
        n = split(c, count); if (split(h, height) != n || n != 11) exit 1
        for (i = 1; i <= n; i++) if ((d = height[i] - count[i] * dpi / 1440) > 1 || d < -1) exit 1 }' ||
        fail "at $dpi dpi ($1) bars of $heights pixels for counts $counts"
}
band() { /usr/bin/python3 "$here/../e2e/borders.py" "$out/$dpi-$1.png" $((1500 * dpi / 1440)) || fail "at $dpi dpi: layout ($1)"; }

for dpi in 96 120 144 192 240 288; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
    # Wine 10 reads the DPI once a server (Wine 8 once a process): the next
    # program starts a new one.
    "$wineserver" -w
    "$wine" "$exe" >"$out/$dpi.log" 2>&1 &
    program=$!
    window=$(wait_for 120 shown --name '^Kelvara 2000 by Orvandel$') ||
        fail "at $dpi dpi no window; Wine said: $(tail -5 "$out/$dpi.log")"
    shot opened && band opened
    /usr/bin/python3 "$here/digits.py" "$out/$dpi-opened.png" $dpi || fail "at $dpi dpi the sums are not drawn bold at 12 points"

    # "Würfeln" has the focus: Space presses it.
    alert "5000 Würfe" space && bars first
    if [ $dpi = 96 ]; then
        # Series in a row, each heard with its own sentence however late a listener reads it.
        msaa alert 4 >"$out/alerts" &
        listener=$!
        wait_for 60 grep -q listening "$out/alerts" || fail "the MSAA client did not start"
        xdotool windowactivate --sync "$window" key --delay 0 space space space space
        wait "$listener" || fail "not four alerts: $(cat "$out/alerts")"
        # Wine (8) delivers the four events to another process in no set order.
        [ "$(grep -o '^alert: [0-9]* Würfe' "$out/alerts" | sort -n -k2 | xargs)" = "alert: 10000 Würfe alert: 15000 Würfe alert: 20000 Würfe alert: 25000 Würfe" ] ||
            fail "four series were heard as $(grep '^alert:' "$out/alerts" | cut -c1-20 | xargs)"
    fi
    # Dragged too small, the window comes back to its smallest size.
    smallest="$(((6501 * dpi + 1439) / 1440)) $(((3450 * dpi + 1439) / 1440)) "
    xdotool windowsize "$window" 100 100
    wait_for 30 sh -c "[ \"\$(xwininfo -id $window | awk '/Width:|Height:/ {p = p \$2 \" \"} END {print p}')\" = '$smallest' ]" ||
        fail "at $dpi dpi the smallest window is $(place), not $smallest"
    shot smallest && band smallest
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    wait_for 30 sh -c "[ \$(xwininfo -id $window | awk '/Width:/ {print \$2}') -gt 2000 ]" || fail "at $dpi dpi not maximised"
    shot maximised
    # Wine 8 gives a maximised window above 96 dpi a client area a few rows
    # shorter than its X window (1 at 120 dpi, 4 at 144), whose black
    # background shows below it: those rows are not the window's.
    f=$out/$dpi-maximised.png
    while [ "$(convert "$f" -gravity South -crop 0x1+0+0 +repage -format '%[fx:maxima]' info:)" = 0 ]; do
        convert "$f" -gravity South -chop 0x1 "$f"
    done
    band maximised
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_for 30 sh -c "[ \"\$(xwininfo -id $window | awk '/Width:|Height:/ {p = p \$2 \" \"} END {print p}')\" = '$smallest' ]" ||
        fail "at $dpi dpi restored to $(place), not $smallest"
    wmctrl -i -c "$window"
    wait "$program" || fail "at $dpi dpi the program ended with status $?"
    echo "$dpi dpi: passed"
done

# A screen narrower than the window's smallest (640 by 480 at 144 dpi): the
# screen area keeps a taller size than its room, and the frame with its
# buttons and box stays in front of it.
kill "$manager"
wide=$server
trap 'kill $wide $server ${manager:-} 2>/dev/null; "$wineserver" -k 2>/dev/null' EXIT
x_server 640x480x24 || fail "no narrow X server"
export DISPLAY=$display
wine_window_manager
dpi=144
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
"$wineserver" -w
"$wine" "$exe" >"$out/narrow.log" 2>&1 &
program=$!
window=$(wait_for 120 shown --name '^Kelvara 2000 by Orvandel$') || fail "no window on the narrow screen"
shot narrow
/usr/bin/python3 "$here/front.py" "$out/$dpi-narrow.png" 150 || fail "on a narrow screen the screen area covers the frame"
wmctrl -i -c "$window"
wait "$program" || fail "on the narrow screen the program ended with status $?"
echo "narrow screen: passed"
