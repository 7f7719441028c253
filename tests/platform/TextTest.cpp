/*
 * Pins down how Windows-1251 conversion, number reading and line splitting treat odd input: what
 * is dropped, refused or clamped. The loops print the input at fault, so a failure names its case.
 */
#include "platform/Cp1251.h"
#include "platform/Integers.h"
#include "platform/Lines.h"

#include <gtest/gtest.h>

#include <climits>

using namespace std::string_literals;

TEST(Cp1251, KnowsItsLettersAndNoOthers) {
    EXPECT_EQ(u"АяЁёЕ№–ї"_cp, "\xC0\xFF\xA8\xB8\xC5\xB9\x96\xBF");
    // Characters with no Windows-1251 byte are dropped, not replaced; the emoji goes with both
    // halves of its surrogate pair.
    EXPECT_EQ(ToCp1251(u"aé\u0098\uFFFD😀я"), "a\xFF");
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(ToCp1251(FromCp1251(byte)), code == 0x98 ? "" : byte) << code;
    }
}

TEST(Integers, ReadsWholeNumbersOnly) {
    // Too large a number is clamped to the same magnitude on either side, so the low end is
    // -INT_MAX, not INT_MIN.
    const std::pair<const char*, int> numbers[] = {{"0", 0},
                                                   {"  7", 7},
                                                   {"+3", 3},
                                                   {"-3", -3},
                                                   {"$1f", 31},
                                                   {"0xA", 10},
                                                   {"-$10", -16},
                                                   {"65536", 65536},
                                                   {"99999999999", INT_MAX},
                                                   {"-99999999999", -INT_MAX}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(ParseInteger(text), number) << text;
    }
    // Blanks may only lead, and the sign must come before the hex prefix: "-$10" is a number,
    // "$-1" is not.
    for (const char* text : {"", " ", "-", "$", "0x", "1 ", "1.5", "a", "--1", "+-1", "- 1", "$-1", "99999999999x"}) {
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text;
    }
}

TEST(Lines, AreCutAtEveryKindOfBreak) {
    // LF followed by CR makes two breaks, a zero byte ends the text, and a final break opens no
    // further line.
    const std::pair<std::string, TLines> cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\n\rb\r\rc\r\n\r\n", {"a", "", "b", "", "c", ""}},
        {"a\r\nb\0c\r\nd"s, {"a", "b"}},
        {"\xEF\xBB\xBF\ta \x1A", {"\xEF\xBB\xBF\ta \x1A"}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(SplitLines(bytes), lines) << bytes;
    }
}
