// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include "platform/Panel.h"
#include "platform/StatusBar.h"

#include <QAccessibleWidget>

namespace platform {
namespace {

// A panel: the role it is given, its caption as its name unless it is
// given one, its own description only (its hint is the description Qt
// would give, which the name already says), and a checked state where it
// has one.
class PanelInterface final : public QAccessibleWidget {
public:
    explicit PanelInterface(Panel* panel) : QAccessibleWidget(panel, panel->accessibleRole()) {}

    // Asks the panel on every call, so the answer follows the panel and not the role handed to the
    // base class at construction.
    QAccessible::Role role() const override {
        return static_cast<const Panel*>(widget())->accessibleRole();
    }
    QString text(QAccessible::Text t) const override {
        const auto* p = static_cast<const Panel*>(widget());
        switch (t) {
        case QAccessible::Name:
            // A name given to the panel wins; a caption of spaces alone trims to an empty name.
            return p->accessibleName().isEmpty() ? p->caption().trimmed() : p->accessibleName();
        case QAccessible::Description:
            return p->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* p = static_cast<const Panel*>(widget());
        // Tests whether there is a checked state at all, not its value: a panel holding false is
        // still checkable, just not checked.
        if (p->accessibleChecked()) {
            s.checkable = true;
            s.checked = *p->accessibleChecked();
        }
        return s;
    }
};

// An area's description is only its own text, without the base class's fallback to the tool tip;
// its name still comes from the base class.
class AreaInterface final : public QAccessibleWidget {
public:
    explicit AreaInterface(AccessibleArea* area) : QAccessibleWidget(area, area->role()) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// Qt calls this with the object's class name and then with those of its base classes, so a
// subclass not listed here gets its base's interface. Each cast relies on the name matched before
// it, and null leaves the object to Qt's other factories.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::Panel"))
        return new PanelInterface(static_cast<Panel*>(object));
    if (className == QLatin1String("platform::AccessibleArea") ||
        className == QLatin1String("platform::Announcer"))
        return new AreaInterface(static_cast<AccessibleArea*>(object));
    if (className == QLatin1String("platform::StatusBar"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    return nullptr;
}

// Whether a reader reads, as the accessibility bus last told Qt.
class ReaderTracker final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { reading = active; }
    bool reading = false;
};

ReaderTracker& readerTracker() {
    // Qt keeps a bare pointer to the observer, so it has to outlive the installing call.
    static ReaderTracker tracker;
    return tracker;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(makeInterface);
    QAccessible::installActivationObserver(&readerTracker());
}

AccessibleArea::AccessibleArea(QAccessible::Role role, QWidget* parent)
    : QWidget(parent), role_(role) {
    // Mouse events pass to what lies beneath, and without a system background that also stays
    // visible.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

Announcer::Announcer(QWidget* parent) : AccessibleArea(QAccessible::Notification, parent) {
    setObjectName(QStringLiteral("oznam"));
    resize(1, 1);
}

void Announcer::announce(const QString& text) {
    last_ = text;
    // Shown anew only for a reader: every showing asks the window system
    // where the mouse is.
    const bool reading = screenReaderReading();
    // The name changes while the widget is hidden, so it is already in place when the widget
    // appears. Without a reader only the name changes.
    if (reading) hide();
    setAccessibleName(text);
    if (reading) show();
}

bool screenReaderReading() {
    // Either source suffices; the tracker stays false until installAccessibility() has registered
    // it and Qt reports a change.
    return QAccessible::isActive() || readerTracker().reading;
}

ScreenReaderWatch::ScreenReaderWatch(std::function<void()> started)
    : started_(std::move(started)) {
    // Qt holds this object's address from here on, so the destructor has to take it back.
    QAccessible::installActivationObserver(this);
}

ScreenReaderWatch::~ScreenReaderWatch() {
    QAccessible::removeActivationObserver(this);
}

void ScreenReaderWatch::accessibilityActiveChanged(bool active) {
    // Runs on each report of activation, not just the first; deactivation and an empty function
    // are ignored.
    if (active && started_) started_();
}

void setSpokenName(QWidget* widget, const QString& text) {
    // A null widget is ignored.
    if (widget && widget->accessibleName() != text) widget->setAccessibleName(text);
}

void setSpokenDescription(QWidget* widget, const QString& text) {
    if (widget && widget->accessibleDescription() != text) widget->setAccessibleDescription(text);
}

} // namespace platform
