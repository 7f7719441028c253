#pragma once

#include "platform/Colors.h"
#include "platform/Fonts.h"

#include <QPolygon>

class TBitmap;

enum TPenStyle { psSolid, psDot };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid; // the gaps of a dotted pen take the brush colour
};

// Draws on a bitmap, pixel-exact and without antialiasing of shapes. The conventions differ from QPainter's:
// a thin line stops short of its end point, and a box excludes its right and bottom bounds.
// Whatever falls outside the bitmap is clipped. Pen, brush and font stay as the last user left them.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : Bitmap(bitmap) {}

    static QFont DefaultFont() { return MakeFont(TTypeface::SansSerif, PointsToPixels(8)); }

    // A pen wider than one pixel has round ends, centred on both points.
    void Line(QPoint from, QPoint to);
    void Polyline(const QPolygon& points);

    // Brush inside, pen on the edge. The polygon must be convex.
    void Polygon(const QPolygon& corners);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);

    // In the window-text colour, on character cells filled with the brush.
    void TextOut(QPoint topLeft, const QString& text);

    TPen Pen;
    TColor Brush = clWhite;
    QFont Font = DefaultFont();

private:
    void Fill(const QRect& area, TColor color);
    void WideLine(QPoint from, QPoint to);

    TBitmap& Bitmap;
};
