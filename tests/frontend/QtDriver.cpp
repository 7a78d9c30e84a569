// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite on the Qt front end: the real widgets, driven with
// Qt Test's mouse and keys, the clipboard and the box's own paste, the real
// message box read and closed as a user would, and everything a screen
// reader gets read through Qt's accessibility interfaces. Under the
// offscreen platform, or an X server with a window manager.
#include "FrmMain.h"
#include "FrmMainIcon.h"
#include "FrontEndDriver.h"
#include "GuiSession.h"
#include "PixelIcon.h"
#include "QtFormView.h"
#include "Throws.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace kelvara::test {

namespace {

std::string roleText(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Chart:
        return "chart";
    case QAccessible::StaticText:
        return "static text";
    case QAccessible::Grouping:
        return "grouping";
    case QAccessible::PushButton:
        return "push button";
    case QAccessible::EditableText:
        return "editable text";
    case QAccessible::Graphic:
        return "graphic";
    default:
        return "role " + std::to_string(role);
    }
}

// What a button or frame shows: "&&" as "&", a lone "&" as the mark under
// the next letter, not as a character.
std::string shownText(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&') || (i + 1 < text.size() && text[++i] == QLatin1Char('&'))) {
            shown += text[i];
        }
    }
    return shown.toStdString();
}

class QtFrontEnd final : public FrontEndDriver {
  public:
    QtFrontEnd() : m_view(m_frmMain.form(), iconFromPixels(frmMainIcon()), 96) {
        // What reaches a screen reader from here is the EndToEnd test's, with
        // Orca: offscreen, Qt drops accessibility events with none listening.
        m_view.setAnnouncementListener([this](const std::string& text) { m_announced.push_back(text); });
        m_view.start();
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
        settle();
    }

