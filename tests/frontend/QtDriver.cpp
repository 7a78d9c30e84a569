// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite on the Qt front end: the real widgets, driven with
// Qt Test's mouse and a key per character, the box's own paste, the real
// message box read and closed as a user would, and what a screen reader
// gets read through Qt's accessibility interfaces. Under the offscreen
// platform, or an X server with a window manager (-platform xcb).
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
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

namespace kelvara::test {

namespace {

// How long a desktop may take to answer, in milliseconds: one that runs
// beside other suites answers late, and none that answers at all takes this.
constexpr int desktopAnswers = 30000;

std::string roleText(QAccessible::Role role) {
    const std::map<QAccessible::Role, std::string> names{
        {QAccessible::Chart, "chart"},
        {QAccessible::StaticText, "static text"},
        {QAccessible::Grouping, "grouping"},
        {QAccessible::PushButton, "push button"},
        {QAccessible::EditableText, "editable text"},
        {QAccessible::Graphic, "graphic"}};
    return names.contains(role) ? names.at(role) : "role " + std::to_string(role);
}

std::string textOf(QWidget* widget) {
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        return box->text().toStdString();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return shownCaption(button->text().toStdString());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        return shownCaption(frame->title().toStdString());
    }
    return qobject_cast<QLabel*>(widget)->text().toStdString();
}

class QtFrontEnd final : public FrontEndDriver {
  public:
    QtFrontEnd() : m_view(m_frmMain.form(), iconFromPixels(frmMainIcon()), 96) {
        // What reaches a screen reader from here is the EndToEnd test's, with
        // Orca; without one listening Qt drops accessibility events.
        m_view.setAnnouncementListener(
            [this](const std::string& text) { announced.push_back(text); });
        // A message box runs its own loop, whatever opened it (a click, a
        // resize the desktop made): read and close it there.
        QObject::connect(&m_reader, &QTimer::timeout, [this] { readMessageBox(); });
        m_reader.start(10);
        m_view.start();
        window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window(), desktopAnswers));
        // Framed by the desktop, laid out for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled(); }, desktopAnswers))
            << "the window never settled; the checks that follow say how";
    }

    Form& form() override { return m_frmMain.form(); }
    void sync() override { m_view.sync(); }

    void act(const std::string& verb, const std::vector<std::string>& w) override {
        const QSize before = window()->size();
        const QSize outerBefore = outerSize();
        QWidget* focus =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window();
        if (verb == "press") {
            QTest::mouseClick(widget(w.at(0)), Qt::LeftButton);
        } else if (verb == "type") {
            for (const char32_t c : QString::fromStdString(w.at(0)).toUcs4()) {
                const QString text = QString::fromUcs4(&c, 1); // Qt Test names ASCII keys only
                QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_unknown, text, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_unknown, text, Qt::NoModifier);
            }
        } else if (verb == "paste") {
            QApplication::clipboard()->setText(
                QString::fromUtf8(w.at(0).data(), static_cast<qsizetype>(w[0].size())));
            if (auto* box = qobject_cast<QLineEdit*>(focus)) {
                box->paste(); // what the box's menu does; elsewhere a paste reaches no box
            }
        } else if (verb == "key") {
            const std::map<std::string, Qt::Key> keys{
                {"Tab", Qt::Key_Tab},      {"Backtab", Qt::Key_Backtab},
                {"Enter", Qt::Key_Return}, {"Escape", Qt::Key_Escape},
                {"End", Qt::Key_End},      {"Backspace", Qt::Key_Backspace}};
            QTest::keyClick(focus, keys.at(w.at(0)),
                            w[0] == "Backtab" ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (verb == "resize") {
            const QMargins frame = window()->windowHandle()->frameMargins();
            window()->resize(std::stoi(w.at(0)) - frame.left() - frame.right(),
                             std::stoi(w.at(1)) - frame.top() - frame.bottom());
        } else if (verb == "maximise" || verb == "restore") {
            const bool maximise = verb == "maximise";
            maximise ? window()->showMaximized() : window()->showNormal();
            if (!QTest::qWaitFor([&] { return window()->isMaximized() == maximise; },
                                 desktopAnswers)) {
                throw NotApplicable{"the desktop does not " + verb + " windows"};
            }
        } else if (verb == "screen") {
            moveToScreen(QSize(std::stoi(w.at(0)), std::stoi(w.at(1))), std::stod(w.at(2)));
        }
        const QSize asked = outerSize(); // a handler's size write, as CLS's
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The desktop answers a size asked for (a drag, CLS, a maximise) in its
        // time, and gives the window back its activation once a message is
        // closed: until then keys reach no widget, and a user waits for it.
        // Its answer to an earlier drag may still come after CLS's request,
        // and is taken as the user's for as long as the desktop takes to
        // answer the request: settled, but not yet with the size CLS asked.
        // Where the desktop sets the size, the model's outer size goes on
        // changing until its answer is in: nothing was asked of it.
        const bool resized = verb == "resize" || verb == "maximise" || verb == "restore";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return (!resized || window()->size() != before) &&
                       (resized || asked == outerBefore || outerSize() == asked) && settled() &&
                       window()->isActiveWindow();
            },
            desktopAnswers))
            << verb << ": the window never settled; the checks that follow say how";
        if (verb == "maximise" && m_movedTo != nullptr && window()->screen() != m_movedTo) {
            throw NotApplicable{"the desktop maximised the window on another monitor"};
        }
    }

    std::string read(const std::string& what, const Control* control) override {
        QWidget* target = control != nullptr ? m_view.widgetOf(*control) : nullptr;
        QAccessibleInterface* face =
            target != nullptr ? QAccessible::queryAccessibleInterface(target) : nullptr;
        const auto size = [](QSize s) {
            return std::to_string(s.width()) + " " + std::to_string(s.height());
        };
        const std::map<std::string, std::function<std::string()>> readings{
            {"text", [&] { return textOf(target); }},
            {"shown", [&] { return target->isVisibleTo(window()) ? "yes" : "no"; }},
            {"place", [&] { return placeOf(target); }},
            {"inner", [&] { return size(window()->size()); }},
            {"outer", [&] { return size(window()->frameGeometry().size()); }},
            {"colours", [&] { return coloursOf(target); }},
            {"role", [&] { return roleText(face->role()); }},
            {"name", [&] { return face->text(QAccessible::Name).toStdString(); }},
            {"items", [&] { return itemNames(face); }},
            {"label",
             [&] { // the relation "is the label of" this box
                 const auto labels = face->relations(QAccessible::Label);
                 return labels.empty() ? ""
                                       : labels.front().first->object()->objectName().toStdString();
             }},
            {"focus",
             [] {
                 return QApplication::focusWidget()
                            ? QApplication::focusWidget()->objectName().toStdString()
                            : "";
             }},
            {"selected",
             [&] { return qobject_cast<QLineEdit*>(target)->selectedText().toStdString(); }},
            {"pointer",
             [] { return QGuiApplication::overrideCursor() != nullptr ? "busy" : "arrow"; }},
        };
        return readings.at(what)();
    }

    std::string pointedAt(int x, int y) override {
        const QPoint on = window()->mapToGlobal(QPoint(x, y));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window());
        while (QAccessibleInterface* inner = face->childAt(on.x(), on.y())) {
            face = inner;
        }
        return face->object()->objectName().toStdString();
    }

  private:
    QWidget* window() const { return m_view.window(); }
    // The window and its frame have the sizes the model holds, and so has
    // the X window where there is one: Qt takes a size it asks for at once,
    // and the window manager's answer to an earlier request may still come.
    bool settled() {
        return window()->size() == pixels(form().scaleWidth(), form().scaleHeight()) &&
               window()->frameGeometry().size() == outerSize() &&
               (!m_x11 || nearly(xWindowSize(), window()->size(), window()->devicePixelRatio()));
    }
    // A logical size is the screen's rounded either way: at twice the pixels
    // a maximised window 1963 high is 982 logical, which is 1964.
    static bool nearly(QSize pixels, QSize logical, qreal ratio) {
        return std::abs(pixels.width() - logical.width() * ratio) <= ratio / 2 &&
               std::abs(pixels.height() - logical.height() * ratio) <= ratio / 2;
    }
    QSize outerSize() { return pixels(form().width(), form().height()); }
    static QSize pixels(float width, float height) {
        const TwipScale scale(96);
        return {scale.toPixels(width), scale.toPixels(height)};
    }
    QSize xWindowSize() const {
        xcb_connection_t* connection = m_x11->connection();
        const auto id = static_cast<xcb_window_t>(window()->winId());
        xcb_get_geometry_reply_t* reply =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
        const QSize size = reply != nullptr ? QSize(reply->width, reply->height) : QSize();
        std::free(reply);
        return size;
    }
    // To a monitor the desktop has, as a user drags it there.
    void moveToScreen(QSize free, double dpi) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto to = std::find_if(screens.begin(), screens.end(), [&](const QScreen* each) {
            return each->availableGeometry().size() == free && each->logicalDotsPerInch() == dpi;
        });
        if (to == screens.end()) {
            throw NotApplicable{"no monitor here has that free area at that DPI"};
        }
        m_movedTo = *to;
        window()->move((*to)->availableGeometry().topLeft());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window()->screen() == *to; }, desktopAnswers));
    }
    QWidget* widget(const std::string& name) const {
        return window()->findChild<QWidget*>(QString::fromStdString(name));
    }

    std::string placeOf(const QWidget* target) const {
        const QPoint at = target->mapTo(window(), QPoint(0, 0));
        return placeText(at.x(), at.y(), target->width(), target->height());
    }

    static std::string itemNames(QAccessibleInterface* chart) {
        std::string names;
        for (int i = 0; i < chart->childCount(); ++i) {
            names += i == 0 ? "" : "|";
            names += chart->child(i)->text(QAccessible::Name).toStdString();
        }
        return names;
    }

    std::string coloursOf(const QWidget* target) const {
        const QImage image = window()->grab().toImage();
        const qreal ratio = image.devicePixelRatio(); // the grab is in the screen's pixels
        const QRect place(target->mapTo(window(), QPoint(0, 0)) * ratio, target->size() * ratio);
        std::set<std::string> colours;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                colours.insert(image.pixelColor(x, y).name().mid(1).toStdString());
            }
        }
        return joined(colours);
    }

    void readMessageBox() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            errors.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
            box->accept();
        }
    }

    QTimer m_reader;
    const QScreen* m_movedTo = nullptr; // the monitor a step moved the window to
    RandomSource m_random = RandomSource::playing(everyThrowInTurn());
    FrmMain m_frmMain{m_random};
    QtFormView m_view;
    QNativeInterface::QX11Application* m_x11 = // offscreen hands one out too, with no connection
        QGuiApplication::platformName() == QLatin1String("xcb")
            ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
            : nullptr;
};

} // namespace

// The desktop names its column where it runs the suite more than once.
const char* frontEndName() {
    const char* desktop = std::getenv("KELVARA_DESKTOP_NAME");
    static const std::string name = "qt-" + QGuiApplication::platformName().toStdString() +
                                    (desktop != nullptr ? std::string("-") + desktop : "");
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
