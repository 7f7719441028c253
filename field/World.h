#pragma once

#include "field/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Degrees, counter-clockwise from "right". Only 0, 90, 180 and 270 lead anywhere.
using TDirection = std::int16_t;

// The coordinates of a point that is not set, and the start direction that goes with it.
constexpr int NotSet = -1;

// "H": on the bottom edge of a cell; "V": on its right edge.
using TWallKind = std::string;

struct TWall {
    TCellPos Cell;
    TWallKind Kind;

    bool operator==(const TWall&) const = default;
};

// The two positions of a movable wall. Everywhere else they are numbered 1 and 2.
using TMovableWall = std::array<TWall, 2>;

constexpr int MaxMovableWalls = 3;

// The line between the centres of two neighbouring cells, named by the left or upper one. A wall across it is
// named by the same cell.
struct TTraceSegment {
    TCellPos Cell;
    bool Horizontal = false;
};

struct TExecutorState {
    int ExecutorX = 0;
    int ExecutorY = 0;
    TDirection ExecutorDir = 0;

    TCellPos ExecutorCell() const { return {ExecutorX, ExecutorY}; }

    // With no direction, this is the executor's own cell and there is no segment.
    TCellPos CellAhead() const;
    std::optional<TTraceSegment> SegmentAhead() const;
};

// The executor and all that it can meet. Lists that differ only in their ending run in parallel.
// Nothing in the program supplies walls yet: only the border blocks the executor.
struct TWorld : TExecutorState {
    explicit TWorld(const TFieldGeometry& geometry) : Geometry(geometry) {}

    int PointAX = 0;
    int PointAY = 0;
    TDirection StartDir = 0;
    int PointBX = 0; // a marker only: nothing asks whether the executor got there
    int PointBY = 0;

    void ResetPoints();
    TCellPos NearestCell(TCellPos cell) const;

    // Moves each point that is set to its nearest cell.
    void KeepPointsOnField();

    std::vector<int> VWallX, VWallY;
    std::vector<int> HWallX, HWallY;
    std::vector<int> MWallX1, MWallY1, MWallX2, MWallY2;
    std::vector<TWallKind> MWallKind1, MWallKind2;
    std::array<int, MaxMovableWalls> MWallState{}; // the position that counts as a wall; 0 until it is set up

    void ClearWalls();
    void ClearMovableWalls();
    int MovableWallCount() const { return static_cast<int>(MWallX1.size()); }

    // Nothing for a position other than 1 and 2.
    std::optional<TWall> MovableWallAt(int wall, int position) const;

    // These two do not know the border.
    bool IsHorzWallAt(int x, int y) const;
    bool IsVertWallAt(int x, int y) const;
    bool IsWallAhead() const;

    // Each segment drawn in this run, once, in the order of drawing.
    std::vector<int> HTraceX, HTraceY;
    std::vector<int> VTraceX, VTraceY;

    void ClearTrace();
    bool HasHorzTrace(int x, int y) const;
    bool HasVertTrace(int x, int y) const;
    void RecordTrace(TTraceSegment segment);

private:
    bool IsMovableWallAt(const TWall& place) const;

    const TFieldGeometry& Geometry;
};
