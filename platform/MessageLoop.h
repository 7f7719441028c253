#pragma once

#include <QWidget>

#include <functional>
#include <string_view>

// What stands between Qt's event loop and the window's handlers: errors, message boxes and the end of the program.
class TMessageLoop {
public:
    explicit TMessageLoop(QWidget& window) : Window(window) {}

    // Runs a handler. An exception ends it and is shown in an error box; it never passes through Qt.
    void Dispatch(const std::function<void()>& handler);

    // Lets the window handle whatever is pending. Other handlers may run before this returns.
    static void ProcessMessages();

    // Modal boxes with one OK button. The text is Windows-1251, with CR between its lines.
    // The error box is for a run, and processes the pending messages before it opens.
    void ShowInformation(std::string_view text);
    void ShowError(std::string_view text);

    // Returns whether the window may close now. While a handler is at work it may not: it is closed when the
    // last one has returned, and until then no message box stays open.
    bool RequestEnd();

private:
    enum class TBoxKind { Information, Error };
    void ShowBox(TBoxKind kind, QString text);

    QWidget& Window;
    int ActiveHandlers = 0;
    bool EndRequested = false;
};
