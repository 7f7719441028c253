#pragma once

// The pauses of a run, in milliseconds.
struct TSpeedProfile {
    int TurnDelay;  // between the pictures of a turn
    int BlinkDelay; // each half of a blink of the wall alarm
    int LineDelay;  // after each highlighted line

    bool operator==(const TSpeedProfile&) const = default;
};

constexpr TSpeedProfile SlowSpeed{100, 100, 500};
constexpr TSpeedProfile MediumSpeed{30, 100, 10};
constexpr TSpeedProfile HighSpeed{0, 10, 0};

struct TRunState {
    TSpeedProfile Speed = SlowSpeed;
    bool StopFlag = false; // set by Stop and by the wall alarm; cleared when a run starts

    // The interpreter holds line indices while the window processes messages. As long as this is set,
    // no handler may change the text, the procedure list or the stage.
    bool Running = false;
};
