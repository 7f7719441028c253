// A pupil who presses, clicks, holds and drags whatever there is, in every stage and in the middle of runs.
// PUPIL_SEED and PUPIL_ACTIONS choose another pupil or a longer day.

#include "tests/support/Desk.h"
#include "workbench/CursorRules.h"
#include "workbench/Statistics.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

using namespace Qt;

// A variable that is set but holds no number gives 0, not the fallback. With PUPIL_ACTIONS=abc the
// test makes no actions and fails at its end.
int Setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Act makes one random move, whole or, through Fumble, half of one, and the test checks the window
// after it. During a run the clock's waits lead to DuringRun, which posts further calls of Act, so
// Act can be entered again before an outer call has returned. Held and HeldKey record what is down
// and must change along with the events sent.
class RandomPupil : public TDesk {
protected:
    RandomPupil() {
        Clock.OnWait = [this] { DuringRun(); };
        // Noted as the menu is about to show, so that LetGo can tell an old press from a new one.
        QObject::connect(Window.ComMenu, &QMenu::aboutToShow, [this] { HeldSinceBeforeMenu = Held; });
        QObject::connect(Window.ComMenu, &QMenu::triggered, [this] { ++MenuChoices; });
    }

    // The limit must be above 0. Below(1000) gives 0 to 999. A plain remainder is used, for the
    // results of std::uniform_int_distribution differ between standard libraries.
    int Below(qsizetype limit) { return static_cast<int>(Random() % limit); }
    // The choices must not be empty. One that is listed twice comes up twice as often, as
    // Key_Return does in Act.
    auto OneOf(const auto& choices) { return choices[Below(std::ssize(choices))]; }

    void Act() {
        ++Actions;
        // The bounds below are parts of a thousand: 420 are plain keys, 520 - 420 = 100 are keys
        // with Shift, and the last 6 save and load.
        const int dice = Below(1000);
        // With nothing held one call in eight fumbles, otherwise every second one, so that a press
        // does not stay down for long.
        if (Below(HandsAreOff() ? 8 : 2) == 0) {
            Fumble();
        } else if (auto* popup = QApplication::activePopupWidget()) {
            // An open popup is served before the dice are looked at.
            UsePopup(*popup);
        } else if (dice < 420) {
            Press(OneOf(std::array{Key_F2,      Key_F3,       Key_F4,        Key_F5,     Key_F6,    Key_F7,
                                   Key_F8,      Key_Return,   Key_Return,    Key_Escape, Key_Space, Key_Tab,
                                   Key_Backtab, Key_Up,       Key_Down,      Key_Delete, Key_Home,  Key_End,
                                   Key_PageUp,  Key_PageDown, Key_Backspace, Key_Alt}));
        } else if (dice < 520) {
            Press(OneOf(std::array{Key_F1, Key_F2, Key_F2, Key_F2, Key_F3, Key_F4, Key_F5, Key_F10}), ShiftModifier);
        } else if (dice < 580) {
            Type(OneOf(std::array{"а", "б", "Угол", "7", "-", " ", "é", "<b>"}));
        } else if (dice < 860) {
            const QWidget* control = OneOf(Controls);
            Tap(control, SpotIn(*control), Below(10) == 0 ? RightButton : LeftButton);
        } else if (dice < 890) {
            Tap(Window.MainMenu, Window.MainMenu->actionGeometry(OneOf(Window.MainMenu->actions())).center());
        } else if (dice < 950) {
            Tap(OneOf(std::array{Window.FixToolButtonDo, Window.FixToolButtonQuick, Window.FixToolButtonResult}));
        } else if (dice < 994) {
            Tap(Window.lstCom, SpotIn(*Window.lstCom), RightButton);
        } else if (HandsAreOff() && Window.lstCom->isEnabled() && !Window.MainMenu->HasKeyboard()) {
            SaveAndLoad();
            Load(DamagedFile());
        }
    }

    // One part of a click or of a key stroke; whatever comes next overlaps with it.
    void Fumble() {
        const int dice = Below(10);
        const MouseButton button = Below(4) == 0 ? RightButton : LeftButton;
        // The shift is -30 to 30 pixels each way.
        if (dice < 2) {
            Slip({Below(61) - 30, Below(61) - 30});
        } else if (HeldKey != Key_unknown && dice < 6) {
            // HeldKey is cleared before the release is delivered. Letting Space go on a button can
            // start a run, and the actions in it must find the key free.
            QTest::keyRelease(Window.windowHandle(), std::exchange(HeldKey, Key_unknown));
        } else if (HeldKey == Key_unknown && dice == 2) {
            HeldKey = OneOf(std::array{Key_Space, Key_Space, Key_Return, Key_Alt, Key_F4, Key_Delete, Key_Down});
            QTest::keyPress(Window.windowHandle(), HeldKey);
        } else if (Held != NoButton && dice < 9) {
            // Only the left and the right button are ever pressed, so if the drawn one is up, the
            // other must be down.
            LetGo(Held.testFlag(button) ? button : button == LeftButton ? RightButton : LeftButton);
        } else if (Below(2) == 0) {
            // The index just past the last line is drawn too, which also keeps the limit above 0
            // for an empty list.
            const int line = Below(Window.lstCom->Count() + 1);
            PushDown(Window.lstCom->viewport(), Window.lstCom->ItemRect(line).center(), button);
        } else {
            const QWidget* control = OneOf(Controls);
            PushDown(control, SpotIn(*control), button);
        }
    }

