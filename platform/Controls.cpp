/*
 * Helpers for painting a window at once and for hiding or disabling a control without the focus
 * wandering off.
 */
#include "platform/Controls.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// isAncestorOf also counts the control itself, and is false when nothing in the window has the
// focus.
void GiveUpFocus(QWidget& control) {
    if (control.isAncestorOf(control.window()->focusWidget())) {
        control.window()->setFocus();
    }
}

} // namespace

void PaintNow(const QWidget& control) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(control.window(), &request);
}

QRect WithScaleMargin(const QWidget& control, const QRect& area) {
    const qreal scale = control.devicePixelRatio();
    return scale == std::floor(scale) ? area : area.adjusted(-1, -1, 1, 1);
}

void SetVisible(QWidget& control, bool visible) {
    // This must come first: once the control is hidden, Qt has already moved the focus on.
    if (!visible) {
        GiveUpFocus(control);
    }
    control.setVisible(visible);
}

void SetEnabled(QWidget& control, bool enabled) {
    if (!enabled) {
        GiveUpFocus(control);
    }
    control.setEnabled(enabled);
}
