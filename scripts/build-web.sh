#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kelvara for the browser, built with Debian's Emscripten on the web front end:
#   build-web.sh BUILD [TARGET...]
# builds BUILD/web/kelvara.html, one page with everything inside it. TARGETs
# (the tests' and benchmarks' programs and pages) are built as well.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd -P)
mkdir -p "${1:-build}/web"
out=$(cd "${1:-build}/web" && pwd -P)
shift || true
# Emscripten's tools are node programs that need Debian's node modules, which
# a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs
tests=$([ $# -gt 0 ] && echo ON || echo OFF)
emcmake cmake -S "$top" -B "$out/tree" -DCMAKE_BUILD_TYPE=MinSizeRel -DKELVARA_FRONTEND=web \
    -DKELVARA_TESTS="$tests" -DKELVARA_BENCHMARKS="$tests" >/dev/null
cmake --build "$out/tree" -j"$(nproc)" --target kelvara "$@"
cp "$out/tree/kelvara.html" "$out/kelvara.html"
echo "built $out/kelvara.html ($(stat -c %s "$out/kelvara.html") bytes)"
