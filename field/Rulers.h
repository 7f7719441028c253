#pragma once

#include "field/Geometry.h"

#include <QLabel>

#include <array>

// The column numbers above the field and the row numbers left of it. Every number always exists;
// those that the field does not reach lie beyond the end of their ruler.
class TRulers {
public:
    TRulers(const TFieldGeometry& geometry, QWidget& panelX, QWidget& panelY)
        : Geometry(geometry), PanelX(panelX), PanelY(panelY) {}

    void CreateColumnLabels();
    void CreateRowLabels();
    void LayoutColumnLabels();
    void LayoutRowLabels();

private:
    static constexpr int LabelsPerRuler = 16;

    int Thickness() const;
    void CreateLabels(QWidget& ruler, const QFont& font, int first);

    const TFieldGeometry& Geometry;
    QWidget& PanelX;
    QWidget& PanelY;
    std::array<QLabel*, LabelsPerRuler + LabelsPerRuler> CoordLabels{}; // columns, then rows; owned by the panels
};
