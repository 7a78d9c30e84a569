#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's page (build-web.sh) and its tests, through CTest in its own
# tree: the core as WebAssembly in node, the front-end suite and the page's
# own checks in Chromium, Firefox and WebKitGTK, and Orca reading the page
# in Chromium.
#   test-web.sh BUILD    builds in BUILD/web
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd -P)
build=${1:-build}

echo "== Web: the page and its tests in three browsers"
"$top/scripts/build-web.sh" "$build" kelvara_suite core_tests
status=0
(cd "$build/web/tree" && ctest --output-on-failure --no-tests=error) || status=$?
# The browsers' outcomes beside the other front ends', for the table.
mkdir -p "$build/frontend-results"
cp "$build"/web/tree/frontend-results/*.tsv "$build/frontend-results/" 2>/dev/null || true
exit $status
