// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the form's text box, and how it edits it.
#include "TextBoxAccessible.h"

#include "TextBoxWidget.h"
#include "TextPieces.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace kelvara {

namespace {

// The offsets that divide the text into the pieces of one boundary type,
// from 0 to the text's length. A word runs from its start to the start of the
// next word, so that reading word by word speaks every character once. The
// box holds one line, so a line and a paragraph are the whole text.
std::vector<int> boundariesOf(const QString& text, QAccessible::TextBoundaryType boundaryType) {
    // Offset 0 is always first. For "ab cd" by word, the finder gives 2, 3 and 5. Only 3 starts a
    // word and 5 is the end, giving {0, 3, 5}, so the pieces are "ab " and "cd".
    std::vector<int> boundaries{0};
    // For characters, grapheme boundaries keep a surrogate pair or a base with its combining marks
    // together.
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    // Lines, paragraphs and any other type give {0, length}, or only {0} for empty text.
    default:
        if (!text.isEmpty()) {
            boundaries.push_back(static_cast<int>(text.size()));
        }
        return boundaries;
    }
    QTextBoundaryFinder finder(type, text);
    // Each step moves forward, and past the end the finder answers -1.
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        const bool wordStart = (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) != 0;
        if (type != QTextBoundaryFinder::Word || wordStart || at == text.size()) {
            boundaries.push_back(static_cast<int>(at));
        }
    }
    // This guarantees the list ends at the text's length, however the finder ended. Empty text
    // leaves {0}.
    if (boundaries.back() != text.size()) {
        boundaries.push_back(static_cast<int>(text.size()));
    }
    return boundaries;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBoxWidget* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
}

TextBoxWidget* TextBoxAccessible::box() const {
    return static_cast<TextBoxWidget*>(widget());
}

// Only the value is the box's text; the name, description and others come from the base class.
QString TextBoxAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
}

void TextBoxAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // Through QLineEdit::setText, which emits textChanged, so TextBoxWidget tells the core of the
    // new text.
    box()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

// Each cast adjusts this to the base the caller asked for; returning the plain pointer would hand
// out the wrong subobject.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    const int start = clamped(startOffset);
    // A reversed range gives an empty string rather than a negative length. With the caret at 3 in
    // a text of 5, text(-2, -1) gives the last two characters.
    const int end = std::max(start, clamped(endOffset));
    return box()->text().mid(start, end - start);
}

int TextBoxAccessible::characterCount() const {
    return static_cast<int>(box()->text().size());
}

int TextBoxAccessible::resolved(int offset) const {
    return resolvedOffset(offset, characterCount(), cursorPosition());
}

int TextBoxAccessible::clamped(int offset) const {
    return std::clamp(resolved(offset), 0, characterCount());
}

// The boundary list is rebuilt on every request from the current text. pieceNear picks the piece
// at the resolved offset, or the one step before or after it, and is told whether the pieces are
// characters.
QString TextBoxAccessible::segment(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                                   int* startOffset, int* endOffset) const {
    const QString all = box()->text();
    const TextPiece piece = pieceNear(boundariesOf(all, boundaryType), resolved(offset), step,
                                      boundaryType == QAccessible::CharBoundary);
    *startOffset = piece.start;
    *endOffset = piece.end;
    return all.mid(piece.start, piece.end - piece.start);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return segment(offset, boundaryType, 0, startOffset, endOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return segment(offset, boundaryType, -1, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return segment(offset, boundaryType, 1, startOffset, endOffset);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const int at = resolved(offset);
    // The offset equal to the length is accepted here, so the caret at the end still gets the one
    // run.
    if (at < 0 || at > characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QRect TextBoxAccessible::characterRect(int offset) const {
    const QString all = box()->text();
    offset = resolved(offset);
    // The offset equal to the length has no character, so it gets an empty rectangle, as does any
    // offset outside the text.
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // The caret's rectangle reaches five pixels left of where it stands; the
    // text starts as far left of the caret as the text before the caret is wide.
    const QFontMetrics metrics(box()->font());
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret's left at 45 and the text before the caret 40 pixels wide, origin is 10. A
    // character whose preceding text is 12 pixels wide then starts at 22. In a scrolled box the
    // origin can be negative.
    const int origin =
        caret.left() + 5 - metrics.horizontalAdvance(all.left(box()->cursorPosition()));
    const QRect rect(origin + metrics.horizontalAdvance(all.left(offset)), caret.top(),
                     metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    // Assistive technology expects screen coordinates.
    return rect.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    // The point arrives in screen coordinates and is mapped into the box first.
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    // The box scrolls to keep its caret in view.
    setCursorPosition(clamped(startIndex));
}

int TextBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(clamped(position));
}

int TextBoxAccessible::selectionCount() const {
    // A line edit has at most one selection.
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Any index but 0, or no selection, leaves both offsets at 0.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    // With only one selection possible, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        const int start = clamped(startOffset);
        // If the end is before the start, the length is negative, which QLineEdit takes as a
        // selection running backwards.
        box()->setSelection(start, clamped(endOffset) - start);
    }
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Through the box's own editing, so that undo and its signals work as typed.
    const int start = clamped(startOffset);
    // The end is kept at or after the start, so the selection length is never negative.
    const int end = std::max(start, clamped(endOffset));
    box()->setSelection(start, end - start);
    // insert replaces the selection, or with an empty selection inserts at the caret. An empty
    // text deletes the selection.
    box()->insert(text);
}

} // namespace kelvara
