// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the form's text box, and how it edits it, in
// place of Qt's own line-edit accessible. Qt's own (every version tried, up to
// 6.11) loops for ever or leaves out the space after a word at the end of the
// text, does not resolve the offsets -1 (the end) and -2 (the caret), and
// answers text attributes with an empty run, so Orca drops the last digit of
// a number and skips words. This one finds its boundaries from a list made
// once per request, so every request ends, and reports one attribute run
// over the whole text: a text box has no styling.
#pragma once

#include <QAccessibleWidget>

namespace kelvara {

class TextBoxWidget;

class TextBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(TextBoxWidget* box);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Reading
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Caret and selection
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    // Editing
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    TextBoxWidget* box() const;
    // The offset a request means: -1 is the end of the text, -2 the caret;
    // any other is taken as it is.
    int resolved(int offset) const;
    // The same, kept within the text.
    int clamped(int offset) const;
    // Which segment a request wants relative to the one at its offset.
    QString segment(int offset, QAccessible::TextBoundaryType boundaryType, int step,
                    int* startOffset, int* endOffset) const;
};

} // namespace kelvara
