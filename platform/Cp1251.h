#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character of a Windows-1251 byte. The unassigned 0x98 reads as the replacement character.
constexpr char16_t DecodeCp1251(char byte) {
    constexpr std::u16string_view irregular = u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\uFFFD™љ›њќћџ"
                                              u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
        return code;
    }
    return code < 0xC0 ? irregular[code - 0x80U] : static_cast<char16_t>(u'А' + (code - 0xC0));
}

// The byte of a character, or nothing if the code page does not hold it.
constexpr std::optional<char> EncodeCp1251(char16_t character) {
    if (character < 0x80) {
        return static_cast<char>(character);
    }
    for (int code = 0xFF; code >= 0x80; --code) {
        if (code != 0x98 && DecodeCp1251(static_cast<char>(code)) == character) {
            return static_cast<char>(code);
        }
    }
    return std::nullopt;
}

std::u16string FromCp1251(std::string_view bytes);

// Leaves out the characters that the code page does not hold.
std::string ToCp1251(std::u16string_view text);

template <std::size_t Length>
struct TCp1251Literal {
    std::array<char, Length> Bytes{};

    // NOLINTNEXTLINE(google-explicit-constructor,modernize-avoid-c-arrays): the form a literal operator requires
    constexpr TCp1251Literal(const char16_t (&text)[Length]) {
        for (std::size_t i = 0; i < Length; ++i) {
            Bytes[i] = EncodeCp1251(text[i]).value();
        }
    }
};

// u"ШАГ"_cp is that word in Windows-1251, converted by the compiler; a character outside the page does not compile.
template <TCp1251Literal Literal>
constexpr std::string_view operator""_cp() {
    return {Literal.Bytes.data(), Literal.Bytes.size() - 1};
}
