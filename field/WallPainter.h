#pragma once

#include "field/FieldPicture.h"
#include "field/RaisedBar.h"
#include "field/World.h"

// Draws the walls of the world's lists. `wall` is a valid index of the list concerned.
class TWallPainter {
public:
    TWallPainter(const TWorld& world, TFieldPicture& picture) : World(world), Picture(picture) {}

    void DrawFixedWalls();
    void DrawHorzWall(int wall);
    void DrawVertWall(int wall);

    // The active position: a bar with the position's number on it.
    void DrawMovableWall(int wall, int position);

    // The inactive position: a dotted outline.
    void EraseMovableWall(int wall, int position);

private:
    TRaisedBar BarOf(const TWall& wall) const;

    const TWorld& World;
    TFieldPicture& Picture;
};
