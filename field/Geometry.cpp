/*
 * Derives the pixel measures; division rounds down, so a unit of 8 with 12 cells gives 34-pixel
 * cells.
 */
#include "field/Geometry.h"

TFieldGeometry::TFieldGeometry(int layoutUnit, int fieldSize)
    : LayoutUnit(layoutUnit), FieldSize(fieldSize), CellSize((FrameUnits - 4) * layoutUnit / fieldSize),
      HalfCell(CellSize / 2), OriginX(HalfCell + layoutUnit), OriginY(OriginX), SpriteBox(CellSize - layoutUnit - 2),
      HalfSpriteBox(SpriteBox / 2) {}