    // A button that is already down is let go first, so that no press comes twice in a row. Held
    // is set before the press is sent, since actions may already follow from within it.
    void PushDown(const QWidget* control, QPoint spot, MouseButton button) {
        const QPoint place = Window.mapFromGlobal(control->mapToGlobal(spot));
        LetGo(button); // this may be the end of `control`, if it is a menu
        Held |= button;
        Hold(&Window, place, button);
    }

    void LetGo(MouseButton button) {
        if (!Held.testFlag(button)) {
            return;
        }
        const bool mayChoose = !HeldSinceBeforeMenu.testFlag(button);
        const int choices = MenuChoices;
        // Both flags are cleared before the release, which may start a run whose actions call
        // LetGo again; a flag still set would release the button twice.
        Held.setFlag(button, false);
        HeldSinceBeforeMenu.setFlag(button, false);
        Release(button);
        EXPECT_TRUE(mayChoose || MenuChoices == choices) << "the click that opened the menu chose from it";
    }

    void Tap(const QWidget* control, QPoint spot = {5, 5}, MouseButton button = LeftButton) {
        PushDown(control, spot, button);
        LetGo(button);
    }

    QPoint SpotIn(const QWidget& control) {
        // A control without width or height gives 0, as Below cannot divide by it.
        return {Below(std::max(control.width(), 1)), Below(std::max(control.height(), 1))};
    }

    bool HandsAreOff() const { return Held == NoButton && HeldKey == Key_unknown; }

    void UsePopup(QWidget& popup) {
        // The answer is laid down before the key or the click, because the choice may ask for a
        // file at once.
        Answers.FileToChoose = OneOf(std::array{QString(), Folder.filePath("а"), Folder.filePath("нет/б")});
        if (Below(3) == 0) {
            Press(OneOf(std::array{Key_Escape, Key_Down, Key_Return, Key_F2, Key_5}));
        } else {
            Tap(&popup, {popup.width() / 2, Below(popup.height())});
        }
        Window.activateWindow();
    }

    void SaveAndLoad() {
        const TLines text = Window.lstCom->Items();
        // One name serves whichever of the choices below ask for a file, so the text is read back
        // from where it was written.
        Answers.FileToChoose = Folder.filePath("туда и обратно.txt");
        Choose(Window.N10);
        Choose(Window.N4);
        Choose(Window.N11);
        EXPECT_EQ(Window.lstCom->Items(), text);
    }

    // The present text with lines lost and foreign ones thrown in, or plain noise.
    std::string DamagedFile() {
        if (Below(5) == 0) {
            std::string noise(Below(300), ' ');
            // About one byte in eight is a line break and the rest are any values, so the noise
            // holds zero bytes and broken UTF-8.
            std::ranges::generate(noise, [this] { return static_cast<char>(Below(8) == 0 ? '\n' : Below(256)); });
            return noise;
        }
        // Whole lines stand beside cut ones, such as ПОКА without a condition and ДЕЛАЙ without a
        // name, and none is indented.
        const TLines foreign = Lines("ЕСЛИ впереди НЕ стена|ПОКА впереди НЕ стена|ПОКА|ТО|НЦ|ИНАЧЕ|ВСЁ|КЦ|КОН|ШАГ|"
                                     "ДЕЛАЙ а|ДЕЛАЙ|ПРОЦЕДУРА а|ПРОЦЕДУРА|КОНЕЦ ПРОЦЕДУРЫ|НАЧ");
        TLines lines;
        for (const std::string& line : Window.lstCom->Items()) {
            // The two throws are independent: in 1 case of 36 a foreign line takes the place of a
            // lost one.
            if (Below(6) == 0) {
                lines.push_back(OneOf(foreign));
            }
            if (Below(6) != 0) {
                lines.push_back(line);
            }
        }
        return JoinLines(lines);
    }

    // Now and then one action for the next message check; Stop when the run has gone on long enough.
    void DuringRun() {
        if (Clock.Waits.size() == 1) {
            ++Runs;
            TextOfRun = Window.lstCom->Items();
        }
        if (ActionPending || Below(8) != 0) {
            return;
        }
        // It stays set until the posted action has ended, so waits in the midst of that action
        // post no second one.
        ActionPending = true;
        const auto act = [this] {
            // The run may have ended before the message arrives; then only the flag is cleared.
            if (Window.Run.Running) {
                ++ActionsInRuns;
                // After 150 waits Stop is clicked, which also ends endless loops. An open popup
                // goes to Act even then, since it would catch the click meant for Stop.
                if (Clock.Waits.size() < 150 || QApplication::activePopupWidget() != nullptr) {
                    Act();
                } else {
                    LetGo(RightButton); // or the click goes to the control that this one was pressed on
                    Tap(Window.FixToolButtonStop);
                }
                // The text must still be the one copied at the first wait of the run.
                EXPECT_EQ(Window.lstCom->Items(), TextOfRun);
                EXPECT_FALSE(Window.FixToolButtonDo->isEnabled() || Window.NMainWork->isEnabled());
            }
            ActionPending = false;
        };
        QMetaObject::invokeMethod(&Window, act, QueuedConnection);
    }

