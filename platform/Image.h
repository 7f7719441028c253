#pragma once

#include "platform/Bitmap.h"

#include <QWidget>

// Shows its own copy of a bitmap, so drawing that is still under way never reaches the screen.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    // Takes over what has changed in the bitmap; it is on the screen when this returns.
    void Show(TBitmap& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintScaled(QPainter& painter, const QRect& area) const;

    QImage Picture;
};
