#pragma once

#include "field/FieldSizer.h"
#include "field/PointsPanel.h"

#include <QAction>

// The submenu of "Размер поля". It works during a run too: the run goes on from point А of the new field.
class TSizeMenu {
public:
    TSizeMenu(TFieldSizer& sizer, TPointsPanel& points, TWorld& world, TExecutorPainter& executor)
        : Sizer(sizer), Points(points), World(world), Executor(executor) {}

    // For all four items; the caption begins with the size.
    void N1212Click(const QAction& item);

private:
    TFieldSizer& Sizer;
    TPointsPanel& Points;
    TWorld& World;
    TExecutorPainter& Executor;
};
