#pragma once

#include "platform/Canvas.h"

// The shape of every wall and of the four sides of the frame: a bar with pointed ends, lit from the upper left.
// Two bars that meet tip to tip join in a mitre.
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
