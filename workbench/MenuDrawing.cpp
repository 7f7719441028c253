#include "workbench/MenuDrawing.h"

namespace {

constexpr int PictureSide = 16;
constexpr int TopMargin = 2;
constexpr int TextMargin = 4;

} // namespace

// The captions' trailing blanks count: they space the items out.
QSize TMenuDrawing::NMainBeginMeasureItem(const QAction& item, const QFontMetrics& font) {
    return {font.horizontalAdvance(item.text()) + PictureSide + 2 * TextMargin, font.height() + TopMargin};
}

void TMenuDrawing::NMainBeginDrawItem(const QAction& item, QPainter& canvas, const QRect& area, bool selected) const {
    canvas.fillRect(area, QtColor(clMenu));
    canvas.drawImage(area.topLeft() + QPoint(0, TopMargin), PictureOf(item));

    // Only the caption takes the selection colour, and a disabled item never does.
    const QRect textArea = area.adjusted(PictureSide, 0, 0, 0);
    TColor textColor = item.isEnabled() ? clMenuText : clInactiveCaptionText;
    if (selected && item.isEnabled()) {
        canvas.fillRect(textArea, QtColor(clActiveCaption));
        textColor = clWhite;
    }
    QFont font = canvas.font();
    font.setPixelSize(PointsToPixels(9));
    canvas.setFont(font);
    canvas.setPen(QtColor(textColor));
    canvas.drawText(textArea.topLeft() + QPoint(TextMargin, TopMargin + canvas.fontMetrics().ascent()), item.text());
}

// White is the pictures' transparent colour, inside them as well as around them.
QImage TMenuDrawing::PictureOf(const QAction& item) const {
    QImage picture = Pictures.Picture(item.property("ImageIndex").toInt() + (item.isEnabled() ? 0 : 1));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == RgbOf(clWhite)) {
                picture.setPixel(x, y, RgbOf(clMenu));
            }
        }
    }
    return picture;
}
