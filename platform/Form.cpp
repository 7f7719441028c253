/*
 * Sizes a main window to the work area and passes its paint and close requests to handlers that
 * the owner may set. AlignToTop works with an assumed frame, and the event filter corrects the
 * result once the real frame is known. A resize of the window also stretches the anchored control.
 */
#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

TScreen TScreen::Primary() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {screen->geometry().width(), screen->availableGeometry()};
}

void TForm::AlignToTop(const QRect& workArea, int height) {
    WorkArea = workArea;
    WantedHeight = height;
    FitInto(AssumedFrame);
    // Asking for the id creates the native window; before that windowHandle() is null.
    winId();
    windowHandle()->installEventFilter(this);
}

void TForm::Repaint() {
    if (OnPaint) {
        OnPaint();
    }
    repaint();
}

void TForm::AnchorToRight(QWidget& control) {
    Anchored = &control;
    AnchoredShortfall = width() - control.width();
}

bool TForm::event(QEvent* event) {
    // With a handler set, the handler alone decides through the event whether the window closes;
    // QMainWindow does not see the request.
    if (event->type() == QEvent::Close && OnClose) {
        OnClose(*static_cast<QCloseEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Resize && Anchored != nullptr) {
        // A control 300 wide in a window of 800 has a shortfall of 500, so at a window width of
        // 1000 it becomes 500 wide. It stops shrinking at its minimum width.
        Anchored->resize(std::max(width() - AnchoredShortfall, Anchored->minimumWidth()), Anchored->height());
    }
    return QMainWindow::event(event);
}

// By its first exposure the window has its real frame, and has not been painted yet.
bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The correction happens only once, so later exposures leave alone a size that the user
        // has chosen.
        watched->removeEventFilter(this);
        if (!isMaximized()) {
            FitInto(windowHandle()->frameMargins());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm::FitInto(const QMargins& frame) {
    // setGeometry takes the area without the frame, so the frame's margins come off the work area
    // first.
    QRect room = WorkArea.marginsRemoved(frame);
    room.setHeight(std::min(WantedHeight, room.height()));
    setGeometry(room);
}
