#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# digits.py SHOT.png DPI: the yellow digits in a screenshot of the window are
# drawn at 12 points and bold at that DPI: as tall as 0.6 of the face's
# pixel size and more, and with strokes (the middle length of the yellow runs
# across each row) a ninth of it and more. A raster face stays small and thin.
import statistics, subprocess, sys

png, dpi = sys.argv[1], int(sys.argv[2])
size = round(12 * dpi / 72)
w, h = map(int, subprocess.check_output(["convert", png, "-format", "%w %h", "info:"]).split())
raw = subprocess.check_output(["convert", png, "-depth", "8", "rgb:-"])
yellow = lambda x, y: raw[3 * (y * w + x)] > 200 and raw[3 * (y * w + x) + 1] > 200 and raw[3 * (y * w + x) + 2] < 80
rows = [y for y in range(h) if any(yellow(x, y) for x in range(w))]
runs = []
for y in rows:
    run = 0
    for x in range(w + 1):
        if x < w and yellow(x, y):
            run += 1
        elif run:
            runs.append(run)
            run = 0
height, stroke = rows[-1] - rows[0] + 1 if rows else 0, statistics.median(runs) if runs else 0
print(f"{png}: digits {height} pixels tall, strokes {stroke} wide, for a face of {size}")
if height < 0.6 * size or stroke < size / 9:
    sys.exit(f"FAIL: {png}: digits {height} pixels tall with strokes {stroke} wide, for a face of {size} pixels")
