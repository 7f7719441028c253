#pragma once

#include <stdexcept>

// Ends the running handler. The message loop shows the text (UTF-8) in an error box and goes on.
class EPlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
