/*
 * Converts between a block of bytes and separate lines.
 */
#include "platform/Lines.h"

#include <algorithm>

TLines SplitLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    TLines lines;
    while (!bytes.empty()) {
        const std::size_t length = std::min(bytes.find_first_of("\r\n"), bytes.size());
        lines.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
        // CR LF counts as one break, so "a\r\nb" gives two lines and not three. After a last line
        // without a break there is nothing left to remove.
        bytes.remove_prefix(bytes.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, bytes.size()));
    }
    return lines;
}

std::string JoinLines(const TLines& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes.append(line).append("\r\n");
    }
    return bytes;
}
