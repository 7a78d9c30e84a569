// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line text as a screen reader reads it piece by piece: the offsets
// it asks with, and which piece (letter, word, sentence, the whole line) it
// gets near one. Where the pieces begin is the toolkit's to find; which one
// is meant is the same on every toolkit.
#pragma once

#include <vector>

namespace kelvara {

// The offset a request means: -1 is the end of the text, -2 the caret; any
// other is taken as it stands.
int resolvedOffset(int offset, int length, int caret);

struct TextPiece {
    int start = -1; // -1 with end -1: the offset lies outside the text
    int end = -1;
};

// `boundaries` runs from 0 to the text's length, each piece from one to the
// next. The piece `step` pieces after the one holding `at` (-1 the one
// before, 0 that one). At the end of the text a caret is on the last word or
// sentence, but after the last letter. Past either end: an empty piece there.
TextPiece pieceNear(const std::vector<int>& boundaries, int at, int step, bool letters);

} // namespace kelvara
