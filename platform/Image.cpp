/*
 * Keeps a private copy of a bitmap and paints the widget from it. Show copies the changed area,
 * marks it for repainting and has it painted before returning. paintEvent then draws one to one,
 * or through PaintScaled where the screen has a scale.
 */
#include "platform/Image.h"

#include "platform/Controls.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    // Qt need not clear the background before each paint, which would flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::Show(TBitmap& bitmap) {
    const QRect changed = bitmap.TakeChanged();
    if (Picture.size() != bitmap.Pixels().size()) {
        // copy() is deep, so later drawing on the bitmap cannot show through.
        Picture = bitmap.Pixels().copy();
        update();
    } else if (!changed.isEmpty()) {
        // The copied bytes are indices into the colour table, so the table has to come along with
        // them.
        Picture.setColorTable(bitmap.Pixels().colorTable());
        for (int y = changed.top(); y <= changed.bottom(); ++y) {
            std::copy_n(bitmap.Pixels().scanLine(y) + changed.left(), changed.width(),
                        Picture.scanLine(y) + changed.left());
        }
        update(WithScaleMargin(*this, changed));
    }
    PaintNow(*this);
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (devicePixelRatio() == 1 || Picture.isNull()) {
        painter.drawImage(event->rect(), Picture, event->rect());
    } else {
        PaintScaled(painter, event->rect());
    }
}

// Qt's own scaling rounds differently from one repainted area to the next, which leaves seams and stray pixels
// behind a move. Here each device pixel always shows the same pixel of the picture.
void TImage::PaintScaled(QPainter& painter, const QRect& area) const {
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = devicePixelRatio();
    const QRect target = toDevice.mapRect(QRectF(area)).toAlignedRect();
    const auto source = [scale](int devicePixel, qreal origin, int size) {
        // The centre of the device pixel decides. At scale 1.5 and origin 0, device pixels 0, 1, 2
        // and 3 show picture pixels 0, 1, 1 and 2. The clamp keeps pixels of the widened repaint
        // area inside the picture.
        return std::clamp(static_cast<int>((devicePixel + 0.5 - origin) / scale), 0, size - 1);
    };

    QImage patch(target.size(), QImage::Format_RGB32);
    for (int y = 0; y < patch.height(); ++y) {
        const int row = source(target.top() + y, toDevice.dy(), Picture.height());
        auto* to = reinterpret_cast<QRgb*>(patch.scanLine(y));
        for (int x = 0; x < patch.width(); ++x) {
            to[x] = Picture.pixel(source(target.left() + x, toDevice.dx(), Picture.width()), row);
        }
    }
    // With the screen's own ratio the patch lands one to one on device pixels, and Qt does not
    // scale it again.
    patch.setDevicePixelRatio(scale);
    painter.drawImage(toDevice.inverted().map(QPointF(target.topLeft())), patch);
}
