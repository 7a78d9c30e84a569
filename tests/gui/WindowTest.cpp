// SPDX-License-Identifier: GPL-3.0-or-later
// The real widgets under Qt's offscreen platform: what only Qt shows, beside
// the front-end suite (tests/frontend), which every front end passes.
#include "GuiWindow.h"

#include "GuiSession.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace kelvara::test {

namespace {

// The interface Qt gives assistive technology for this object, looked up anew at each call.
QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Each private slot is one test run by QTest::qExec, and each builds its own GuiWindow, so no test
// sees another's edits.
class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    // In Qt's standard line-edit menu separators count as actions, so index 5 is the paste entry;
    // the '&' markers and any shortcut after a tab are cut away before comparing.
    void the_box_menu_speaks_german() {
        GuiWindow w;
        // The caller owns the menu createStandardContextMenu returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(
            w.find<QLineEdit>(QStringLiteral("txtAnz"))->createStandardContextMenu());
        QCOMPARE(
            menu->actions().at(5)->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0),
            QStringLiteral("Einfügen"));
    }

    void screen_area_clips_a_tall_bar_inside_its_border_and_shows_its_focus() {
        GuiWindow w;
        QWidget* screen = w.find(QStringLiteral("imgScreen"));
        w.form().array("Line1")(5).setHeight(20000); // taller than the screen area
        w.form().userResize(9000, 7000);
        screen->setFocus();
        // Focus may arrive through queued events, so this retries until it has.
        QTRY_VERIFY(screen->hasFocus());
        const QImage image = screen->grab().toImage();
        const int barX = w.find(QStringLiteral("Line1_5"))->geometry().center().x() + 1;
        // Row 0 is the border in the palette's Mid colour and row 2 is already the bar's green:
        // the bar is clipped at the border's inner edge, not drawn over it.
        QCOMPARE(image.pixel(barX, 0), screen->palette().color(QPalette::Mid).rgb());
        QCOMPARE(image.pixelColor(barX, 2), QColor(0, 192, 0));
        // The focus as a dotted outline just inside the border, the rest still black.
        QCOMPARE(image.pixel(50, 1), screen->palette().color(QPalette::Highlight).rgb());
        QCOMPARE(image.pixelColor(50, 2), QColor(0, 0, 0));
    }

    void every_accessible_child_names_the_parent_that_lists_it() {
        GuiWindow w;
        std::vector<QAccessibleInterface*> open{accessibleOf(w.window())};
        int seen = 0;
        // Children go in at the front and the walked parent comes off the back, so the tree is
        // walked level by level; seen counts children only, never the window itself.
        for (; !open.empty(); open.pop_back()) {
            QAccessibleInterface* parent = open.back();
            for (int i = 0; i < parent->childCount(); ++i, ++seen) {
                // Each child must name as its parent the one that listed it, and indexOfChild must
                // give back the very position it was listed at.
                QCOMPARE(parent->child(i)->parent()->object(), parent->object());
                QCOMPARE(parent->indexOfChild(parent->child(i)), i);
                open.insert(open.begin(), parent->child(i));
            }
        }
        QCOMPARE(seen, 17); // chart and frame; the frame's 4 controls; the chart's 11 items
    }

    void text_box_reads_in_the_pieces_a_screen_reader_asks_for() {
        GuiWindow w;
        auto* box = w.find<QLineEdit>(QStringLiteral("txtAnz"));
        box->setText(QStringLiteral("5000 Würfe. Noch 12,5!"));
        // Eight UTF-16 units in "5000 Würfe." put index 5 at 'W', 6 at 'ü' and 7 at 'r', so the
        // caret sits inside the second word, as the character row expects.
        box->setCursorPosition(7);
        QAccessibleTextInterface* text = accessibleOf(box)->textInterface();
        // A word runs to the next word's start; at the end the caret is on the last word.
        const struct {
            const char* name;
            QAccessible::TextBoundaryType boundary;
            int offset; // -1 the end, -2 the caret
            int step;   // -1 before, 0 at, 1 after
            const char* piece;
            int start;
            int end;
        } rows[] = {
            {"word at 0", QAccessible::WordBoundary, 0, 0, "5000 ", 0, 5},
            {"word at the caret", QAccessible::WordBoundary, -2, 0, "Würfe. ", 5, 12},
            {"word before 7", QAccessible::WordBoundary, 7, -1, "5000 ", 0, 5},
            {"word after 7", QAccessible::WordBoundary, 7, 1, "Noch ", 12, 17},
            {"word at the end", QAccessible::WordBoundary, -1, 0, "12,5!", 17, 22},
            {"sentence at 3", QAccessible::SentenceBoundary, 3, 0, "5000 Würfe. ", 0, 12},
            {"sentence at the end", QAccessible::SentenceBoundary, 22, 0, "Noch 12,5!", 12, 22},
            {"character at the caret", QAccessible::CharBoundary, -2, 0, "r", 7, 8},
        };
        for (const auto& row : rows) {
            // -9 is not a valid offset, so a call that never writes start or end fails the check
            // instead of matching by chance.
            int start = -9;
            int end = -9;
            const QString piece =
                row.step < 0   ? text->textBeforeOffset(row.offset, row.boundary, &start, &end)
                : row.step > 0 ? text->textAfterOffset(row.offset, row.boundary, &start, &end)
                               : text->textAtOffset(row.offset, row.boundary, &start, &end);
            // On failure the row's name is printed with what came back, so the failing row shows
            // at once.
            QVERIFY2(piece == QString::fromUtf8(row.piece) && start == row.start && end == row.end,
                     qPrintable(QStringLiteral("%1: %2 (%3-%4)")
                                    .arg(QLatin1String(row.name), piece)
                                    .arg(start)
                                    .arg(end)));
        }
    }

    void text_box_edits_and_selects_at_the_offsets_a_screen_reader_gives() {
        GuiWindow w;
        auto* box = w.find<QLineEdit>(QStringLiteral("txtAnz"));
        box->setText(QStringLiteral("5000"));
        // "5000" becomes "50700" with the 7 inserted at 2, then "0700" once the first character is
        // deleted; selection 0 from 1 to 3 then holds "70".
        accessibleOf(box)->editableTextInterface()->insertText(2, QStringLiteral("7"));
        accessibleOf(box)->editableTextInterface()->deleteText(0, 1);
        accessibleOf(box)->textInterface()->setSelection(0, 1, 3);
        QCOMPARE(box->selectedText(), QStringLiteral("70"));
        // -1 for the end and -2 for the caret, which Qt's own takes as they stand.
        QAccessibleEditableTextInterface* edit = accessibleOf(box)->editableTextInterface();
        box->setCursorPosition(1);
        // Caret at 1 gives "01700", and the end then gets the 9, giving "017009".
        edit->insertText(-2, QStringLiteral("1"));
        edit->insertText(-1, QStringLiteral("9"));
        QCOMPARE(box->text(), QStringLiteral("017009"));
        box->setCursorPosition(2);
        // Replacing caret to end with nothing leaves "01"; it is read from the form's control,
        // proving the edit reached the form, not only the widget.
        edit->replaceText(-2, -1, QString());
        QCOMPARE(w.form().control("txtAnz").text(), std::string("01"));
    }
};

} // namespace kelvara::test

int main(int argc, char* argv[]) {
    const auto app = kelvara::openGuiSession(
        argc, argv, {"Kelvara", "de.kelvara.Kelvara", "1.00", "WindowTest"});
    kelvara::test::WindowTest test;
    // The session object lives until qExec returns, which gives the number of failed tests as the
    // exit status.
    return QTest::qExec(&test, argc, argv);
}
#include "WindowTest.moc"
