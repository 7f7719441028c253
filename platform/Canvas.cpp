/*
 * Works out the pixels of each shape itself and passes them to the bitmap through Fill; text alone
 * is painted by Qt and then copied in. Polygons and rectangles are built on the line routines,
 * with Brush inside and Pen on the edge. Thin lines leave out their last pixel, so a closed
 * outline has to return to its first corner.
 */
#include "platform/Canvas.h"

#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int DotLength = 2;

// Visits the pixels from `from` up to, but not including, `to`.
void WalkLine(QPoint from, QPoint to, const auto& visit) {
    const QPointF span = to - from;
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    // From (0, 0) to (4, 2) there are 4 steps, at (0, 0), (1, 1), (2, 1) and (3, 2). Equal ends
    // give no steps, and so no division by zero.
    for (int step = 0; step < steps; ++step) {
        visit(from + (span * step / steps).toPoint(), step);
    }
}

double SquaredDistance(QPointF point, QPointF from, QPointF to) {
    const QPointF span = to - from;
    // The floor of 1 matters only when both ends coincide: it avoids dividing by zero, and the
    // result is the distance to that one point.
    const double squaredLength = std::max(QPointF::dotProduct(span, span), 1.0);
    // Clamping measures a pixel beyond an end from that end, which rounds the tips of wide lines.
    const double along = std::clamp(QPointF::dotProduct(point - from, span) / squaredLength, 0.0, 1.0);
    const QPointF offset = point - (from + along * span);
    return QPointF::dotProduct(offset, offset);
}

} // namespace

void TCanvas::Line(QPoint from, QPoint to) {
    if (Pen.Width > 1) {
        WideLine(from, to);
        return;
    }
    if (Pen.Style == psSolid && from != to && (from.x() == to.x() || from.y() == to.y())) {
        // One pixel toward the end, used to drop the last one: (2, 5) to (6, 5) fills x from 2 to
        // 5. Equal ends must not get here, as the length would be 0.
        const QPoint step = (to - from) / (to - from).manhattanLength();
        Fill(QRect::span(from, to - step), Pen.Color);
        return;
    }
    WalkLine(from, to, [this](QPoint pixel, int step) {
        // Steps 0 and 1 take the pen, 2 and 3 the brush, and so on. Gaps are painted, not left as
        // they were.
        const bool gap = Pen.Style == psDot && step / DotLength % 2 == 1;
        Fill({pixel, pixel}, gap ? Brush : Pen.Color);
    });
}

void TCanvas::WideLine(QPoint from, QPoint to) {
    // Width 5 gives a reach of 2 and a squared radius of 6.25: a pixel 2 straight off is in, with
    // 4, and one 2 by 2 off is out, with 8.
    const int reach = Pen.Width / 2;
    const double squaredRadius = Pen.Width * Pen.Width / 4.0;
    const QRect area = QRect::span(from, to).adjusted(-reach, -reach, reach, reach);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (SquaredDistance(QPoint(x, y), from, to) <= squaredRadius) {
                Fill({x, y, 1, 1}, Pen.Color);
            }
        }
    }
}

void TCanvas::Polyline(const QPolygon& points) {
    for (qsizetype i = 1; i < points.size(); ++i) {
        Line(points[i - 1], points[i]);
    }
}

void TCanvas::Polygon(const QPolygon& corners) {
    QPolygon outline = corners;
    outline << corners.front();

    // In a convex shape each row is one run, between the outermost pixels of the outline.
    const QRect bounds = corners.boundingRect();
    std::vector<QRect> rows(bounds.height());
    for (qsizetype i = 1; i < outline.size(); ++i) {
        WalkLine(outline[i - 1], outline[i],
                 [&](QPoint pixel, int /*step*/) { rows[pixel.y() - bounds.top()] |= QRect(pixel, pixel); });
    }
    // The runs cover the outline's own pixels too, so the pen must come after the brush.
    for (const QRect& row : rows) {
        Fill(row, Brush);
    }
    Polyline(outline);
}

// The right and bottom edges are exclusive: 0, 0, 3, 3 has its corners at 0 and 2.
void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    Polygon({{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}});
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    // Tests the pixel's centre, scaled so that the box runs from -1 to 1. In a 4 by 4 box a corner
    // pixel has 0.75 both ways, a sum of 1.125, and stays out.
    const auto inside = [=](int x, int y) {
        const double across = (2.0 * x + 1 - left - right) / (right - left);
        const double down = (2.0 * y + 1 - top - bottom) / (bottom - top);
        return across * across + down * down <= 1;
    };
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (inside(x, y)) {
                // A pixel with a neighbour outside belongs to the edge, whatever Pen.Width says.
                const bool interior = inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1);
                Fill({x, y, 1, 1}, interior ? Brush : Pen.Color);
            }
        }
    }
}

void TCanvas::TextOut(QPoint topLeft, const QString& text) {
    const QFontMetrics metrics(Font);
    QImage cells(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_RGB32);
    // The image is opaque, so the whole box of the text replaces what was there.
    cells.fill(RgbOf(Brush));
    QPainter painter(&cells);
    painter.setFont(Font);
    painter.setPen(QtColor(clWindowText));
    painter.drawText(0, metrics.ascent(), text);
    Bitmap.Draw(topLeft, cells, cells.rect());
}

void TCanvas::Fill(const QRect& area, TColor color) {
    Bitmap.Fill(area, RgbOf(color));
}
