#pragma once

// All pacing goes through Delay, so a clock that only records its calls plays a run in no time.
class TClock {
public:
    virtual ~TClock() = default;

    // Holds the thread for the given time without processing any message.
    virtual void Delay(int milliseconds) = 0;
};

class TSteadyClock final : public TClock {
public:
    void Delay(int milliseconds) override;
};
