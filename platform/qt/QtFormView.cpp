// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt front end of a Form.
#include "QtFormView.h"

#include "ErrorText.h"
#include "FormOutline.h"
#include "LabelWidget.h"
#include "PictureBoxWidget.h"
#include "PixelLayout.h"
#include "ShapeWidget.h"
#include "TextBoxWidget.h"
#include "workarounds/Workarounds.h"

#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvara {

namespace {

QRect toQRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

} // namespace

// m_host is built before the window because FormWindow takes the host, and it is sized for the
// primary screen. By default an error goes to a message box; setErrorPresenter can replace that.
QtFormView::QtFormView(Form& form, const QIcon& icon, double dotsPerInch)
    : m_form(form),
      m_host(form, *this, FormWindow::roomOn(QGuiApplication::primaryScreen(), dotsPerInch)),
      m_presentError(
          [this](QWidget* /*window*/, const RuntimeError& error) { presentInMessageBox(error); }) {
    m_window = new FormWindow(m_host, dotsPerInch);
    m_window->setWindowTitle(QString::fromStdString(form.caption()));
    m_window->setWindowIcon(icon);
    m_window->setFocusMover([this](bool forwards) { return moveFocus(forwards); });
    // The widgets must exist before sync, since syncControl looks up each control's widget and
    // uses it without checking for null.
    createWidgets();
    sync();
    // With no starting control and the backwards flag false, nextTabStop gives the first stop in
    // tab order. If no control can take the focus, nothing is focused.
    if (const Control* first = nextTabStop(m_form, nullptr, false)) {
        widgetOf(*first)->setFocus();
    }
}

QtFormView::~QtFormView() {
    // Only the one override cursor that mousePointerChanged pushed is popped. Qt stacks override
    // cursors, so an unmatched restore would pop someone else's.
    if (m_busyCursor) {
        QGuiApplication::restoreOverrideCursor();
    }
    // m_window is a QPointer, so this is a no-op if the window is already gone. Deleting the
    // window also deletes every widget in m_widgets, which is left dangling.
    delete m_window;
}

void QtFormView::start() {
    // The load event runs before the window is first shown.
    m_host.load();
    m_window->show();
}

// Gives nullptr for a control with no widget. Callers in this file dereference the result
// directly, relying on createWidgets having made one widget per control.
QWidget* QtFormView::widgetOf(const Control& control) const {
    const auto found = m_widgets.find(&control);
    return found != m_widgets.end() ? found->second : nullptr;
}

// Two passes. The first makes widgets in the order of m_form.controls(), so a container must come
// before its children; otherwise widgetOf gives nullptr and the child becomes a window of its own.
// The second links labels and chart items, which may name controls later in the list.
void QtFormView::createWidgets() {
    for (Control* control : m_form.controls()) {
        QWidget* parent = m_window;
        if (control->parent() != nullptr) {
            parent = widgetOf(*control->parent());
            // A picture box's children go into its contents widget, not into the box itself.
            if (auto* box = dynamic_cast<PictureBoxWidget*>(parent)) {
                parent = box->contents();
            }
        }
        QWidget* widget = createWidget(*control, parent);
        widget->setObjectName(QString::fromStdString(kelvara::objectName(*control)));
        m_widgets[control] = widget;
    }
    for (const Control* control : m_form.controls()) {
        // setBuddy makes the label's mnemonic move the focus to this control.
        if (const Control* label = labelOf(m_form, *control)) {
            static_cast<LabelWidget*>(widgetOf(*label))->setBuddy(widgetOf(*control));
        }
        if (roleOf(*control) == Role::Chart) {
            const std::vector<const Control*> held = chartItems(m_form, *control);
            // The widgets stay in the order chartItems gives the controls.
            std::vector<QWidget*> items(held.size());
            std::transform(held.begin(), held.end(), items.begin(),
                           [this](const Control* each) { return widgetOf(*each); });
            static_cast<PictureBoxWidget*>(widgetOf(*control))->setChartItems(items);
        }
    }
}

QWidget* QtFormView::createWidget(Control& control, QWidget* parent) {
    switch (control.kind()) {
    case ControlKind::PictureBox:
        return new PictureBoxWidget(control, parent);
    case ControlKind::Frame: {
        // Opaque, so that a screen area left taller by a narrow layout stays behind it.
        auto* frame = new QGroupBox(parent);
        frame->setAutoFillBackground(true);
        return frame;
    }
    case ControlKind::Shape:
        return new ShapeWidget(control, parent);
    case ControlKind::Label:
        return new LabelWidget(control, parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(parent);
        // Both off, so that no button becomes the one Enter presses; a button acts only through
        // its clicked signal.
        button->setAutoDefault(false);
        button->setDefault(false);
        // The control is captured by reference, so it must outlive its button.
        connect(button, &QPushButton::clicked, this, [this, &control] {
            m_window->readFrame(); // a click may write the window's outer size
            m_host.click(control);
        });
        return button;
    }
    case ControlKind::TextBox:
        return new TextBoxWidget(
            [this, &control](char32_t typed) { return m_host.keyTyped(control, typed); },
            [this, &control](const QString& text) {
                return m_host.textChanged(control, text.toStdString());
            },
            parent);
    }
    return new QWidget(parent);
}

