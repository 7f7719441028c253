#pragma once

#include "platform/MainMenu.h"
#include "platform/MessageLoop.h"

#include <QKeyEvent>

#include <functional>
#include <map>

constexpr bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Takes each key of a window once along one way: the main menu's shortcuts, the window's handler, the handler of
// the focused control, and last the control itself. While a menu or a dialog is open, the keys are theirs alone.
class TKeyboard : public QObject {
public:
    TKeyboard(QWidget& window, TMainMenu& menu, TMessageLoop& loop);

    std::function<void(int key)> OnKeyDown;

    // The handler returns true to keep the key from the control.
    using TControlHandler = std::function<bool(int key)>;
    void Bind(const QWidget* control, TControlHandler handler) { Handlers[control] = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Route(const QKeyEvent& event);

    QWidget& Window;
    TMainMenu& Menu;
    TMessageLoop& Loop;
    std::map<const QWidget*, TControlHandler> Handlers;
};
