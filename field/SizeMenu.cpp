/*
 * Resizes the field first, because the up-downs and the points are then limited by its new size.
 */
#include "field/SizeMenu.h"

#include "platform/Integers.h"

void TSizeMenu::N1212Click(const QAction& item) {
    Sizer.SetFieldSize(ReadInteger(item.text().left(2).toStdString()));
    Points.FitUpDownsToField();
    World.KeepPointsOnField();
    Executor.PlaceExecutor();
}
