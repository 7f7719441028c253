// Each time runs until the result is on the screen.

#include "bench/Bench.h"
#include "platform/Controls.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWindow>

namespace {

// One loop of the given length, beginning on the line where loading puts the cursor.
TLines LongLoop(int lines) {
    // The loop takes up exactly the given number of lines, its opener and end included: for
    // 100,000 there are 99,998 between them. Fewer than 2 would let the end overwrite the opener.
    TLines text(FirstBodyLine + lines, "        " + std::string(Keyword::Step));
    text[FirstBodyLine] = OpenerText(Keyword::While, TCondition::NoWallAhead);
    text.back() = Keyword::LoopEnd;
    return text;
}

// From the moment the pupil confirms the file's name.
double TimeLoading(TfrmDorvane& window, int lines) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("long.txt");
    SaveLines(file, LongLoop(lines));

    QElapsedTimer timer;
    // Set up before the trigger, which does not return while the modal dialog is open; the
    // dialog's own event loop fires this. The clock starts just before accept, so opening the
    // dialog is not counted.
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        dialog->findChild<QLineEdit*>()->setText(file);
        timer.start();
        dialog->accept();
    });
    window.N11->trigger();
    PaintNow(window);
    const double time = Milliseconds(timer);
    // Without this check a load that failed would pass for a very fast one.
    if (window.lstCom->Count() != FirstBodyLine + lines) {
        qFatal("the file was not loaded");
    }
    return time;
}

double Time(const TfrmDorvane& window, const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    PaintNow(window);
    return Milliseconds(timer);
}

} // namespace

void MeasureEditing(TfrmDorvane& window) {
    QStringList loading;
    QStringList deleting;
    for (const int lines : {100'000, 200'000, 400'000}) {
        loading << QString::number(TimeLoading(window, lines), 'f', 1);
        Settle();
        // Loading has left the cursor on the loop's opener, so this removes the whole loop and the
        // next round starts afresh.
        deleting << QString::number(Time(window, [&] { window.N3->trigger(); }), 'f', 1);
    }
    Report("loading 100,000, 200,000 and 400,000 lines", "under 500 ms, then in proportion",
           loading.join(", ") + " ms");
    Report("deleting a construct of as many", "the same", deleting.join(", ") + " ms");

    window.lstCom->SetItems(LongLoop(10'000));
    // Near the top, so that nearly all of the text lies below the cursor.
    window.lstCom->SetItemIndex(100);
    Settle();
    double worst = 0;
    for (int press = 0; press < 50; ++press) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F2, {});
        // Sent to the native window rather than a widget, so the key takes the way of a real one.
        // sendEvent returns only after it is handled.
        worst = std::max(worst, Time(window, [&] { QApplication::sendEvent(window.windowHandle(), &key); }));
    }
    Report("F2 in a text of 10,000 lines", "under 16 ms", QString::asprintf("%.2f ms, the worst of 50", worst));
}
