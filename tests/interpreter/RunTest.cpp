/*
 * Runs whole algorithms in the window and checks what the pupil sees: the waits, the drawing, the
 * highlighted line, the messages and the state of the controls. The clock is the way into a
 * running algorithm: it notes the length of each wait and can call back into the test, which then
 * inspects the screen or presses something. Such an action has to be set up before the run starts,
 * because RunFast returns when the run is over. Messages gather in the desk until TakeMessages
 * collects them.
 */
#include "tests/support/Desk.h"

#include <QApplication>
#include <QDir>

#include <chrono>

namespace {

constexpr QRgb Trace = qRgb(128, 128, 128);
constexpr QRgb Face = qRgb(240, 240, 240);
constexpr QRgb Red = qRgb(255, 0, 0);

// The body is empty and the executor does not move, so the condition stays true and the loop needs
// Stop to end it.
const std::string EndlessLoop = "ПОКА впереди НЕ стена|НЦ|КЦ|КОН";

class Runs : public TDesk {
protected:
    // Stop is expected to be enabled in both states, since it is the button needed during a run.
    void ExpectControls(bool enabled) const {
        EXPECT_THAT((std::array{Window.FixToolButtonDo->isEnabled(), Window.FixToolButtonQuick->isEnabled(),
                                Window.FixToolButtonResult->isEnabled(), Window.NMainWork->isEnabled()}),
                    testing::Each(enabled));
        EXPECT_TRUE(Window.FixToolButtonStop->isEnabled());
    }

    // Runs an endless loop; the pupil acts in the middle of it and then clicks Stop.
    void Interrupt(const std::function<void()>& action) {
        AfterWait(10, [&] {
            action();
            Click(Window.FixToolButtonStop);
        });
        RunFast();
    }

