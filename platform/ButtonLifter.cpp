#include "platform/ButtonLifter.h"

#include <QAbstractButton>
#include <QApplication>

TButtonLifter::TButtonLifter(QWidget& window) : Window(window) {
    qApp->installEventFilter(this);
}

bool TButtonLifter::eventFilter(QObject* watched, QEvent* event) {
    // A modal box or a menu takes all input from now on.
    const bool menuOpens = event->type() == QEvent::Show && watched == QApplication::activePopupWidget();
    if (menuOpens || (event->type() == QEvent::WindowBlocked && watched == &Window)) {
        Lift();
    }

    // After a menu has closed under the right button, Qt delivers the left one's presses but not its releases.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) {
        const auto liftLeftovers = [this] {
            if (!QApplication::mouseButtons().testFlag(Qt::LeftButton)) {
                Lift();
            }
        };
        QMetaObject::invokeMethod(this, liftLeftovers, Qt::QueuedConnection);
    }
    return false;
}

void TButtonLifter::Lift() const {
    for (QAbstractButton* button : Window.findChildren<QAbstractButton*>()) {
        button->setDown(false);
    }
}
