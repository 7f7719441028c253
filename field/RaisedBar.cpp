/*
 * Draws a bar as a filled hexagon, then traces its two long sides in light and shadow, as if lit
 * from the upper left.
 */
#include "field/RaisedBar.h"

#include "field/FieldColors.h"

QPoint TRaisedBar::At(int along, int across) const {
    return Tip + (Orientation == Qt::Vertical ? QPoint(across, along) : QPoint(along, across));
}

// Counter-clockwise from the tip: first the left side of a vertical bar, the lower side of a horizontal one.
QPolygon TRaisedBar::Corners() const {
    const int nearEnd = HalfThickness;
    const int farEnd = Length - HalfThickness;
    const int side = Orientation == Qt::Vertical ? -HalfThickness : HalfThickness;
    return {At(0, 0), At(nearEnd, side), At(farEnd, side), At(Length, 0), At(farEnd, -side), At(nearEnd, -side)};
}

void TRaisedBar::Draw(TCanvas& canvas) const {
    const QPolygon corners = Corners();
    canvas.Pen = {WallColor};
    canvas.Brush = WallColor;
    canvas.Polygon(corners);

    // Corners 0 to 3 run along one side, 3 to 5 and back to 0 along the other. The first is the
    // left of a vertical bar but the bottom of a horizontal one, hence the swapped colours.
    const QPolygon outward = corners.first(4);
    const QPolygon back = corners.last(3) << Tip;
    const bool vertical = Orientation == Qt::Vertical;
    canvas.Pen.Color = WallLightColor;
    canvas.Polyline(vertical ? outward : back);
    canvas.Pen.Color = WallShadowColor;
    canvas.Polyline(vertical ? back : outward);
}
