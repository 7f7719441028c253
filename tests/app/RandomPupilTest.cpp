// A pupil who presses and clicks whatever there is, in every stage and in the middle of runs.
// PUPIL_SEED and PUPIL_ACTIONS choose another pupil or a longer day.

#include "tests/support/Desk.h"
#include "workbench/Statistics.h"

#include <QApplication>
#include <QRegularExpression>

#include <random>

namespace {

using namespace Qt;

int Setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

class RandomPupil : public TDesk {
protected:
    RandomPupil() {
        Clock.OnWait = [this] { DuringRun(); };
    }

    int Below(qsizetype limit) { return static_cast<int>(Random() % limit); }
    auto OneOf(const auto& choices) { return choices[Below(std::ssize(choices))]; }

    void Act() {
        ++Actions;
        const int dice = Below(1000);
        if (auto* popup = QApplication::activePopupWidget()) {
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
            const QPoint spot(Below(std::max(control->width(), 1)), Below(std::max(control->height(), 1)));
            ClickAt(control, spot, Below(10) == 0 ? RightButton : LeftButton);
        } else if (dice < 890) {
            ClickAt(Window.MainMenu, Window.MainMenu->actionGeometry(OneOf(Window.MainMenu->actions())).center());
        } else if (dice < 950) {
            Click(OneOf(std::array{Window.FixToolButtonDo, Window.FixToolButtonQuick, Window.FixToolButtonResult}));
        } else if (dice < 994) {
            Click(Window.lstCom, RightButton);
        } else if (Window.lstCom->isEnabled() && !Window.MainMenu->HasKeyboard()) {
            SaveAndLoad();
            Load(DamagedFile());
        }
    }

    void UsePopup(QWidget& popup) {
        Answers.FileToChoose = OneOf(std::array{QString(), Folder.filePath("а"), Folder.filePath("нет/б")});
        if (Below(3) == 0) {
            Press(OneOf(std::array{Key_Escape, Key_Down, Key_Return, Key_F2, Key_5}));
        } else {
            ClickAt(&popup, {popup.width() / 2, Below(popup.height())});
        }
        Window.activateWindow();
    }

    void SaveAndLoad() {
        const TLines text = Window.lstCom->Items();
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
            std::ranges::generate(noise, [this] { return static_cast<char>(Below(8) == 0 ? '\n' : Below(256)); });
            return noise;
        }
        const TLines foreign = Lines("ЕСЛИ впереди НЕ стена|ПОКА впереди НЕ стена|ПОКА|ТО|НЦ|ИНАЧЕ|ВСЁ|КЦ|КОН|ШАГ|"
                                     "ДЕЛАЙ а|ДЕЛАЙ|ПРОЦЕДУРА а|ПРОЦЕДУРА|КОНЕЦ ПРОЦЕДУРЫ|НАЧ");
        TLines lines;
        for (const std::string& line : Window.lstCom->Items()) {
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
        ActionPending = true;
        const auto act = [this] {
            if (Window.Run.Running) {
                ++ActionsInRuns;
                if (Clock.Waits.size() < 150 || QApplication::activePopupWidget() != nullptr) {
                    Act();
                } else {
                    Click(Window.FixToolButtonStop);
                }
                EXPECT_EQ(Window.lstCom->Items(), TextOfRun);
                EXPECT_FALSE(Window.FixToolButtonDo->isEnabled() || Window.NMainWork->isEnabled());
            }
            ActionPending = false;
        };
        QMetaObject::invokeMethod(&Window, act, QueuedConnection);
    }

    void CheckAtRest() {
        static const QRegularExpression known(
            "^(Ошибка: (НЕ МОГУ - СТЕНА|List index out of bounds \\(-1\\)$|'.*' is not a valid integer value$|"
            "Cannot (open|create) file|Исполнение алгоритма прервано)|"
            "Информация: (Введите имя|Имя процедуры должно|Процедура с именем|Нельзя удалить|Удаление невозможно))");
        for (const std::string& message : TakeMessages()) {
            ++Messages;
            EXPECT_TRUE(known.match(QString::fromStdString(message)).hasMatch()) << message;
        }
        Clock.Waits.clear();

        const bool debugging = Window.FixToolButtonStop->isEnabled();
        EXPECT_FALSE(Window.Run.Running);
        EXPECT_EQ(Window.FixToolButtonResult->isEnabled(), debugging);
        EXPECT_TRUE(!debugging || Window.NMainWork->isEnabled());
        const TCellPos cell = Window.World.ExecutorCell();
        EXPECT_TRUE(cell == Window.World.NearestCell(cell) || cell == (TCellPos{NotSet, NotSet}));
        const TLines& shown = Window.ListStatist->Items();
        EXPECT_TRUE(shown.empty() || shown == TAlgorithmStats::ResetReport() ||
                    shown == TAlgorithmStats::Of(Window.lstCom->Items()).Report());
    }

    const int Seed = Setting("PUPIL_SEED", 1);
    std::mt19937 Random{static_cast<unsigned>(Seed)};
    const QList<QWidget*> Controls = Window.ClientArea->findChildren<QWidget*>(QRegularExpression("^[A-Za-pr-z]"));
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
    while (Actions < wanted) {
        Act();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CheckAtRest();
        ASSERT_FALSE(HasFailure()) << "PUPIL_SEED=" << Seed << ", action " << Actions;
    }
    std::cout << Actions << " actions, " << ActionsInRuns << " of them during " << Runs << " runs; " << Messages
              << " messages\n";
    EXPECT_GT(ActionsInRuns, 0);
}

} // namespace
