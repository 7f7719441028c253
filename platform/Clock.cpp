/*
 * Blocks the calling thread until a deadline on the steady clock, which changes to the system time
 * do not shift.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

void TSteadyClock::Delay(int milliseconds) {
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds));
}
