/*
 * Keeps the executor's state, the points, the walls and the trace, and answers whether the next
 * step is blocked. A direction becomes the cell ahead, then the segment between the two cells;
 * IsWallAhead checks the border first and then the walls across that segment. Fixed walls and
 * traces are parallel lists, with the x and y of an entry at the same index.
 */
#include "field/World.h"

#include <algorithm>

namespace {

struct THeading {
    TDirection Direction;
    int Dx;
    int Dy;
};

// Rows count downwards, so 90 degrees, up, lowers y.
constexpr std::array<THeading, 4> Headings{{{0, 1, 0}, {90, 0, -1}, {180, -1, 0}, {270, 0, 1}}};

// Runs over the length of the columns alone, so the rows must be at least as long.
bool Holds(const std::vector<int>& columns, const std::vector<int>& rows, int x, int y) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == x && rows[i] == y) {
            return true;
        }
    }
    return false;
}

void Clear(auto&... lists) {
    (lists.clear(), ...);
}

} // namespace

TCellPos TExecutorState::CellAhead() const {
    const auto heading = std::ranges::find(Headings, ExecutorDir, &THeading::Direction);
    return heading == Headings.end() ? ExecutorCell() : TCellPos{ExecutorX + heading->Dx, ExecutorY + heading->Dy};
}

std::optional<TTraceSegment> TExecutorState::SegmentAhead() const {
    const TCellPos ahead = CellAhead();
    if (ahead == ExecutorCell()) {
        return std::nullopt;
    }
    // Going left from (2, 3), the cell ahead is (1, 3), and the smaller x names the segment; going
    // right from (1, 3) gives the same one.
    return TTraceSegment{{std::min(ExecutorX, ahead.X), std::min(ExecutorY, ahead.Y)}, ahead.Y == ExecutorY};
}

void TWorld::ResetPoints() {
    PointAX = PointAY = 0;
    StartDir = 0;
    PointBX = PointBY = NotSet;
}

TCellPos TWorld::NearestCell(TCellPos cell) const {
    const int last = Geometry.FieldSize - 1;
    return {std::clamp(cell.X, 0, last), std::clamp(cell.Y, 0, last)};
}

void TWorld::KeepPointsOnField() {
    // Only the upper bound is applied, so a coordinate of NotSet, -1, stays as it is.
    for (int* coordinate : {&PointAX, &PointAY, &PointBX, &PointBY}) {
        *coordinate = std::min(*coordinate, Geometry.FieldSize - 1);
    }
}

void TWorld::ClearWalls() {
    Clear(VWallX, VWallY, HWallX, HWallY);
}

void TWorld::ClearMovableWalls() {
    Clear(MWallX1, MWallY1, MWallKind1, MWallX2, MWallY2, MWallKind2);
}

std::optional<TWall> TWorld::MovableWallAt(int wall, int position) const {
    if (position != 1 && position != 2) {
        return std::nullopt;
    }
    const TMovableWall positions{
        {{{MWallX1[wall], MWallY1[wall]}, MWallKind1[wall]}, {{MWallX2[wall], MWallY2[wall]}, MWallKind2[wall]}}};
    return positions[position - 1];
}

bool TWorld::IsMovableWallAt(const TWall& place) const {
    for (int wall = 0; wall < MovableWallCount(); ++wall) {
        // State 0 yields no wall and so equals no place.
        if (MovableWallAt(wall, MWallState.at(wall)) == place) {
            return true;
        }
    }
    return false;
}

bool TWorld::IsHorzWallAt(int x, int y) const {
    return Holds(HWallX, HWallY, x, y) || IsMovableWallAt({{x, y}, "H"});
}

bool TWorld::IsVertWallAt(int x, int y) const {
    return Holds(VWallX, VWallY, x, y) || IsMovableWallAt({{x, y}, "V"});
}

bool TWorld::IsWallAhead() const {
    const auto segment = SegmentAhead();
    if (!segment) {
        return false;
    }
    // Clamping changes a cell that is off the field, which makes the border count as a wall.
    if (CellAhead() != NearestCell(CellAhead())) {
        return true;
    }
    const auto [x, y] = segment->Cell;
    // A horizontal step is blocked by a vertical wall, and a vertical step by a horizontal one.
    return segment->Horizontal ? IsVertWallAt(x, y) : IsHorzWallAt(x, y);
}

void TWorld::ClearTrace() {
    Clear(HTraceX, HTraceY, VTraceX, VTraceY);
}

bool TWorld::HasHorzTrace(int x, int y) const {
    return Holds(HTraceX, HTraceY, x, y);
}

bool TWorld::HasVertTrace(int x, int y) const {
    return Holds(VTraceX, VTraceY, x, y);
}

void TWorld::RecordTrace(TTraceSegment segment) {
    const auto [x, y] = segment.Cell;
    if (!(segment.Horizontal ? HasHorzTrace(x, y) : HasVertTrace(x, y))) {
        (segment.Horizontal ? HTraceX : VTraceX).push_back(x);
        (segment.Horizontal ? HTraceY : VTraceY).push_back(y);
    }
}
