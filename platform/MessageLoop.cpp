#include "platform/MessageLoop.h"

#include "platform/Cp1251.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// A message may quote a name from a loaded file, of any length; the box must still fit the screen.
QString Shortened(const QString& text) {
    constexpr int keptAtEachEnd = 250;
    return text.size() <= 2 * keptAtEachEnd + 1 ? text : text.left(keptAtEachEnd) + u'…' + text.right(keptAtEachEnd);
}

// The window manager takes a box away a moment after it has closed, and then gives the window the focus back.
// A run that went straight into its next wait would leave the picture of the box standing in the window.
void AwaitUncovering(const QWidget& window) {
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(100);
    while (patience.isActive() && !window.isActiveWindow()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

void TMessageLoop::Dispatch(const std::function<void()>& handler) {
    ++ActiveHandlers;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowBox(TBoxKind::Error, QString::fromUtf8(error.what()));
    }
    if (--ActiveHandlers == 0 && EndRequested) {
        QMetaObject::invokeMethod(&Window, &QWidget::close, Qt::QueuedConnection);
    }
}

void TMessageLoop::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TMessageLoop::ShowInformation(std::string_view text) {
    ShowBox(TBoxKind::Information, QString::fromStdU16String(FromCp1251(text)));
}

void TMessageLoop::ShowError(std::string_view text) {
    // A request to close may be queued behind the caller's waits, and Qt drops it once a modal box is up.
    ProcessMessages();
    ShowBox(TBoxKind::Error, QString::fromStdU16String(FromCp1251(text)));
}

bool TMessageLoop::RequestEnd() {
    EndRequested = ActiveHandlers > 0;
    return !EndRequested;
}

void TMessageLoop::ShowBox(TBoxKind kind, QString text) {
    if (EndRequested) {
        return;
    }
    const bool error = kind == TBoxKind::Error;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information, error ? "Ошибка" : "Информация", {},
                    QMessageBox::Ok, &Window);
    box.setTextFormat(Qt::PlainText);
    box.setText(Shortened(text.replace(u'\r', u'\n')));
    box.exec();
    AwaitUncovering(Window);
}
