#pragma once

// Three columns below the tool bar, one layout unit apart: commands, algorithm, field.
// All in pixels of the client area.
struct TLayout {
    // The sizes that the window description fixes.
    struct TFixedSizes {
        int ToolBarBottom;
        int PaletteWidth;
    };

    TLayout(int layoutUnit, TFixedSizes fixed);

    // The layout for a hundredth of the screen's width, or the largest smaller one that fits the room.
    static TLayout Fitting(int screenWidth, int roomWidth, int roomHeight, TFixedSizes fixed);

    int LayoutUnit;
    int Top;
    int ListLeft;
    int ListWidth;
    int FrameLeft;
    int FrameSide; // also the height of the list

    int Right() const { return FrameLeft + FrameSide; }
    int Bottom() const { return Top + FrameSide; }
};
