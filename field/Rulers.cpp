/*
 * Builds the number labels of both rulers and places them anew for each field size. The Create
 * methods choose a font, fix the ruler's thickness and fill the label array; the Layout methods
 * set the ruler's length and move the labels, so they need the Create methods to have run. Columns
 * take the first half of the array and rows the second.
 */
#include "field/Rulers.h"

#include "platform/Fonts.h"

namespace {

constexpr int FrameBevel = 2;

// The largest font of at most the nominal size that fits the ruler.
QFont FittingFont(int nominalSize, const auto& fits) {
    QFont font = MakeFont(TTypeface::Arial, nominalSize);
    // Stops at one pixel even if that does not fit, so the loop ends.
    while (font.pixelSize() > 1 && !fits(QFontMetrics(font))) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

} // namespace

void TRulers::CreateColumnLabels() {
    PanelX.setGeometry(FrameBevel, FrameBevel, 0, Thickness());
    const auto fits = [this](const QFontMetrics& font) { return font.ascent() <= Thickness(); };
    CreateLabels(PanelX, FittingFont(Geometry.LayoutUnit, fits), 0);

    // A line of text is higher than the ruler. Centred in it, it loses only the blank above and below the digits.
    for (int column = 0; column < LabelsPerRuler; ++column) {
        CoordLabels[column]->setFixedHeight(Thickness());
    }
}

void TRulers::CreateRowLabels() {
    PanelY.setGeometry(FrameBevel, FrameBevel, Thickness(), 0);
    const auto fits = [this](const QFontMetrics& font) { return font.horizontalAdvance("14") <= Thickness(); };
    CreateLabels(PanelY, FittingFont(Geometry.LayoutUnit, fits), LabelsPerRuler);
}

void TRulers::LayoutColumnLabels() {
    PanelX.resize(Geometry.Side(), Thickness());
    for (int column = 0; column < LabelsPerRuler; ++column) {
        CoordLabels[column]->move(Geometry.RulerMark(column), 0);
    }
}

void TRulers::LayoutRowLabels() {
    PanelY.resize(Thickness(), Geometry.Side());
    for (int row = 0; row < LabelsPerRuler; ++row) {
        // Row 3, for instance, is label 19.
        CoordLabels[LabelsPerRuler + row]->move(0, Geometry.RulerMark(row));
    }
}

int TRulers::Thickness() const {
    return Geometry.LayoutUnit - FrameBevel;
}

void TRulers::CreateLabels(QWidget& ruler, const QFont& font, int first) {
    // Set before the labels are made: they inherit the ruler's font, and adjustSize measures with
    // it.
    ruler.setFont(font);
    for (int number = 0; number < LabelsPerRuler; ++number) {
        auto* label = new QLabel(QString::number(number), &ruler);
        label->adjustSize();
        CoordLabels[first + number] = label;
    }
}
