#include "platform/ButtonLifter.h"

#include <QAbstractButton>
#include <QApplication>

TButtonLifter::TButtonLifter(QWidget& window) : Window(window) {
    qApp->installEventFilter(this);
}

bool TButtonLifter::eventFilter(QObject* watched, QEvent* event) {
    // A modal box takes all input from now on.
    if (event->type() == QEvent::WindowBlocked && watched == &Window) {
        Lift();
    }

    // An open menu takes the releases. After one has closed under the right button, Qt drops those of the left.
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