    // The first place of a wall lies under row 5, out of the way of a walk along the top row. The
    // second bars that row to the right of the wall's own column.
    void AddWalls(int count) {
        for (int wall = 0; wall < count; ++wall) {
            AddMovableWall(Window.World, {{{{wall, 5}, "H"}, {{wall, 0}, "V"}}});
        }
    }
};

// The turn makes the executor face the upper border, so the step raises the alarm. The waits are
// two for the turn, one for its line, forty blinks and one for the failed line; for the first
// button that is 100, 100, 500, forty times 100 and 500.
TEST_F(Runs, EachButtonHasItsSpeed) {
    Debug("ПОВОРОТ|ШАГ|КОН");
    EXPECT_EQ(Window.Run.Speed, SlowSpeed);
    for (const auto& [button, turn, blink, line] : {std::tuple{Window.FixToolButtonDo, 100, 100, 500},
                                                    {Window.FixToolButtonQuick, 30, 100, 10},
                                                    {Window.FixToolButtonResult, 0, 10, 0}}) {
        Clock.Waits.clear();
        Click(button);
        std::vector<int> expected{turn, turn, line};
        expected.insert(expected.end(), 40, blink);
        expected.push_back(line);
        EXPECT_EQ(Clock.Waits, expected);
    }
}

TEST(SteadyClock, WaitsAtLeastAsLongAsAsked) {
    const auto start = std::chrono::steady_clock::now();
    TSteadyClock().Delay(50);
    // Only the lower limit is checked, because the system may wake a sleeping thread later than
    // asked.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST_F(Runs, StepsDrawAndRecordTheirTraceAndJumpsDoNot) {
    Debug("ШАГ|ПОВОРОТ|ПОВОРОТ|ШАГ|ПОВОРОТ|ПРЫЖОК|ШАГ|ПОВОРОТ|ПРЫЖОК|ПОВОРОТ|ШАГ|КОН|ШАГ");
    Click(Window.FixToolButtonStop); // outside a run it means nothing
    RunFast();
    EXPECT_EQ(Cursor(), 11);
    EXPECT_EQ(Window.World.ExecutorCell(), (TCellPos{1, 1}));
    EXPECT_EQ(Window.World.ExecutorDir, 90);
    // The walk goes right and back over the same segment, which is recorded once. A segment is
    // named by its left or upper cell whichever way it is walked: the last step leads from row 2
    // up to row 1 and is recorded as 1,1.
    EXPECT_THAT(Window.World.HTraceX, ElementsAre(0));
    EXPECT_THAT(Window.World.VTraceX, ElementsAre(0, 1));
    EXPECT_THAT(Window.World.VTraceY, ElementsAre(1, 1));

    // Five pixels wide, one pixel off the centres, with a round end; nothing is left of the executor behind it.
    EXPECT_THAT((std::array{FieldPixel(60, 30), FieldPixel(60, 34), FieldPixel(77, 32), FieldPixel(32, 100)}),
                testing::Each(Trace));
    // The point 32,60 lies between the first two rows, a way that the executor jumped.
    EXPECT_THAT((std::array{FieldPixel(60, 29), FieldPixel(60, 35), FieldPixel(78, 32), FieldPixel(77, 34),
                            FieldPixel(85, 32), FieldPixel(32, 60)}),
                testing::Each(Face));
    EXPECT_EQ(Seen(Window.PaintImage), Drawn());

    Debug("ПРЫЖОК");
    RunFast();
    EXPECT_EQ(FieldPixel(60, 32), Face);
    EXPECT_THAT(Window.World.HTraceX, IsEmpty());
}

TEST_F(Runs, EveryHighlightAndPictureIsOnTheScreenBeforeItsWait) {
    // The eighty empty lines push the procedure out of view, so the list has to scroll before the
    // highlighted line can be seen.
    Debug("ДЕЛАЙ а|ШАГ|КОН|" + Repeated("|", 80) + "ПРОЦЕДУРА а|ЕСЛИ впереди НЕ стена|ТО|ПОВОРОТ|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ");
    const QImage enabledButton = Seen(Window.FixToolButtonQuick);
    std::vector<QImage> pictures;
    Clock.OnWait = [&] {
        const QImage list = Seen(Window.lstCom->viewport());
        std::vector<int> bars;
        for (int row = 0; row < list.height() / 16; ++row) {
            // The probe sits near the right edge at half the height of a row, away from the start
            // of the text. Finding exactly one bar also shows that the previous one has been wiped
            // out.
            if (list.pixel(list.width() - 2, row * 16 + 8) == RgbOf(clHighlight)) {
                bars.push_back(Window.lstCom->TopIndex() + row);
            }
        }
        EXPECT_THAT(bars, ElementsAre(Cursor()));
        EXPECT_NE(Seen(Window.FixToolButtonQuick), enabledButton);
        const QImage field = Seen(Window.PaintImage);
        EXPECT_EQ(field, Drawn());
        // Equal pictures in a row are kept once, so the count is that of visible changes and not
        // of waits.
        if (pictures.empty() || pictures.back() != field) {
            pictures.push_back(field);
        }
    };
    Click(Window.FixToolButtonDo);
    EXPECT_EQ(pictures.size(), 3 + 39); // the turn, whose last picture is also the first of the alarm's forty
}

// The wall stands to the right of cell 1,0. The first jump reaches that cell and the second
// command fails there, leaving no trace and keeping the cursor on its own line.
TEST_F(Runs, AWallStopsTheRunOnTheLineThatFailed) {
    for (const std::string move : {"ШАГ", "ПРЫЖОК"}) {
        Debug("ПРЫЖОК|" + move + "|ПОВОРОТ|КОН");
        Window.World.VWallX = {1};
        Window.World.VWallY = {0};
        RunFast();
        EXPECT_THAT(TakeMessages(), ElementsAre(WallMessage));
        EXPECT_EQ(Cursor(), 1);
        EXPECT_EQ(Window.World.ExecutorCell(), (TCellPos{1, 0}));
        EXPECT_THAT(Window.World.HTraceX, IsEmpty());
        EXPECT_EQ(FieldPixel(81, 31), Face); // inside the outlined pointer
        ExpectControls(true);
    }
}

TEST_F(Runs, AButtonHeldWhenTheAlarmsBoxOpensComesUp) {
    Debug("ПОВОРОТ|ШАГ");
    // Three waits come before the alarm, so the tenth falls among its forty blinks.
    AfterWait(10, [this] {
        Hold(Window.FixToolButtonStop, {5, 5});
        EXPECT_TRUE(Window.FixToolButtonStop->isDown());
    });
    RunFast();
    EXPECT_THAT(TakeMessages(), ElementsAre(WallMessage));
    EXPECT_FALSE(Window.FixToolButtonStop->isDown());
    // The simulated mouse button is still held at this point, although the button on the screen
    // has come up.
    Release();
}

// The direction starts at -1 and five turns of 90 make it 449. A sixth turn, inside the ЕСЛИ,
// would give 539, so the wall test was false. Steps and jumps leave the executor where it is and
// raise no alarm.
TEST_F(Runs, WithoutPointATheExecutorNeverFindsADirection) {
    Debug("ШАГ|ПОВОРОТ|ПРЫЖОК|ПОВОРОТ|ПОВОРОТ|ПОВОРОТ|ПОВОРОТ|ЕСЛИ впереди стена|ТО|ПОВОРОТ|ВСЁ|ШАГ");
    Window.World.PointAX = Window.World.PointAY = Window.World.StartDir = NotSet;
    RunFast();
    EXPECT_EQ(Window.World.ExecutorCell(), (TCellPos{-1, -1}));
    EXPECT_EQ(Window.World.ExecutorDir, 449);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// Three endings are tried: a click on Stop, an exception thrown in the middle of a wait, and a
// missing end line. The last two leave a message, and the missing line also puts the cursor on the
// opener.
TEST_F(Runs, TheControlsComeBackWhateverEndsTheRun) {
    Debug(EndlessLoop);
    Interrupt([this] { ExpectControls(false); });
    EXPECT_EQ(Cursor(), 2);
    ExpectControls(true);

    Clock.OnWait = [] { throw std::runtime_error("out of order"); };
    RunFast();
    EXPECT_THAT(TakeMessages(), ElementsAre("Ошибка: out of order"));
    ExpectControls(true);

    Clock.OnWait = nullptr;
    Debug("ШАГ|ПОКА впереди стена|НЦ|КОН");
    RunFast();
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Ошибка: Исполнение алгоритма прервано.\nНе хватает завершающей строки \"КЦ\""));
    EXPECT_EQ(Cursor(), 1);
    ExpectControls(true);
}

