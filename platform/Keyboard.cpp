#include "platform/Keyboard.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

namespace {

void FocusNeighbour(QPushButton& button, int step) {
    auto group = button.parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    group.removeIf([](const QPushButton* member) { return !member->isEnabled(); });
    group[(group.indexOf(&button) + step + group.size()) % group.size()]->setFocus();
}

// Outside a dialog Qt's buttons ignore Enter, and their arrow keys wander off into the rest of the window.
bool ButtonKey(QPushButton& button, int key) {
    if (IsEnter(key)) {
        button.click();
    } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
        FocusNeighbour(button, -1);
    } else if (key == Qt::Key_Down || key == Qt::Key_Right) {
        FocusNeighbour(button, +1);
    } else {
        return false;
    }
    return true;
}

} // namespace

TKeyboard::TKeyboard(QWidget& window, TMainMenu& menu, TMessageLoop& loop) : Window(window), Menu(menu), Loop(loop) {
    // The native window gets a key once; the widgets may get it several times as it travels up to their parents.
    window.winId();
    window.windowHandle()->installEventFilter(this);
}

bool TKeyboard::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && Menu.HasKeyboard()) {
        Menu.ReleaseKeyboard(); // also where the click gives no control the focus
    }
    if (event->type() != QEvent::KeyPress || Menu.HasKeyboard()) {
        return false;
    }
    // Otherwise the button that Enter would press is not marked until the pupil has used Tab.
    Window.setAttribute(Qt::WA_KeyboardFocusChange);

    bool consumed = true; // a key whose handler fails goes no further
    Loop.Dispatch([&] { consumed = Route(*static_cast<QKeyEvent*>(event)); });
    return consumed;
}

bool TKeyboard::Route(const QKeyEvent& event) {
    if (Menu.TakeShortcut(event.keyCombination())) {
        return true;
    }

    // The key belongs to the control that had the focus, even if the window's handler moves the focus away.
    QWidget* focused = Window.focusWidget();
    if (OnKeyDown) {
        OnKeyDown(event.key());
    }
    if (const auto handler = Handlers.find(focused); handler != Handlers.end() && handler->second(event.key())) {
        return true;
    }
    auto* button = qobject_cast<QPushButton*>(focused);
    return button != nullptr && button->isEnabled() && ButtonKey(*button, event.key());
}
