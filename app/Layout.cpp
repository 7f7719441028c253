#include "app/Layout.h"

#include "field/Geometry.h"

#include <algorithm>

namespace {

// Below this the statistics would cover the command panel, and the executor would outgrow its square.
constexpr int SmallestUnit = 8;
constexpr int ListUnits = 30;

} // namespace

TLayout::TLayout(int layoutUnit, TFixedSizes fixed)
    : LayoutUnit(layoutUnit), Top(fixed.ToolBarBottom + layoutUnit), ListLeft(fixed.PaletteWidth + 2 * layoutUnit),
      ListWidth(ListUnits * layoutUnit), FrameLeft(ListLeft + ListWidth + layoutUnit),
      FrameSide(TFieldGeometry::FrameUnits * layoutUnit) {}

TLayout TLayout::Fitting(int screenWidth, int roomWidth, int roomHeight, TFixedSizes fixed) {
    TLayout layout(std::max(screenWidth / 100, SmallestUnit), fixed);
    while (layout.LayoutUnit > SmallestUnit && (layout.Right() > roomWidth || layout.Bottom() > roomHeight)) {
        layout = TLayout(layout.LayoutUnit - 1, fixed);
    }
    return layout;
}