    // The cursor has come to a line that the rules leave alone, or to one that they send it to.
    void CheckCursorMove() const {
        const TLines& text = Window.lstCom->Items();
        EXPECT_TRUE(Cursor() < 0 || Cursor() == FirstBodyLine || RestingLine(text, Cursor()) == Cursor() ||
                    (Cursor() > 0 && RestingLine(text, Cursor() - 1) == Cursor()))
            << "the cursor rests on line " << Cursor() << " of " << Text();
    }

    void CheckAtRest() {
        // The only messages that a pupil may cause. The two that end in $ must match to their end,
        // the others only by their beginning; a new message in the program has to be added here.
        static const QRegularExpression known(
            "^(Ошибка: (НЕ МОГУ - СТЕНА|List index out of bounds \\(-1\\)$|'.*' is not a valid integer value$|"
            "Cannot (open|create) file|Исполнение алгоритма прервано)|"
            "Информация: (Введите имя|Имя процедуры должно|Процедура с именем|Нельзя удалить|Удаление невозможно))");
        for (const std::string& message : TakeMessages()) {
            ++Messages;
            EXPECT_TRUE(known.match(QString::fromStdString(message)).hasMatch()) << message;
        }
        // DuringRun knows the start of a run by a count of 1, and counts its 150 waits from there.
        Clock.Waits.clear();

        for (const QAbstractButton* button : Buttons) {
            EXPECT_FALSE(button->isDown() && HandsAreOff()) << qPrintable(button->objectName()) << " is stuck";
        }

        // The enabled Stop button is the sign of debugging. The result button must agree with it
        // both ways, the menu only while debugging.
        const bool debugging = Window.FixToolButtonStop->isEnabled();
        EXPECT_FALSE(Window.Run.Running);
        EXPECT_EQ(Window.FixToolButtonResult->isEnabled(), debugging);
        EXPECT_TRUE(!debugging || Window.NMainWork->isEnabled());
        const TCellPos cell = Window.World.ExecutorCell();
        EXPECT_TRUE(cell == Window.World.NearestCell(cell) || cell == (TCellPos{NotSet, NotSet}));
        const TLines& shown = Window.ListStatist->Items();
        // Figures left over from an earlier text fail here.
        EXPECT_TRUE(shown.empty() || shown == TAlgorithmStats::ResetReport() ||
                    shown == TAlgorithmStats::Of(Window.lstCom->Items()).Report());
    }

    // Must stay above Random, which is seeded from it: members are initialised in the order of
    // declaration.
    const int Seed = Setting("PUPIL_SEED", 1);
    std::mt19937 Random{static_cast<unsigned>(Seed)};
    // Names that begin with a Latin letter other than a small q. This leaves out nameless widgets
    // and Qt's own parts, such as qt_scrollarea_viewport.
    const QList<QWidget*> Controls = Window.ClientArea->findChildren<QWidget*>(QRegularExpression("^[A-Za-pr-z]"));
    const QList<QAbstractButton*> Buttons = Window.findChildren<QAbstractButton*>();
    MouseButtons Held;
    MouseButtons HeldSinceBeforeMenu;
    Key HeldKey = Key_unknown;
    int MenuChoices = 0;
    TLines TextOfRun;
    bool ActionPending = false;
    int Actions = 0;
    int ActionsInRuns = 0;
    int Runs = 0;
    int Messages = 0;
};

TEST_F(RandomPupil, CannotBreakTheProgram) {
    std::cout << "PUPIL_SEED=" << Seed << std::endl; // flushed, for a crash would take it along
    const int wanted = Setting("PUPIL_ACTIONS", 5000);
    // Actions made inside runs count as well, so there are fewer turns of this loop than actions.
    while (Actions < wanted) {
        const TLines text = Window.lstCom->Items();
        const int cursor = Cursor();
        Act();
        QApplication::processEvents();
        // With no event loop running, processEvents leaves objects given to deleteLater alive;
        // this destroys them before the checks.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CheckAtRest();
        // The cursor rules are checked for plain moves only, not after a change of the text or
        // while the list is disabled.
        if (Window.lstCom->isEnabled() && Cursor() != cursor && Window.lstCom->Items() == text) {
            CheckCursorMove();
        }
        ASSERT_FALSE(HasFailure()) << "PUPIL_SEED=" << Seed << ", action " << Actions;
    }
    std::cout << Actions << " actions, " << ActionsInRuns << " of them during " << Runs << " runs; " << Messages
              << " messages\n";
    // Guards the test itself: a day so short that nothing happened during a run proves too little.
    EXPECT_GT(ActionsInRuns, 0);
    LetGo(LeftButton);
    LetGo(RightButton);
}

} // namespace