// This is a linear scan for the focused widget. If the focus is outside the mapped widgets, from
// is null and the search starts at the ends of the tab order.
bool QtFormView::moveFocus(bool forwards) {
    const auto focused = std::find_if(m_widgets.begin(), m_widgets.end(), [](const auto& each) {
        return each.second == QApplication::focusWidget();
    });
    const Control* from = focused == m_widgets.end() ? nullptr : focused->first;
    const Control* to = nextTabStop(m_form, from, !forwards);
    if (to == nullptr) {
        return false;
    }
    widgetOf(*to)->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Text is selected on entry only through Tab or Shift+Tab, not on a click.
    if (selectsTextOnEntry(*to)) {
        static_cast<TextBoxWidget*>(widgetOf(*to))->selectAll();
    }
    return true;
}

QFont QtFormView::fontFor(const Appearance& look) const {
    const PixelFont wanted = pixelFont(look, m_host.scale());
    // The application's font is the base, so an empty family list keeps its family.
    QFont font = QApplication::font();
    if (!wanted.families.empty()) {
        QStringList families;
        for (const std::string& family : wanted.families) {
            families << QString::fromStdString(family);
        }
        font.setFamilies(families);
    }
    font.setPixelSize(wanted.pixelSize);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    return font;
}

// Again whenever the window has moved to a screen of another DPI.
void QtFormView::syncFonts() {
    // m_fontDpi starts at 0, so the first call sets the fonts unless the scale reports 0 DPI.
    if (m_fontDpi == m_host.scale().dotsPerInch()) {
        return;
    }
    m_fontDpi = m_host.scale().dotsPerInch();
    // The window gets the default appearance's font for its children. Each label is given its own
    // caption font, sized from its look.
    m_window->setFont(fontFor(Appearance{}));
    for (const Control* control : m_form.controls()) {
        if (control->kind() == ControlKind::Label) {
            static_cast<LabelWidget*>(widgetOf(*control))->setCaptionFont(fontFor(control->look()));
        }
    }
}

void QtFormView::sync() {
    syncFonts();
    for (const Control* control : m_form.controls()) {
        syncControl(*control);
    }
    m_window->setWindowTitle(QString::fromStdString(m_form.caption()));
    m_window->setAccessibleName(m_window->windowTitle());
    // Asked last, once every widget has its geometry.
    m_window->askForModelSize();
}

void QtFormView::announce(const std::string& text) {
    workarounds::announce(m_window, QString::fromStdString(text));
    if (m_announcementListener) {
        m_announcementListener(text);
    }
}

namespace {
// Widgets that keep a text of their own get it only when it differs: each
// set repaints, and a text box would lose its caret and selection.
template <typename Widget>
void syncText(QWidget* widget, const QString& text, QString (Widget::*get)() const,
              void (Widget::*set)(const QString&)) {
    // The cast is unchecked: the widget must really be a Widget.
    auto* typed = static_cast<Widget*>(widget);
    if ((typed->*get)() != text) {
        (typed->*set)(text);
    }
}
} // namespace

void QtFormView::syncControl(const Control& control) {
    QWidget* widget = widgetOf(control);
    const QRect rect = toQRect(pixelRect(control, m_host.scale()));
    const QString caption = QString::fromStdString(control.caption());
    // Labels and text boxes get the caption as it is; frames and buttons get literalCaption of it.
    const QString literal = QString::fromStdString(literalCaption(control.caption()));
    switch (control.kind()) {
    case ControlKind::Label:
        syncText(widget, caption, &QLabel::text, &QLabel::setText);
        // A label takes its geometry from labelPlace, not from rect.
        syncLabel(control, *static_cast<LabelWidget*>(widget));
        break;
    case ControlKind::Frame:
        syncText(widget, literal, &QGroupBox::title, &QGroupBox::setTitle);
        widget->setGeometry(rect);
        break;
    case ControlKind::CommandButton:
        syncText(widget, literal, &QPushButton::text, &QPushButton::setText);
        widget->setGeometry(rect);
        break;
    case ControlKind::TextBox:
        static_cast<TextBoxWidget*>(widget)->showText(caption); // set only when it differs
        widget->setGeometry(rect);
        break;
    case ControlKind::PictureBox:
    case ControlKind::Shape:
        widget->setGeometry(rect);
        break;
    }
    // Set only on a change: each set tells a screen reader that it changed.
    const QString accessibleName = QString::fromStdString(control.accessibleName());
    if (widget->accessibleName() != accessibleName) {
        widget->setAccessibleName(accessibleName);
    }
    widget->setVisible(control.visible());
}

void QtFormView::syncLabel(const Control& label, LabelWidget& widget) {
    const LabelPlace place = labelPlace(m_form, label, m_host.scale());
    widget.setGeometry(toQRect(place.area));
    widget.setBody(toQRect(place.body));
}

void QtFormView::mousePointerChanged(int pointer) {
    // Only the hourglass means busy; any other pointer clears it. For example, Hourglass,
    // Hourglass, then Default gives one set and one restore.
    const bool busy = pointer == MousePointer::Hourglass;
    if (busy && !m_busyCursor) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!busy && m_busyCursor) {
        QGuiApplication::restoreOverrideCursor();
    }
    m_busyCursor = busy;
}

void QtFormView::showError(const RuntimeError& error) {
    m_presentError(m_window, error);
}

void QtFormView::presentInMessageBox(const RuntimeError& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(m_form.messageTitle()),
                    QString::fromStdString(errorText(error)), QMessageBox::Ok, m_window);
    box.setObjectName(QStringLiteral("errorBox"));
    // The message quotes what the user pasted: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    // The window active again once the box is closed, whether or not a
    // desktop activates it, and the focus back where it was.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // exec blocks in a nested event loop until the box is closed.
    box.exec();
    m_window->activateWindow();
    if (focus != nullptr) {
        focus->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace kelvara
