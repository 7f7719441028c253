/*
 * Runs the interpreter against a port that writes down each call, and compares the resulting
 * string with the expected one. One string thus fixes the order of highlights, waits, commands and
 * message checks together. The port also plays the outside world: it answers the wall tests from a
 * prepared list and can ask for a stop at a chosen check. Pass builds a new port for each text, so
 * no counter carries over from one pass to the next.
 */
#include "interpreter/Interpreter.h"

#include "tests/support/Texts.h"

#include <gmock/gmock.h>

namespace {

// Writes a pass down: a number is a highlight, "." a wait, "?" a message check, and s, j and t are the commands.
struct TRecorder : TRunPort {
    TAlgorithmText Algorithm;
    std::string Walls; // the answers to the wall tests, 'y' or 'n'; the last one repeats
    // Zero means that no stop is asked for.
    int StopAtCheck = 0;

    std::string Record;
    // Mutable because IsWallAhead is const and still has to move on to the next answer.
    mutable std::size_t WallTests = 0;
    int Checks = 0;

    const TAlgorithmText& Text() const override { return Algorithm; }
    void Highlight(int index) override { Record.append(Record.empty() ? "" : " ").append(std::to_string(index)); }
    void Wait() override { Record += '.'; }
    void DoStep() override { Record += 's'; }
    void DoJump() override { Record += 'j'; }
    void DoTurn() override { Record += 't'; }
    // Walls must not be empty, or at() throws. With "nny" the third test and those after it get
    // 'y'.
    bool IsWallAhead() const override { return Walls.at(std::min(WallTests++, Walls.size() - 1)) == 'y'; }
    bool CheckMessages() override {
        Record += '?';
        // Once the chosen check is reached, later checks ask for a stop as well, so the request
        // holds while the interpreter unwinds.
        return StopAtCheck > 0 && ++Checks >= StopAtCheck;
    }
};

struct TPass {
    std::string Record;
    TPassResult Result;
};

TPass Pass(const std::string& text, const std::string& walls = "n", int stopAtCheck = 0) {
    TRecorder port;
    port.Algorithm = Lines(text);
    port.Walls = walls;
    port.StopAtCheck = stopAtCheck;
    const TPassResult result = TInterpreter(port).ExecMain();
    return {port.Record, result};
}

// These openers take up two lines and end with a separator, so a body appended to one of them
// starts two lines below it.
const std::string IfWall = "ЕСЛИ впереди стена|ТО|";
const std::string IfFree = "ЕСЛИ впереди НЕ стена|ТО|";
const std::string WhileWall = "ПОКА впереди стена|НЦ|";
const std::string WhileFree = "ПОКА впереди НЕ стена|НЦ|";

TEST(Interpreter, HighlightsWaitsAndChecksInOrder) {
    struct TCase {
        std::string Text;
        const char* Walls;
        const char* Record;
    };
    const TCase cases[] = {
        {Header + "КОН|ШАГ", "n", "0.? 1.? 2.? 3.?"},
        {"  ШАГ|\tПОВОРОТ|ПРЫЖОК", "n", "0s.? 1t.? 2j.?"},
        {"ШАГ |шаг|//ШАГ| КОН|КОН |ВСЁ|КЦ|КОНЕЦ ПРОЦЕДУРЫ", "n", "0.? 1.? 2.? 3.? 4.? 5.? 6.? 7.?"},

        {IfWall + "ШАГ|ИНАЧЕ|ПРЫЖОК|ВСЁ", "y", "0 0. 1. 2s.? 5..?"},
        {IfWall + "ШАГ|ИНАЧЕ|ПРЫЖОК|ВСЁ", "n", "0 0. 3. 4j.? 5..?"},
        {IfFree + "ШАГ|ВСЁ", "y", "0 0. 3..?"},
        {IfFree + "ВСЕ|КОН|ВСЁ", "n", "0 0. 1. 2.? 3.? 4..?"},
        {IfWall + "ИНАЧЕ|ИНАЧЕ|ВСЁ", "n", "0 0. 2. 3.? 4..?"},
        {IfWall + IfFree + "ШАГ|ИНАЧЕ|ВСЁ|ИНАЧЕ|ПОВОРОТ|ВСЁ", "n", "0 0. 7. 8t.? 9..?"},
        {IfWall + "ИНАЧЕ|" + IfFree + "ВСЁ|ШАГ|ВСЁ", "y", "0 0. 1. 7..?"},
        // The line after an opener is never looked at; an inexact opener is false and is not counted in a skip.
        {"ЕСЛИ впереди стена|ШАГ|ВСЁ", "y", "0 0. 1. 2..?"},
        {"ЕСЛИ впереди стена|ВСЁ|ВСЁ", "n", "0 0. 2..?"},
        {"ЕСЛИ впереди не стена|ТО|ШАГ|ВСЁ", "n", "0 0. 3..?"},
        {IfWall + "ЕСЛИ|ТО|ВСЁ|ШАГ|ВСЁ", "n", "0 0. 4..? 5s.? 6.?"},

        {WhileFree + "ШАГ|КЦ|ПОВОРОТ", "nny", "0 0. 1. 2s.? 3.? 0. 1. 2s.? 3.? 0..? 4t.?"},
        {WhileWall + WhileFree + "КЦ|ШАГ|КЦ|ПРЫЖОК", "n", "0 0..? 7j.?"},
        {WhileFree + WhileWall + "КЦ|КЦ", "nny", "0 0. 1. 2 2..? 5.? 0..?"},
        {"ПОКАЖИ|КЦ|ШАГ|КЦ", "y", "0 0..?"},

        {"ДЕЛАЙ а|КОН|ПРОЦЕДУРА а|ШАГ|КОНЕЦ ПРОЦЕДУРЫ|ПРОЦЕДУРА а|КОНЕЦ ПРОЦЕДУРЫ", "n", "0. 2.? 3s.? 4..?"},
        {"ДЕЛАЙ а|КОН|ПРОЦЕДУРА А|ПРОЦЕДУРА  а|ПРОЦЕДУРА а ", "n", "0..?"},
        {"ДЕЛАЙ|ДЕЛАЙ-б|КОН|ПРОЦЕДУРА:б|КОНЕЦ ПРОЦЕДУРЫ|ПРОЦЕДУРА|КОНЕЦ ПРОЦЕДУРЫ", "n", "0. 5. 6..? 1. 3. 4..?"},
        {"ПРОЦЕДУРА а|ШАГ|КОНЕЦ ПРОЦЕДУРЫ|ПРЫЖОК", "n", "0.? 3j.?"},
        {"ДЕЛАЙ а|КОН|ПРОЦЕДУРА а|" + IfFree + "ДЕЛАЙ а|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ", "ny",
         "0. 2.? 3 3. 4. 5. 2.? 3 3. 6..? 7..? 6..? 7..?"},
    };
    for (const auto& [text, walls, record] : cases) {
        EXPECT_EQ(Pass(text, walls).Record, record) << text;
    }
}

// The second check comes after the step, inside a procedure, a loop and a branch, so three more
// pairs of a wait and a check follow it. A stop is not an error, hence the empty text.
TEST(Interpreter, AStopUnwindsWithOneWaitForEachLevel) {
    const std::string text = "ДЕЛАЙ а|ШАГ|КОН|ПРОЦЕДУРА а|" + WhileFree + IfFree + "ШАГ|ВСЁ|КЦ|КОНЕЦ ПРОЦЕДУРЫ";
    EXPECT_EQ(Pass(text, "n", 1).Record, "0. 3.?.?");
    EXPECT_EQ(Pass(text, "n", 2).Record, "0. 3.? 4 4. 5. 6 6. 7. 8s.?.?.?.?");
    EXPECT_EQ(Pass(WhileFree + "КЦ", "n", 2).Record, "0 0. 1. 2.? 0. 1. 2.?.?");

    const TPassResult result = Pass(text, "n", 2).Result;
    EXPECT_TRUE(result.Stopped);
    EXPECT_EQ(result.Error, "");
}

// The record ends with the opener's number and no dot after it. Where blocks are nested, the
// innermost open one is reported: ВСЁ inside ПОКА does not close the outer ЕСЛИ, so КЦ is the line
// named as missing.
TEST(Interpreter, AMissingEndLineEndsThePassOnTheOpenerWithoutMoreWaits) {
    struct TCase {
        std::string Text;
        const char* Record;
        std::string Missing;
    };
    const TCase cases[] = {
        {"ЕСЛИ впереди НЕ стена", "0 0. 0", "ВСЁ"},
        {IfFree + "ШАГ|КОН", "0 0. 1. 2s.? 3.? 0", "ВСЁ"},
        {IfFree + "ИНАЧЕ", "0 0. 1. 0", "ВСЁ"},
        {IfWall + "ИНАЧЕ|ШАГ", "0 0. 2. 3s.? 0", "ВСЁ"},
        {"ПОКА впереди стена", "0 0. 0", "КЦ"},
        {IfFree + WhileFree + "ВСЁ", "0 0. 1. 2 2. 3. 4.? 2", "КЦ"},
        {"ПРОЦЕДУРА а|КОН", "0 0", "КОНЕЦ ПРОЦЕДУРЫ"},
        {"ДЕЛАЙ а|КОН|ПРОЦЕДУРА а|ШАГ", "0. 2.? 3s.? 2", "КОНЕЦ ПРОЦЕДУРЫ"},
    };
    for (const auto& [text, record, missing] : cases) {
        const TPass pass = Pass(text);
        EXPECT_EQ(pass.Record, record) << text;
        EXPECT_TRUE(pass.Result.Stopped);
        EXPECT_THAT(Readable(pass.Result.Error), testing::EndsWith('"' + missing + '"'));
    }
}

TEST(Interpreter, NestsTwoThousandLevelsAndNoMore) {
    const auto nested = [](int levels) { return Pass(Repeated(IfFree, levels) + Repeated("ВСЁ|", levels) + "КОН"); };
    EXPECT_FALSE(nested(2000).Result.Stopped);
    EXPECT_THAT(nested(2001).Record, testing::EndsWith("3999. 4000"));
    // Blocks that follow one another do not add up; the limit is on how many are open at once.
    EXPECT_FALSE(Pass(Repeated(IfFree + "ВСЁ|", 3000)).Result.Stopped);

    // Very deep nesting and a procedure that calls itself without end both finish with this error.
    for (const TPass& pass : {nested(100'000), Pass("ДЕЛАЙ а|КОН|ПРОЦЕДУРА а|ДЕЛАЙ а|КОНЕЦ ПРОЦЕДУРЫ")}) {
        EXPECT_TRUE(pass.Result.Stopped);
        EXPECT_THAT(Readable(pass.Result.Error), testing::HasSubstr("больше 2000"));
    }
}

} // namespace
