#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# frontend-table.sh RESULTS_DIR: the front-end suite's outcomes as a table,
# a scenario a row and a front end a column, from each driver's
# <front end>.tsv; the reasons for "n/a" follow it. Exits 1 if any failed.
set -euo pipefail
dir=$1
shopt -s nullglob
files=("$dir"/*.tsv)
[ ${#files[@]} -gt 0 ] || { echo "front-end suite: no results in $dir"; exit 1; }
awk -F'\t' '
    FNR == 1 { end = FILENAME; sub(/.*\//, "", end); sub(/\.tsv$/, "", end); ends[++n] = end }
    !($1 in seen) { seen[$1] = 1; rows[++m] = $1 }
    { outcome = $2; if (outcome ~ /^n\/a: /) { notes[++k] = end ", " $1 ": " substr(outcome, 6); outcome = "n/a" }
      cell[$1, end] = outcome; if (outcome == "FAILED") failed = 1 }
    END {
        printf "\n%-58s", "scenario"; for (i = 1; i <= n; i++) printf " %-17s", ends[i]; print ""
        for (r = 1; r <= m; r++) {
            printf "%-58s", rows[r]
            for (i = 1; i <= n; i++) printf " %-17s", ((rows[r], ends[i]) in cell ? cell[rows[r], ends[i]] : "missing")
            print ""
        }
        for (j = 1; j <= k; j++) print "  n/a " notes[j]
        exit failed
    }' "${files[@]}"
