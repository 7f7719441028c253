#pragma once

#include "platform/ImageList.h"

#include <QAction>
#include <QFontMetrics>
#include <QPainter>

// The look of the five main-menu items: a picture, then the caption. An item's property "ImageIndex" names
// its picture; the grey twin for the disabled item is the next one.
class TMenuDrawing {
public:
    explicit TMenuDrawing(const TImageList& pictures) : Pictures(pictures) {}

    static QSize NMainBeginMeasureItem(const QAction& item, const QFontMetrics& font);
    void NMainBeginDrawItem(const QAction& item, QPainter& canvas, const QRect& area, bool selected) const;

private:
    QImage PictureOf(const QAction& item) const;

    const TImageList& Pictures;
};
