#pragma once

// The pauses of a run, in milliseconds.
struct TSpeedProfile {
    int TurnDelay;  // between the pictures of a turn
    int BlinkDelay; // between the alarm's solid and outlined pictures
    int LineDelay;  // after each highlighted line

    bool operator==(const TSpeedProfile&) const = default;
};

constexpr TSpeedProfile SlowSpeed{100, 100, 500};
constexpr TSpeedProfile MediumSpeed{30, 100, 10};
constexpr TSpeedProfile HighSpeed{0, 10, 0};

struct TRunState {
    TSpeedProfile Speed = SlowSpeed;
    bool StopFlag = false; // asks the interpreter to give up at its next message check

    // The interpreter holds line indices while the window processes messages. As long as this is set,
    // no handler may change the text, the procedure list or the stage.
    bool Running = false;
};
