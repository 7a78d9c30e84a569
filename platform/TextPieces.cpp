// SPDX-License-Identifier: GPL-3.0-or-later
// Which piece of a text a screen reader means.
#include "TextPieces.h"

#include <algorithm>

namespace kelvara {

// Negative offsets other than -1 and -2 pass through unchanged, and pieceNear then answers them as
// outside the text.
int resolvedOffset(int offset, int length, int caret) {
    if (offset == -1) {
        return length;
    }
    return offset == -2 ? caret : offset;
}

TextPiece pieceNear(const std::vector<int>& boundaries, int at, int step, bool letters) {
    const int length = boundaries.back();
    if (at < 0 || at > length) {
        return {};
    }
    const auto last = static_cast<int>(boundaries.size()) - 1; // the piece past the end
    // The index of the last boundary not greater than at: with boundaries {0,4,9}, at 4 gives
    // piece 1 ([4,9)); at 9 gives piece 2, past the end.
    int piece = static_cast<int>(std::upper_bound(boundaries.begin(), boundaries.end(), at) -
                                 boundaries.begin()) -
                1;
    // For words and sentences the end of the text counts as inside the last piece.
    if (piece == last && !letters) {
        piece = last - 1;
    }
    const int wanted = piece + step;
    // With boundaries {0,4,9}, step -1 from piece 0 gives {0,0}.
    if (wanted < 0 || wanted >= last) {
        const int edge = wanted < 0 ? 0 : length;
        return {edge, edge};
    }
    return {boundaries[static_cast<std::size_t>(wanted)],
            boundaries[static_cast<std::size_t>(wanted) + 1]};
}

} // namespace kelvara
