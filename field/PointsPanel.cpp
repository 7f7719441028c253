/*
 * Copies the two points from the panel's controls into the world. Opening the panel only shows it
 * and limits the up-downs to the field; closing it by the menu or the panel reads the controls,
 * stores the result, wipes the picture and draws markers and executor anew. A click on the form
 * hides it without reading anything.
 */
#include "field/PointsPanel.h"

#include "platform/Controls.h"
#include "platform/Integers.h"

TPointsPanel::TPointsPanel(const TControls& controls, TWorld& world, TFieldPicture& picture, TExecutorPainter& executor)
    : Controls(controls), World(world), Picture(picture), Executor(executor) {
    for (const TPointControls& point : {Controls.A, Controls.B}) {
        point.UpDownX->Associate(*point.EditX);
        point.UpDownY->Associate(*point.EditY);
    }
}

void TPointsPanel::NMainPointsClick() {
    if (Controls.PanelPoints->isHidden()) {
        Controls.PanelPoints->show();
    } else {
        PanelPointsClick();
    }
    FitUpDownsToField();
}

void TPointsPanel::PanelPointsClick() {
    SetVisible(*Controls.PanelPoints, false);
    ApplyPointsPanel();
}

void TPointsPanel::FormClick() {
    SetVisible(*Controls.PanelPoints, false);
}

void TPointsPanel::FitUpDownsToField() {
    for (TUpDown* upDown : {Controls.A.UpDownX, Controls.A.UpDownY, Controls.B.UpDownX, Controls.B.UpDownY}) {
        // Cells count from 0, so a field of 12 ends at 11.
        upDown->SetMaximum(Picture.Geometry.FieldSize - 1);
    }
}

void TPointsPanel::ApplyPointsPanel() {
    // Reading can fail, so nothing changes until all of it is done.
    const TCellPos pointA = ReadPoint(Controls.A);
    const TCellPos pointB = ReadPoint(Controls.B);

    World.PointAX = pointA.X;
    World.PointAY = pointA.Y;
    World.StartDir = ReadDirection();
    World.PointBX = pointB.X;
    World.PointBY = pointB.Y;
    Picture.DrawField();
    Executor.PlaceExecutor();
}

TCellPos TPointsPanel::ReadPoint(const TPointControls& point) const {
    if (!point.IsSet->isChecked()) {
        // ReadDirection tests the same box, so an unset point А leaves the start direction unset
        // too.
        return {NotSet, NotSet};
    }
    const int x = ReadInteger(point.EditX->text().toStdString());
    const int y = ReadInteger(point.EditY->text().toStdString());
    return World.NearestCell({x, y});
}

TDirection TPointsPanel::ReadDirection() const {
    if (!Controls.A.IsSet->isChecked()) {
        return NotSet;
    }
    // The items go round counter-clockwise from "вправо", which also stands for any other text.
    const int item = Controls.ComboBoxTo->findText(Controls.ComboBoxTo->currentText());
    // findText gives -1 for text that is no item, and max turns that into 0; item 2 gives 180.
    return static_cast<TDirection>(90 * std::max(item, 0));
}
