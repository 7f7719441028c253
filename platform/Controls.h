#pragma once

#include <QWidget>

// Paints whatever is waiting to be painted in the control's window, without processing any other message.
void PaintNow(const QWidget& control);

// The area to repaint so that `area` is covered whole, also where a fractional screen scale puts its edges
// in the middle of device pixels.
QRect WithScaleMargin(const QWidget& control, const QRect& area);

// When the focused control is hidden or disabled, Qt passes the focus to the next one, where a stray Enter
// would press a button that the pupil never chose. These two leave the focus with the window instead.
void SetVisible(QWidget& control, bool visible);
void SetEnabled(QWidget& control, bool enabled);
