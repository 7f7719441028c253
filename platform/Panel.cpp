/*
 * Draws an optional bevel and makes one click of a left press and its release.
 */
#include "platform/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <utility>

void TPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (RaisedInside) {
        QPainter painter(this);
        qDrawShadePanel(&painter, contentsRect(), palette(), false, 2);
    }
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    Pressed = event->button() == Qt::LeftButton && childAt(event->pos()) == nullptr;
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The press ends here wherever the button comes up, so a later release cannot count for it.
    if (std::exchange(Pressed, false) && rect().contains(event->pos())) {
        emit Clicked();
    }
}
