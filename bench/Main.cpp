/*
 * Runs the measurements in a fixed order and prints a table, one row for each. Starting comes
 * first, while this program's own window is still hidden, because it watches a spot on the screen.
 * The menu items then bring the window to the stage that editing needs, and later to the one for
 * running.
 */
#include "bench/Bench.h"
#include "platform/Appearance.h"

#include <QApplication>

#include <algorithm>
#include <iostream>

void TWatchedClock::Delay(int milliseconds) {
    // The observer runs before the wait begins, and its own time adds to the wait.
    if (OnWait) {
        OnWait(milliseconds);
    }
    TSteadyClock().Delay(milliseconds);
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // The upper of the two middle values for an even count: 1, 2, 3, 4 gives 3. An empty list
    // throws.
    return values.at(values.size() / 2);
}

void Settle() {
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

void Report(const char* what, const char* goal, const QString& result) {
    std::cout << "| " << what << " | " << goal << " | " << result.toStdString() << " |" << std::endl;
}

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    SetUpAppearance();
    TWatchedClock clock;
    TfrmDorvane window(TScreen::Primary(), clock);

    std::cout << "| what | goal | measured |\n|---|---|---|\n";
    MeasureStarting(window.size());
    window.show();
    Settle();
    window.NMainBegin->trigger();
    window.NMainWork->trigger();
    MeasureEditing(window);
    window.NMainDebug->trigger();
    MeasureRunning(window, clock);
}
