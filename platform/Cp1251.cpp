/*
 * Converts strings between Windows-1251 and UTF-16 character by character; decoding keeps the
 * length, while encoding can shorten the text.
 */
#include "platform/Cp1251.h"

#include <algorithm>

std::u16string FromCp1251(std::string_view bytes) {
    std::u16string text(bytes.size(), u' ');
    std::ranges::transform(bytes, text.begin(), DecodeCp1251);
    return text;
}

std::string ToCp1251(std::u16string_view text) {
    std::string bytes;
    for (const char16_t character : text) {
        if (const auto byte = EncodeCp1251(character)) {
            bytes += *byte;
        }
    }
    return bytes;
}
