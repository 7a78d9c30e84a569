# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests after wait.sh: wine_desktop OUT SCREEN makes
# an X server of SCREEN and a fresh Wine prefix, home and runtime directory
# in OUT, all ended when the script exits; it sets $wine and $wineserver.
# Wine is quiet, downloads no Mono or Gecko and writes no menu entries to
# the machine's desktop.
wine_desktop() {
    export HOME=$1/home XDG_RUNTIME_DIR=$1/runtime WINEPREFIX=$1/prefix WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
    wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
    x_server "$2"
    export DISPLAY=$display
    trap 'kill $server ${manager:-} ${nested:-} 2>/dev/null; "$wineserver" -k 2>/dev/null' EXIT
    "$wine" wineboot --init >/dev/null 2>&1 && "$wineserver" -w
}

# two_monitors FIRST SECOND: an X server inside that one, of two monitors
# side by side; Wine's later programs show there. Wine reads monitors from
# RandR's outputs (Xvfb has one) or else from Xinerama, which Xephyr places
# where it is told.
two_monitors() {
    exec 6<> <(:)
    Xephyr -displayfd 6 -origin 0,0 -screen "$1" -origin "${1%%x*},0" -screen "$2" +xinerama \
        -extension RANDR -nolisten tcp -noreset >/dev/null 2>&1 &
    nested=$!
    read -r -t 120 display <&6 && export DISPLAY=:$display
}

# wine_window_manager: openbox on that X server, and the prefix given Wine's
# fonts, which a new one lacks: without them "MS Sans Serif" is a stand-in.
wine_window_manager() {
    window_manager openbox || fail "openbox did not start"
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}
