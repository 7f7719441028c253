#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines of Windows-1251 text, without their line breaks.
using TLines = std::vector<std::string>;

inline int LineCount(const TLines& lines) {
    return static_cast<int>(lines.size());
}

// Cuts at CR LF, a lone CR or a lone LF. A final break adds no empty line, and a byte 0 ends the text.
TLines SplitLines(std::string_view bytes);

// Every line followed by CR LF, the last one too.
std::string JoinLines(const TLines& lines);
