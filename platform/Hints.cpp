/*
 * Finds the control or menu item that the user is at and announces its long hint. Each time the
 * event loop is about to wait, Subject picks the item and Follow emits HintChanged if the text is
 * a new one. The menus' own signals feed Follow too. Tooltips go another way: the event filter
 * shows the short part of the same property.
 */
#include "platform/Hints.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

namespace {

QString HintOf(const QObject* subject) {
    return subject == nullptr ? QString() : subject->property("hint").toString();
}

} // namespace

// The menus must be in the window by now, for only those found here are connected.
THints::THints(QWidget& window, TMainMenu& menu) : Window(window), Menu(menu) {
    window.installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { Follow(Subject()); });

    // A window that is kept busy never comes to wait for input, but its menus still work.
    for (const QMenu* popup : window.findChildren<QMenu*>()) {
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { Follow(popup->menuAction()); });
        connect(popup, &QMenu::hovered, this, &THints::Follow);
        connect(popup, &QMenu::aboutToHide, this, [this] { Follow(nullptr); });
    }
}

// Qt passes both events up to the window from the control that they concern.
bool THints::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QPoint position = static_cast<QHelpEvent*>(event)->globalPos();
        const QWidget* control = HintedControlAt(position);
        const QRect area = control == nullptr ? QRect() : QRect(control->mapTo(&Window, QPoint()), control->size());
        // An empty text hides the tooltip. Within the given area it stays up; leaving the area
        // closes it.
        QToolTip::showText(position, HintOf(control).section(u'|', 0, 0), &Window, area);
        return true;
    }
    return event->type() == QEvent::StatusTip; // Qt's own way to the status bar would wipe the hint
}

// The order is one of precedence: an open popup, then a menu bar worked by keyboard, then whatever
// lies under the mouse. Null means that there is no hint to show, as while a modal dialog is open.
const QObject* THints::Subject() const {
    if (const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        return popup->activeAction() != nullptr ? popup->activeAction() : popup->menuAction();
    }
    if (Menu.HasKeyboard()) {
        return Menu.activeAction();
    }
    if (!Window.underMouse() || QApplication::activeModalWidget() != nullptr) {
        return nullptr;
    }
    const QPoint pointer = QCursor::pos();
    if (QAction* item = Menu.actionAt(Menu.mapFromGlobal(pointer)); item != nullptr && Menu.Shows(item)) {
        return item;
    }
    return HintedControlAt(pointer);
}

const QWidget* THints::HintedControlAt(QPoint screenPosition) const {
    const QWidget* control = Window.childAt(Window.mapFromGlobal(screenPosition));
    for (; control != nullptr; control = control->parentWidget()) {
        // A disabled tool button still explains itself; any other disabled control is passed over
        // in favour of the one around it.
        const bool present = control->isEnabled() || qobject_cast<const QToolButton*>(control) != nullptr;
        if (present && !HintOf(control).isEmpty()) {
            break;
        }
    }
    return control;
}

void THints::Follow(const QObject* subject) {
    const QString hint = HintOf(subject);
    // For "Open|Opens a file" the bar is at 4 and the long hint starts at 5. Without a bar indexOf
    // gives -1, so the text is taken from 0, whole.
    const QString longHint = hint.mid(hint.indexOf(u'|') + 1);
    if (longHint != Current) {
        Current = longHint;
        emit HintChanged(Current);
    }
}
