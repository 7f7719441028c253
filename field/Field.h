#pragma once

#include "field/ExecutorPainter.h"
#include "field/MovableWalls.h"

// The field as the other folders see it. The window owns the pieces.
struct TField {
    TWorld& World;
    TFieldPicture& Picture;
    TExecutorPainter& Executor;
    TMovableWalls& MovableWalls;
};
