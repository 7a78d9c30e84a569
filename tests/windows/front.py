#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# front.py SHOT.png BAND: in a screenshot of the window, the frame band (its
# bottom BAND pixels) shows the frame, not the black screen area: at most a
# fiftieth of it is black, the text of its captions.
import subprocess, sys

png, band = sys.argv[1], int(sys.argv[2])
w, h = map(int, subprocess.check_output(["convert", png, "-format", "%w %h", "info:"]).split())
raw = subprocess.check_output(["convert", png, "-crop", f"{w}x{band}+0+{h - band}", "-depth", "8", "rgb:-"])
black = sum(1 for i in range(0, len(raw), 3) if raw[i:i + 3] == bytes(3))
if black * 50 > w * band:
    sys.exit(f"FAIL: {png}: {black} of the band's {w * band} pixels are black")
