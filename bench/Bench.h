#pragma once

#include "app/MainWindow.h"

#include <QElapsedTimer>

// The real clock, with an observer.
struct TWatchedClock : TClock {
    std::function<void(int milliseconds)> OnWait;

    void Delay(int milliseconds) override;
};

void MeasureStarting(QSize windowSize);
void MeasureRunning(TfrmDorvane& window, TWatchedClock& clock);
void MeasureEditing(TfrmDorvane& window);

double Milliseconds(const QElapsedTimer& timer);
double Median(std::vector<double> values);

// Processes messages for a while, so that what went before does not count.
void Settle();

// Prints one row of the table.
void Report(const char* what, const char* goal, const QString& result);
