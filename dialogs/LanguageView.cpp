// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LanguageView.h"

#include "platform/Centring.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/TextFit.h"
#include "settings/LanguageTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using C = LanguageComponent;

// What a push button's frame and a panel's bevels take of their widths.
constexpr int kButtonMargins = 6;
constexpr int kPanelMargins = 4;

// The widget of that name inside `window`, not inside a window it owns.
QWidget* findIn(QWidget& window, const QString& name) {
    // The search goes level by level, so of two widgets with the same name the one nearer to the
    // window is found. The window itself is not compared.
    QList<QWidget*> level = {&window};
    while (!level.isEmpty()) {
        QList<QWidget*> next;
        for (QWidget* parent : level)
            for (QObject* child : parent->children()) {
                auto* w = qobject_cast<QWidget*>(child);
                // Children that are no widgets, such as layouts or timers, are passed over. An
                // owned window is left out with everything below it.
                if (!w || w->isWindow()) continue;
                if (w->objectName() == name) return w;
                next.append(w);
            }
        level = next;
    }
    return nullptr;
}

// A caption in the widget's own font when it fits, else in a smaller one.
void fitCaption(QWidget* w, const QString& caption, int room) {
    // The font the widget has at its first fitting is kept as a property of the widget. Later
    // fittings start from it; otherwise a font made smaller for one language would stay small for
    // the next.
    const char* designFont = "languageDesignFont";
    if (!w->property(designFont).isValid()) w->setProperty(designFont, w->font());
    w->setFont(w->property(designFont).value<QFont>());
    platform::fitFontToRoom(w, caption, room);
}

void setCaption(QWidget* w, C component, const QString& caption) {
    // QTabWidget keeps its pages in an inner stack, so the tab widget is a page's grandparent, not
    // its parent.
    if (auto* tabs = w->parentWidget() ? qobject_cast<QTabWidget*>(
                                             w->parentWidget()->parentWidget())
                                       : nullptr) {
        if (const int i = tabs->indexOf(w); i >= 0) {
            tabs->setTabText(i, caption);
            return;
        }
    }
    // QPushButton derives from QAbstractButton, so it has to be tried first. Other buttons, such
    // as check boxes, fall to the later branch, where the font is not fitted.
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(caption);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->setText(caption);
        fitCaption(b, caption, b->width() - kButtonMargins);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(caption);
        if (component == C::Setup_cbxProstredie)
            b->resize(environmentBoxWidth(caption), b->height());
    } else if (auto* p = qobject_cast<platform::Panel*>(w)) {
        p->setCaption(caption);
        fitCaption(p, caption, p->width() - kPanelMargins);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(caption);
        if (component == C::lblRekord || component == C::lblNeprekon) l->adjustSize();
        if ((component == C::lblHSkore || component == C::lblInform) && l->parentWidget())
            centreOn(l, l->parentWidget()->width() / 2);
    }
}

} // namespace

void showLanguageTexts(const LanguageTexts& texts, QWidget& window) {
    for (C component : texts.components()) {
        const ComponentPlace place = componentPlace(component);
        if (place.window.isEmpty() || place.window != window.objectName()) continue;
        const ComponentTexts t = texts.of(component);
        // A place with a window but no widget names stands for the window itself, so only its
        // caption is used.
        if (place.widgets.isEmpty()) {
            if (t.caption) window.setWindowTitle(*t.caption);
            continue;
        }
        for (const QString& name : place.widgets) {
            QWidget* w = findIn(window, name);
            if (!w) continue;
            // A caption or hint that was not given leaves the widget as it is.
            if (t.caption) setCaption(w, component, *t.caption);
            if (t.hint) w->setToolTip(*t.hint);
            if (auto* group = qobject_cast<platform::RadioGroup*>(w); group && t.items &&
                                                                 group->items() != *t.items) {
                // The selection is read before the items are replaced and put back by index: it
                // follows the item's position, not its text.
                const int selected = group->itemIndex();
                group->setItems(*t.items);
                group->setItemIndex(selected);
            }
        }
    }
}
