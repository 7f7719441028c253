#include "interpreter/RunControl.h"

#include "platform/Controls.h"

#include <QScopeGuard>

namespace {

// Combinations are counted in binary: wall 0 is the highest digit, and so changes slowest.
int PositionIn(int combination, int wall, int walls) {
    return 1 + ((combination >> (walls - 1 - wall)) & 1);
}

std::string PassMessage(int combination, int walls) {
    constexpr auto done = u"Алгоритм исполнен\r"_cp;
    std::string message(done);
    message += walls == 1 ? u"при расположении стенки: "_cp : u"при расположении стенок: "_cp;
    for (int wall = 0; wall < walls; ++wall) {
        message += std::to_string(PositionIn(combination, wall, walls)) + ' ';
    }
    return message;
}

} // namespace

void TRunControl::RunAt(const TSpeedProfile& speed) {
    // The click arrives by the queue: another run or another stage may have come first.
    if (!Controls.RunButtons.front()->isEnabled()) {
        return;
    }
    SetRunning(true);
    const auto whateverEndsIt = qScopeGuard([this] { SetRunning(false); });
    Run.Speed = speed;
    RunAlgorithm();
}

void TRunControl::SetRunning(bool running) {
    Run.Running = running;
    for (QWidget* button : Controls.RunButtons) {
        button->setEnabled(!running);
    }
}

void TRunControl::RunAlgorithm() {
    PrepareField();
    Field.Picture.ShowField();
    LockWorkStage();
    const auto whateverEndsIt = qScopeGuard([this] { UnlockWorkStage(); });
    Run.StopFlag = false;
    Field.World.ClearTrace();

    const TPassResult result = Field.World.MovableWallCount() == 0 ? TInterpreter(*this).ExecMain() : RunCombinations();
    if (!result.Stopped) {
        Controls.lstCom->SetItemIndex(std::min(result.Index, Controls.lstCom->Count() - 1));
    } else if (!result.Error.empty()) {
        Loop.ShowError(result.Error);
    }
}

// One pass for each way in which the movable walls can stand, until one is stopped.
TPassResult TRunControl::RunCombinations() {
    Field.MovableWalls.StopTimers();
    const int walls = Field.World.MovableWallCount();
    TPassResult result;
    for (int combination = 0; combination < (1 << walls); ++combination) {
        PrepareField();
        for (int wall = 0; wall < walls; ++wall) {
            Field.MovableWalls.SetPosition(wall, PositionIn(combination, wall, walls));
        }
        Field.Picture.ShowField();

        result = TInterpreter(*this).ExecMain();
        if (result.Stopped) {
            break;
        }
        Loop.ShowInformation(PassMessage(combination, walls));
    }
    return result;
}

void TRunControl::PrepareField() {
    Field.Picture.DrawField();
    Field.Executor.PlaceExecutor();
    Controls.lstCom->SetItemIndex(0);
}

// Many highlights are followed by a wait but by no message check; left to Qt, they would never be painted.
void TRunControl::Wait() {
    PaintNow(*Controls.lstCom);
    Clock.Delay(Run.Speed.LineDelay);
}

bool TRunControl::CheckMessages() {
    TMessageLoop::ProcessMessages();
    return Run.StopFlag;
}
