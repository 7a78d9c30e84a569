# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screen-reader tests: Orca on the session bus the test made,
# and what it said.

# start_orca OUT_DIR: Orca with no speech device and braille on: what it
# would say and show goes to its debug log, written line by line to a
# terminal and from there to OUT_DIR/orca.log. It is started so that it
# looks for no other Orca and ends none. Sets $orca; fails if Orca does not
# start.
start_orca() {
    mkfifo "$1/orca.in"
    sleep 600 >"$1/orca.in" &
    SPEECHD_ADDRESS=unix_socket:$1/no-speech script -qfec "/usr/bin/python3 -c 'import runpy, sys
main = runpy.run_path(\"/usr/bin/orca\", run_name=\"e2e\")[\"main\"]
# Orca 51 spells these other_orcas and set_process_name.
main.__globals__.update(otherOrcas=list, other_orcas=list, setProcessName=len, set_process_name=len)
sys.argv = [\"orca\", \"--debug-file=/dev/tty\"]
sys.exit(main())'" "$1/orca.log" <"$1/orca.in" >/dev/null 2>&1 &
    orca=$!
    orca_log=$1/orca.log
    # Listening before the program starts, as a user's Orca is. Orca 48,
    # started with a window already active, goes on with its default
    # script, which ignores that window's live regions.
    wait_for 120 said_more "SCRIPT MANAGER: Activated"
}

said() { grep -a -c "$1" "$orca_log" 2>/dev/null || true; }
said_more() { [ "$(said "$1")" -gt "${2:-0}" ]; }
# spoken TEXT [TIMES]: once Orca has said TEXT more than TIMES times.
spoken() { wait_for 120 said_more "SPEECH OUTPUT: '$1" "${2:-0}"; }
# spoke_counts TOTAL: the last series Orca spoke of TOTAL rolls named eleven
# counts that add up to it.
spoke_counts() {
    grep -a "SPEECH OUTPUT: '$1 Würfe" "$orca_log" | tail -1 | grep -o 'Summe [0-9]*: [0-9]*' |
        awk -v total="$1" -F': ' '{s += $2; n++} END {exit !(n == 11 && s == total)}'
}