// The cursor does not move past the text when КОН is missing; with an empty list it is -1.
TEST_F(Runs, ATextWithoutItsEndLeavesTheCursorOnTheLastLine) {
    Debug("ПОКА впереди стена|НЦ|КЦ");
    RunFast();
    EXPECT_EQ(Cursor(), 2);

    Window.lstCom->SetItems({});
    RunFast();
    EXPECT_EQ(Cursor(), -1);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Runs, PanelsLeftOpenChangeNothingUntilTheRunHasEnded) {
    Develop(EndlessLoop, 3);
    Window.ListBoxProc->SetItems(Lines("а"));
    Press({Qt::Key_F5, Qt::Key_F8});
    Choose(Window.N7);
    Press(Qt::Key_F3, Qt::ShiftModifier);
    // The two controls are enabled by hand to bring about the state in which a pupil could reach
    // them during a run.
    Window.NMainDebug->setEnabled(true);   // as a click on a name does
    Window.PPButtonProc->setEnabled(true); // as Esc does

    Interrupt([this] {
        Press(Qt::Key_Return);
        EXPECT_TRUE(Window.PanelComment->isVisible());
        ClickLine(Window.ListBoxProc, 0);
        Press(Qt::Key_Return);
        Window.EditNewProc->setFocus();
        Type("б");
        Press(Qt::Key_Return);
        Click(Window.ButtonWhileNot);
        Press(Qt::Key_F3, Qt::ShiftModifier);
        Press(Qt::Key_F2, Qt::ShiftModifier);
        Click(Window.FixToolButtonDo);
        ExpectControls(false);
    });
    EXPECT_EQ(Text(), EndlessLoop);
    EXPECT_EQ(Names(), "а");
    // A wait other than 0 would mean that the click on the slow button had changed the speed of
    // the running algorithm.
    EXPECT_THAT(Clock.Waits, testing::Each(0));

    // The same button works again after the run and adds three lines to the four of the loop.
    Click(Window.ButtonWhileNot);
    EXPECT_EQ(Window.lstCom->Count(), 7);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// Without the change of size three steps would end at 3,0. The executor is put back to the start
// in between, so just the last step counts.
TEST_F(Runs, ANewSizeDuringARunPutsTheExecutorBackAndTheRunGoesOn) {
    Debug("ШАГ|ШАГ|ШАГ|КОН");
    AfterWait(2, [this] { Window.N1515->trigger(); });
    RunFast();
    EXPECT_EQ(Window.World.ExecutorCell(), (TCellPos{1, 0}));
    // With 15 cells the columns are 34 pixels apart starting from 27, which puts the centre of
    // cell 1,0 at about 61,27.
    EXPECT_EQ(FieldPixel(66, 28), Red);
    EXPECT_EQ(Cursor(), 3);
}

TEST_F(Runs, ClosingWaitsForTheEndOfTheRunAndShowsNoMoreBoxes) {
    Debug("ШАГ|ШАГ|ПОВОРОТ|ШАГ|КОН");
    AfterWait(1, [this] {
        Window.close();
        QApplication::processEvents();
        EXPECT_TRUE(Window.isVisible());
    });
    RunFast();
    QApplication::processEvents();
    EXPECT_EQ(Cursor(), 3);
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(Runs, ClosingWhileTheAlarmBlinksIsNotLost) {
    Debug("ПОВОРОТ|ШАГ");
    AfterWait(10, [this] { Window.close(); });
    RunFast();
    QApplication::processEvents();
    EXPECT_THAT(TakeMessages(), IsEmpty());
    EXPECT_FALSE(Window.isVisible());
}

TEST_F(Runs, MovableWallsGetOnePassForEachCombination) {
    // The endings complete the word that the message starts: "стен" with "ки: 1 " for a single
    // wall, and "стен" with "ок: 1 1 " for several. The last wall changes fastest.
    const std::vector<std::string> endings[] = {{"и: 1 ", "и: 2 "},
                                                {"ок: 1 1 ", "ок: 1 2 ", "ок: 2 1 ", "ок: 2 2 "},
                                                {"ок: 1 1 1 ", "ок: 1 1 2 ", "ок: 1 2 1 ", "ок: 1 2 2 ", "ок: 2 1 1 ",
                                                 "ок: 2 1 2 ", "ок: 2 2 1 ", "ок: 2 2 2 "}};
    for (int walls = 1; walls <= 3; ++walls) {
        Debug("ПОКА впереди НЕ стена|НЦ|ШАГ|КЦ|КОН");
        Window.World.ClearMovableWalls();
        AddWalls(walls);
        RunFast();
        std::vector<std::string> expected;
        for (const std::string& ending : endings[walls - 1]) {
            expected.push_back("Информация: Алгоритм исполнен\nпри расположении стен" +
                               std::string(walls == 1 ? "к" : "") + ending);
        }
        EXPECT_EQ(TakeMessages(), expected);
        EXPECT_EQ(Cursor(), 4);
        // In the last pass the first wall is in its second place and shuts the executor in at
        // column 0. In the first pass the top row is open and takes eleven steps.
        EXPECT_EQ(Window.World.ExecutorX, 0);
        EXPECT_EQ(Window.World.HTraceX.size(), 11); // of the first pass
        EXPECT_FALSE(Window.Timer1.isActive() || Window.Timer2.isActive());
    }
}

// With the states 1 1 and 1 2 the single step is free. With 2 1 the first wall blocks it, so the
// combination 2 2 is not tried and the state stays at 2 1.
TEST_F(Runs, AStoppedPassIsTheLast) {
    Debug("ШАГ|КОН");
    AddWalls(2);
    RunFast();
    EXPECT_THAT(TakeMessages(), ElementsAre(testing::EndsWith("1 1 "), testing::EndsWith("1 2 "), WallMessage));
    EXPECT_THAT(Window.World.MWallState, ElementsAre(2, 1, 0));
    EXPECT_EQ(Cursor(), 0);
}

TEST_F(Runs, BetweenRunsEachTimerTogglesItsWall) {
    Press(Qt::Key_F1, Qt::ShiftModifier);
    AddWalls(2);
    Press(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_THAT(Window.World.MWallState, ElementsAre(1, 1, 0));
    EXPECT_TRUE(Window.Timer1.isActive() && Window.Timer2.isActive() && !Window.Timer3.isActive());
    EXPECT_THAT((std::array{Window.Timer1.interval(), Window.Timer2.interval(), Window.Timer3.interval()}),
                ElementsAre(5000, 5050, 5100));

    // Raising the signal directly spares the test five seconds of waiting for each timer.
    const auto fire = [](QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); };
    fire(Window.Timer2);
    fire(Window.Timer3);
    EXPECT_THAT(Window.World.MWallState, ElementsAre(1, 2, 0));
    // The point lies on the border between columns 1 and 2, at about 31 + 43 * 1.5, where the
    // second wall stands in its second place.
    EXPECT_EQ(Seen(Window.PaintImage).pixel(96, 35), RgbOf(clScrollBar));
    fire(Window.Timer2);
    fire(Window.Timer1);
    EXPECT_THAT(Window.World.MWallState, ElementsAre(2, 1, 0));
    EXPECT_EQ(Seen(Window.PaintImage).pixel(96, 35), Face);
}

TEST_F(Runs, TheExamplesDrawTheirFigures) {
    const std::map<QString, std::size_t> segments{{"рамка.txt", 44}, {"лестница.txt", 22}, {"узор.txt", 76}};
    const QDir examples(EXAMPLES_FOLDER);
    // An example added to the folder without an entry in the map makes the test fail here.
    ASSERT_EQ(examples.entryList({"*.txt"}).size(), segments.size());
    for (const auto& [name, count] : segments) {
        Develop();
        Load(ReadFile(examples.filePath(name)));
        Press(Qt::Key_F3, Qt::ShiftModifier);
        RunFast();
        EXPECT_EQ(Window.lstCom->Item(Cursor()), Keyword::End);
        EXPECT_EQ(Window.World.HTraceX.size() + Window.World.VTraceX.size(), count) << name.toStdString();
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

} // namespace
