// The built program as a process of its own, beside an empty Qt window.

#include "bench/Bench.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

namespace {

// Both windows paint this spot light; the bare screen and an unpainted window are dark.
void AwaitScreen(bool painted) {
    const auto light = [] {
        // One pixel of the whole screen, at 60, 600. Nothing else light may lie there, or the wait
        // is over too early.
        return qGray(QGuiApplication::primaryScreen()->grabWindow(0, 60, 600, 1, 1).toImage().pixel(0, 0)) > 200;
    };
    // Looks about every half millisecond, which limits how finely a start can be timed. After ten
    // seconds the benchmark aborts.
    for (const QDeadlineTimer deadline(10'000); light() != painted; QThread::usleep(500)) {
        if (deadline.hasExpired()) {
            qFatal("the window neither came nor went");
        }
    }
}

double ProcessFigure(const QProcess& process, const QString& file, const QString& pattern) {
    QFile figures(QString("/proc/%1/%2").arg(process.processId()).arg(file));
    figures.open(QIODevice::ReadOnly);
    // A file that cannot be read or a pattern that does not match gives 0.
    return QRegularExpression(pattern).match(QString::fromLatin1(figures.readAll())).captured(1).toDouble();
}

double ProcessorMilliseconds(const QProcess& process) {
    // The first figure is in nanoseconds: 2,500,000 becomes 2.5.
    return ProcessFigure(process, "schedstat", R"(^(\d+))") / 1e6;
}

struct TContestant {
    QString Program;
    std::vector<double> StartTimes = {};
    std::vector<double> Megabytes = {};

    void Start(QProcess& process, QSize size) {
        // The window of the previous contestant must be gone, or it would be taken for the new
        // one.
        AwaitScreen(false);
        QElapsedTimer timer;
        timer.start();
        // The empty window takes these as its width and height, so that both paint the same area;
        // the program itself ignores them.
        process.start(QCoreApplication::applicationDirPath() + '/' + Program,
                      {QString::number(size.width()), QString::number(size.height())});
        AwaitScreen(true);
        StartTimes.push_back(Milliseconds(timer));
        Settle();
        // The kernel's record of the peak, in kilobytes: 51,200 becomes 50. Read after settling,
        // so that the whole start is in it.
        Megabytes.push_back(ProcessFigure(process, "status", R"(VmHWM:\s*(\d+))") / 1024);
    }
};

void Stop(QProcess& process) {
    process.kill();
    // The same QProcess is started again next, which it refuses while the old program is still
    // running.
    process.waitForFinished();
}

QString Ratio(const std::vector<double>& ours, const std::vector<double>& empty, const char* unit) {
    return QString::asprintf("%.2f × (%.1f against %.1f %s)", Median(ours) / Median(empty), Median(ours), Median(empty),
                             unit);
}

} // namespace

void MeasureStarting(QSize windowSize) {
    TContestant ours{"quendril"};
    TContestant empty{"empty_window"};
    QProcess process;
    // An odd number of rounds gives the median a true middle value, and alternating spreads slow
    // changes of the machine over both contestants.
    for (int round = 0; round < 21; ++round) {
        for (TContestant* contestant : {&ours, &empty}) {
            contestant->Start(process, windowSize);
            Stop(process);
        }
    }
    Report("start until the window shows, against an empty Qt window", "at most 1.4 ×",
           Ratio(ours.StartTimes, empty.StartTimes, "ms"));
    Report("peak memory, against the same", "at most 1.4 ×", Ratio(ours.Megabytes, empty.Megabytes, "MB"));

    ours.Start(process, windowSize);
    // Two seconds for the start to die down; only the three after them are measured.
    QThread::sleep(2);
    const double before = ProcessorMilliseconds(process);
    QThread::sleep(3);
    Report("processor use when idle", "none",
           QString::asprintf("%.2f ms in 3 s", ProcessorMilliseconds(process) - before));
    Stop(process);
}
