#pragma once

#include "field/ExecutorPainter.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>

// The panel on which the pupil sets point А with the start direction, and point Б.
// Its controls keep what the pupil left in them, also where the point had to be moved onto the field.
class TPointsPanel {
public:
    struct TPointControls {
        QCheckBox* IsSet;
        QLineEdit* EditX;
        TUpDown* UpDownX;
        QLineEdit* EditY;
        TUpDown* UpDownY;
    };

    struct TControls {
        QWidget* PanelPoints;
        TPointControls A;
        QComboBox* ComboBoxTo;
        TPointControls B;
    };

    TPointsPanel(const TControls& controls, TWorld& world, TFieldPicture& picture, TExecutorPainter& executor);

    // "Точки": opens the panel, or closes and applies it.
    void NMainPointsClick();
    void PanelPointsClick();

    // Puts the panel away; what was typed waits in it for the next time.
    void FormClick();

    void FitUpDownsToField();

private:
    void ApplyPointsPanel();
    TCellPos ReadPoint(const TPointControls& point) const;
    TDirection ReadDirection() const;

    TControls Controls;
    TWorld& World;
    TFieldPicture& Picture;
    TExecutorPainter& Executor;
};