    std::string act(const Step& step) override {
        const std::vector<std::string>& w = step.words;
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window();
        if (step.verb == "press") {
            QTimer reader; // the message box runs its own loop: read and close it there
            QObject::connect(&reader, &QTimer::timeout, [this] { readMessageBox(); });
            reader.start(10);
            QTest::mouseClick(widget(w.at(0)), Qt::LeftButton);
        } else if (step.verb == "type") {
            // A key each, as its text: Qt Test's own names cover ASCII only.
            for (const char32_t c : QString::fromStdString(w.at(0)).toUcs4()) {
                const QString text = QString::fromUcs4(&c, 1);
                QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, text, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, text, Qt::NoModifier);
            }
        } else if (step.verb == "paste") {
            QApplication::clipboard()->setText(QString::fromUtf8(w.at(0).data(),
                                                                 static_cast<qsizetype>(w.at(0).size())));
            auto* box = qobject_cast<QLineEdit*>(focus);
            if (box == nullptr) {
                return "the focus is on " + focus->objectName().toStdString() + ", no text box";
            }
            box->paste(); // what the box's menu does
        } else if (step.verb == "key") {
            pressKey(focus, w.at(0));
        } else if (step.verb == "resize") {
            const QMargins frame = window()->windowHandle()->frameMargins();
            window()->resize(std::stoi(w.at(0)) - frame.left() - frame.right(),
                             std::stoi(w.at(1)) - frame.top() - frame.bottom());
        } else if (step.verb == "maximise" || step.verb == "restore") {
            const bool maximise = step.verb == "maximise";
            maximise ? window()->showMaximized() : window()->showNormal();
            if (!QTest::qWaitFor([&] { return window()->isMaximized() == maximise; })) {
                return "the desktop did not " + step.verb + " the window";
            }
        } else if (step.verb == "screen") {
            return "Qt moves a window only between screens the platform has: one here";
        } else if (step.verb == "set") {
            Control& control = m_frmMain.form().control(w.at(1));
            w.at(0) == "caption" ? control.setCaption(w.at(2)) : control.setVisible(w.at(2) == "yes");
            m_view.sync();
        } else {
            return "no such action: " + step.verb;
        }
        settle();
        return "";
    }

    Reading read(const std::string& what, const std::string& name) override {
        QWidget* target = name.empty() ? nullptr : widget(name);
        QAccessibleInterface* face =
            target != nullptr ? QAccessible::queryAccessibleInterface(target) : nullptr;
        if (what == "text") {
            return {textOf(target)};
        }
        if (what == "shown") {
            return {target->isVisibleTo(window()) ? "yes" : "no"};
        }
        if (what == "place") {
            const QPoint at = target->mapTo(window(), QPoint(0, 0));
            return {std::to_string(at.x()) + " " + std::to_string(at.y()) + " " +
                    std::to_string(target->width()) + " " + std::to_string(target->height())};
        }
        if (what == "inner" || what == "outer") {
            const QSize size = what == "inner" ? window()->size() : window()->frameGeometry().size();
            return {std::to_string(size.width()) + " " + std::to_string(size.height())};
        }
        if (what == "colours") {
            return {coloursOf(target)};
        }
        if (what == "role") {
            return {roleText(face->role())};
        }
        if (what == "name") {
            return {face->text(QAccessible::Name).toStdString()};
        }
        if (what == "items") {
            std::string names;
            for (int i = 0; i < face->childCount(); ++i) {
                names += (i == 0 ? "" : "|") + face->child(i)->text(QAccessible::Name).toStdString();
            }
            return {names};
        }
        if (what == "label") {
            const auto labels = face->relations(QAccessible::Label); // what is the label of it
            return {labels.empty() ? "" : labels.front().first->object()->objectName().toStdString()};
        }
        if (what == "focus") {
            const QWidget* focus = QApplication::focusWidget();
            return {focus != nullptr ? focus->objectName().toStdString() : ""};
        }
        if (what == "selected") {
            return {qobject_cast<QLineEdit*>(target)->selectedText().toStdString()};
        }
        if (what == "pointer") {
            return {QGuiApplication::overrideCursor() != nullptr ? "busy" : "arrow"};
        }
        if (what == "announced" || what == "error") {
            std::deque<std::string>& queue = what == "error" ? m_errors : m_announced;
            const std::string first = queue.empty() ? "none" : queue.front();
            if (!queue.empty()) {
                queue.pop_front();
            }
            return {first};
        }
        return {"", "no such reading: " + what};
    }

  private:
    static void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QWidget* window() const { return m_view.window(); }

    QWidget* widget(const std::string& name) const {
        auto* found = window()->findChild<QWidget*>(QString::fromStdString(name));
        if (found == nullptr) {
            throw std::invalid_argument("no widget " + name);
        }
        return found;
    }

    static std::string textOf(QWidget* target) {
        if (auto* box = qobject_cast<QLineEdit*>(target)) {
            return box->text().toStdString();
        }
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            return shownText(button->text());
        }
        if (auto* frame = qobject_cast<QGroupBox*>(target)) {
            return shownText(frame->title());
        }
        return qobject_cast<QLabel*>(target)->text().toStdString();
    }

    std::string coloursOf(QWidget* target) const {
        const QImage image = window()->grab().toImage();
        const QRect place(target->mapTo(window(), QPoint(0, 0)), target->size());
        std::set<std::string> colours;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                colours.insert(image.pixelColor(x, y).name().mid(1).toStdString());
            }
        }
        std::string all;
        for (const std::string& colour : colours) {
            all += (all.empty() ? "" : " ") + colour;
        }
        return all;
    }

    void readMessageBox() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m_errors.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
            box->accept();
        }
    }

    static void pressKey(QWidget* focus, const std::string& key) {
        const std::map<std::string, Qt::Key> keys{
            {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab}, {"Enter", Qt::Key_Return},
            {"Escape", Qt::Key_Escape}, {"End", Qt::Key_End},         {"Backspace", Qt::Key_Backspace}};
        QTest::keyClick(focus, keys.at(key), key == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
    }

    RandomSource m_random = RandomSource::playing(everyThrowInTurn());
    FrmMain m_frmMain{m_random};
    QtFormView m_view;
    std::deque<std::string> m_errors;
    std::deque<std::string> m_announced;
};

} // namespace

const char* frontEndName() {
    static const std::string name = "qt-" + QGuiApplication::platformName().toStdString();
    return name.c_str();
}

std::unique_ptr<FrontEndDriver> startFrontEnd() {
    return std::make_unique<QtFrontEnd>();
}

} // namespace kelvara::test

int main(int argc, char* argv[]) {
    const auto app = kelvara::openGuiSession(
        argc, argv, {"Kelvara", "de.kelvara.Kelvara", "1.00", "frontend_qt"});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
