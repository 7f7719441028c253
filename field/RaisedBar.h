#pragma once

#include "platform/Canvas.h"

// The shape of every wall and of the four sides of the frame: a long hexagon with a bright and a dark edge.
// Its ends are cut at 45 degrees, so that bars fit together at corners.
struct TRaisedBar {
    Qt::Orientation Orientation;
    QPoint Tip; // the upper or left one
    int Length;
    int HalfThickness;

    // The point `along` the bar from its tip and `across` it, to the right of or below its axis.
    QPoint At(int along, int across) const;

    QPolygon Corners() const;
    void Draw(TCanvas& canvas) const;
};
