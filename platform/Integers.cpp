/*
 * Cuts blanks, sign and base prefix off the front of a view and leaves the digits to from_chars;
 * the throwing reader only wraps the optional one.
 */
#include "platform/Integers.h"

#include "platform/Error.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) {
        text.remove_prefix(prefix.size());
    }
    return found;
}

} // namespace

std::optional<int> ParseInteger(std::string_view text) {
    while (Skip(text, " ")) {
    }
    const bool negative = !Skip(text, "+") && Skip(text, "-");
    const bool hexadecimal = Skip(text, "$") || Skip(text, "0x") || Skip(text, "0X");
    // from_chars would take a minus of its own, so without the second test "--5" would come back
    // as 5 and "$-5" as -5.
    if (text.empty() || text.starts_with('-')) {
        return std::nullopt;
    }

    int magnitude = std::numeric_limits<int>::max(); // from_chars leaves it alone on overflow
    const char* end = text.data() + text.size();
    // Anything left after the digits, even a blank, makes the whole text invalid.
    if (std::from_chars(text.data(), end, magnitude, hexadecimal ? 16 : 10).ptr != end) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

int ReadInteger(std::string_view text) {
    if (const auto number = ParseInteger(text)) {
        return *number;
    }
    throw EPlatformError("'" + std::string(text) + "' is not a valid integer value");
}
