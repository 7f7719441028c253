/*
 * Passes a release on to QMenu only after a left press in the same showing.
 */
#include "platform/PopupMenu.h"

#include <QMouseEvent>

#include <utility>

void TPopupMenu::showEvent(QShowEvent* event) {
    // A press that closed the menu may have left this set without a release.
    Choosing = false;
    QMenu::showEvent(event);
}

void TPopupMenu::mousePressEvent(QMouseEvent* event) {
    Choosing = event->buttons() == Qt::LeftButton;
    if (Choosing || !rect().contains(event->pos())) { // outside, any button closes the menu
        QMenu::mousePressEvent(event);
    }
}

void TPopupMenu::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(Choosing, false)) {
        QMenu::mouseReleaseEvent(event);
    }
}
