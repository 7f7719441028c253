/*
 * Measures algorithms as they run in the real window: the cost of a step, the length and processor
 * use of a slow run, and the delay of Stop. Each measurement puts its own text into the list,
 * clicks a button and waits in RunWith for the end. What happens in between is seen through the
 * clock's observer or caused from a second thread. The window must already be at the stage where
 * runs can be started.
 */
#include "bench/Bench.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <ctime>
#include <thread>

namespace {

constexpr int StepsPerRound = 500;

// An endless walk from wall to wall; `stepsAcross` is 11 for a field of 12 cells, or 0 for an empty loop.
TLines Shuttle(int stepsAcross) {
    TLines text{OpenerText(Keyword::While, TCondition::NoWallAhead), std::string(Keyword::LoopBegin)};
    text.insert(text.end(), stepsAcross, std::string(Keyword::Step));
    // Two turns face the executor back into the field, so the way is free again and the loop goes
    // on. An empty loop needs none.
    text.insert(text.end(), stepsAcross == 0 ? 0 : 2, std::string(Keyword::Turn));
    text.emplace_back(Keyword::LoopEnd);
    return text;
}

// Returns when the run has ended.
void RunWith(QAbstractButton* button) {
    // The start buttons are connected through the queue, so click returns before the run begins.
    // processEvents then delivers the call and comes back once the handler has finished.
    button->click();
    QApplication::processEvents();
}

// The least that a step can cost in Qt: a list moves its highlight, a cell is repainted twice, messages are checked.
class TFloor : public QWidget {
public:
    explicit TFloor(const TfrmDorvane& model) : Cell(model.Geometry.CellSize), Picture(model.FieldBmp.Pixels()) {
        resize(model.size());
        List.setGeometry(model.lstCom->geometry());
        List.setFont(model.lstCom->font());
        List.addItems(QStringList(15, "ШАГ"));
        Origin = model.pnl1->pos();
    }

    void Measure(std::vector<double>& times) {
        show();
        Settle();
        for (int step = 0; step < StepsPerRound; ++step) {
            QElapsedTimer timer;
            timer.start();
            List.setCurrentRow(step % 11);
            // The cell left and the cell entered. At step 10 these are cells 10 and 11, the last
            // of a row of 12. Unlike update, repaint paints before it returns.
            repaint(Origin.x() + step % 11 * Cell, Origin.y(), Cell, Cell);
            repaint(Origin.x() + (step % 11 + 1) * Cell, Origin.y(), Cell, Cell);
            QApplication::processEvents();
            times.push_back(Milliseconds(timer));
        }
        hide();
        Settle();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(Origin, Picture); }

private:
    QListWidget List{this};
    int Cell;
    QImage Picture;
    QPoint Origin;
};

void MeasureStep(TfrmDorvane& window, TWatchedClock& clock) {
    window.lstCom->SetItems(Shuttle(11));
    TFloor floor(window);
    std::vector<double> floorTimes;
    std::vector<double> stepTimes;
    QElapsedTimer sinceLastWait;
    clock.OnWait = [&](int /*milliseconds*/) {
        // Only waits at a step line count; the loop's own lines and the turns cost something else.
        if (window.lstCom->Item(window.lstCom->ItemIndex()) == Keyword::Step) {
            stepTimes.push_back(Milliseconds(sinceLastWait));
        }
        // Each round adds 500 floor times, so the first run is stopped at 500 step times and the
        // second at 1,000. Taking turns lets a change in the machine's load touch both sides.
        if (stepTimes.size() >= floorTimes.size()) {
            window.FixToolButtonStop->click();
        }
        sinceLastWait.start();
    };
    for (int round = 0; round < 9; ++round) {
        floor.Measure(floorTimes);
        RunWith(window.FixToolButtonResult);
    }
    // The observer refers to locals of this function and must not outlive them.
    clock.OnWait = nullptr;
    Report("a \"ШАГ\" line at the high speed, against the floor of a bare Qt window", "at most 1.25 ×",
           QString::asprintf("%.2f × (%.3f against %.3f ms)", Median(stepTimes) / Median(floorTimes), Median(stepTimes),
                             Median(floorTimes)));
}

void MeasureSlowRun(TfrmDorvane& window, TWatchedClock& clock) {
    TLines text = Shuttle(11);
    text.pop_back();
    // Without its opener and end the text runs through once and stops by itself, so nobody has to
    // click Stop.
    text.erase(text.begin());
    window.lstCom->SetItems(text);
    double waits = 0;
    clock.OnWait = [&](int milliseconds) { waits += milliseconds; };

    // Counts processor time, not time passed, so sleeping through a wait adds nothing to it.
    const std::clock_t processorBefore = std::clock();
    QElapsedTimer timer;
    timer.start();
    RunWith(window.FixToolButtonDo);
    const double length = Milliseconds(timer);
    const double processor = 1000.0 * static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC;
    clock.OnWait = nullptr;
    // With waits of 10,000 ms in sum, a run of 10,150 ms gives +1.50 %.
    Report("length of a slow run, against the sum of its waits", "within 2 %",
           QString::asprintf("%+.2f %%", 100 * (length / waits - 1)));
    Report("processor use in a slow run", "under 5 % of a core",
           QString::asprintf("%.2f %%", 100 * processor / length));
}

void MeasureStop(TfrmDorvane& window) {
    window.lstCom->SetItems(Shuttle(0));
    QWidget* stop = window.FixToolButtonStop;
    const QPointF spot = stop->rect().center();
    double worst = 0;
    for (int round = 0; round < 20; ++round) {
        QElapsedTimer sinceClick;
        // This thread is busy with the run until it ends, so the click must come from another.
        // postEvent may be called from any thread, and Qt deletes the posted events. The 50 ms let
        // the run get under way.
        std::thread pupil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            sinceClick.start();
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QApplication::postEvent(stop, new QMouseEvent(type, spot, spot, Qt::LeftButton, {}, {}));
            }
        });
        RunWith(window.FixToolButtonResult);
        // Joined before sinceClick is read, since the other thread writes it.
        pupil.join();
        worst = std::max(worst, Milliseconds(sinceClick));
    }
    Report("from a click on Stop to the end of an empty endless loop", "under 20 ms",
           QString::asprintf("%.2f ms, the worst of 20", worst));
}

} // namespace

void MeasureRunning(TfrmDorvane& window, TWatchedClock& clock) {
    MeasureStep(window, clock);
    MeasureSlowRun(window, clock);
    MeasureStop(window);
}
