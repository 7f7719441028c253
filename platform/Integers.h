#pragma once

#include <optional>
#include <string_view>

// Reads leading blanks, an optional sign, then decimal digits or hexadecimal ones after "$" or "0x".
// A number too large for an int comes back as the largest int with its sign; it never wraps round.
std::optional<int> ParseInteger(std::string_view text);

// The same, but raises EPlatformError where ParseInteger gives nothing.
int ReadInteger(std::string_view text);
