#pragma once

// A cell: column from the left, row from the top.
struct TCellPos {
    int X = 0;
    int Y = 0;

    bool operator==(const TCellPos&) const = default;
};

// Where things lie in the field picture, in pixels.
struct TFieldGeometry {
    // The side of the square frame around the field and its rulers, in layout units.
    static constexpr int FrameUnits = 56;

    TFieldGeometry() = default;
    TFieldGeometry(int layoutUnit, int fieldSize);

    int LayoutUnit = 0; // also the margin around the grid, which holds the frame
    int FieldSize = 0;  // cells a side
    int CellSize = 0;
    int HalfCell = 0;
    int OriginX = 0; // the centre of cell (0, 0)
    int OriginY = 0;
    int SpriteBox = 0; // the executor's pictures stay inside a square this wide, clear of grid and walls
    int HalfSpriteBox = 0;

    int Side() const { return FieldSize * CellSize + 2 * LayoutUnit; }

    // The position of the grid line before column or row `index`.
    int GridLine(int index) const { return LayoutUnit + index * CellSize; }

    // Where the number of column or row `index` begins along its ruler.
    int RulerMark(int index) const { return 2 * LayoutUnit + HalfCell + index * CellSize; }
};
