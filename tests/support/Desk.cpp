/*
 * Drives the real window with synthetic key and mouse events, so that a test acts as a user would.
 * A modal dialog would block the test, so an application-wide event filter notices each message
 * box or file dialog as it is shown and queues its answer for the event loop. Press and Type
 * follow the active modal dialog, while Hold, MoveTo and Release share one mouse position in the
 * main window. Waits are recorded instead of slept, and a test can hook into them.
 */
#include "tests/support/Desk.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {

void Close(QDialog& dialog) {
    if (dialog.isVisible()) {
        dialog.reject();
    }
    dialog.parentWidget()->activateWindow(); // as a window manager would
}

QWindow* KeyWindow(const QWidget& window) {
    const QWidget* dialog = QApplication::activeModalWidget();
    return (dialog != nullptr ? dialog : &window)->windowHandle();
}

} // namespace

void TRecordedClock::Delay(int milliseconds) {
    // Recorded before the hook runs, so the hook finds its own wait already counted.
    Waits.push_back(milliseconds);
    if (OnWait) {
        OnWait();
    }
}

TDialogAnswers::TDialogAnswers() {
    qApp->installEventFilter(this);
}

bool TDialogAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) {
        return false;
    }
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        Messages.push_back((box->windowTitle() + ": " + box->text()).toStdString());
        // Queued, because the box is only just being shown; the answer must come once its own loop
        // is running. If the box is destroyed first, the call is dropped.
        QTimer::singleShot(0, box, [box] { Close(*box); });
    } else if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(*dialog); });
    }
    return false;
}

void TDialogAnswers::Answer(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    LastFileDialog =
        (dialog.windowTitle() + ": " + dialog.nameFilters().join(u';') + ": " + name->text()).toStdString();
    if (InFileDialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The hook is cleared before it runs, so it serves one dialog and must be set again for
        // the next.
        std::exchange(InFileDialog, nullptr)(dialog);
    } else if (!FileToChoose.isEmpty()) {
        name->setText(FileToChoose);
        // QFileDialog makes accept protected, but through the base class the virtual call still
        // reaches it. If the name is refused, the dialog stays visible and Close cancels it.
        static_cast<QDialog&>(dialog).accept();
    }
    Close(dialog);
}

TDesk::TDesk() {
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    QApplication::processEvents();
}

void TDesk::Press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(KeyWindow(Window), static_cast<Qt::Key>(key), modifiers);
}

void TDesk::Press(std::initializer_list<int> keys) {
    for (const int key : keys) {
        Press(key);
    }
}

void TDesk::Type(const QString& text) {
    for (const QChar character : text) {
        // Qt's key codes for Latin letters equal their upper-case Unicode values; the text carries
        // the case as typed.
        QTest::sendKeyEvent(QTest::Click, KeyWindow(Window), static_cast<Qt::Key>(character.toUpper().unicode()),
                            QString(character), {});
    }
}

void TDesk::Click(const QWidget* control, Qt::MouseButton button) {
    ClickAt(control, control->rect().center(), button);
}

void TDesk::ClickAt(const QWidget* control, QPoint position, Qt::MouseButton button) {
    const QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), button, {}, control->mapTo(window, position));
}

void TDesk::ClickLine(TListBox* list, int index) {
    ClickAt(list->viewport(), list->ItemRect(index).center());
}

void TDesk::Hold(const QWidget* control, QPoint position, Qt::MouseButton button) {
    MoveTo(control, position);
    QTest::mousePress(Window.windowHandle(), button, {}, Mouse);
}

void TDesk::MoveTo(const QWidget* control, QPoint position) {
    // Goes through screen coordinates, because the control may sit in another window, such as the
    // context menu.
    Mouse = Window.mapFromGlobal(control->mapToGlobal(position));
    QTest::mouseMove(Window.windowHandle(), Mouse);
}

void TDesk::Release(Qt::MouseButton button) {
    QTest::mouseRelease(Window.windowHandle(), button, {}, Mouse);
}

void TDesk::Choose(QAction* item) {
    ClickAt(Window.lstCom, {200, 500}, Qt::RightButton); // clear of every panel
    ASSERT_TRUE(Window.ComMenu->isVisible());
    ClickAt(Window.ComMenu, Window.ComMenu->actionGeometry(item).center());
    Window.ComMenu->close(); // a disabled item leaves it open
    Window.activateWindow();
    QApplication::processEvents();
}

void TDesk::Develop() {
    Press(Qt::Key_F1, Qt::ShiftModifier);
    Press(Qt::Key_F2, Qt::ShiftModifier);
}

void TDesk::Develop(const std::string& text, int cursor) {
    Develop();
    Window.lstCom->SetItems(Lines(text));
    Window.lstCom->SetItemIndex(cursor);
}

void TDesk::Debug(const std::string& text) {
    Develop(text, 0);
    Press(Qt::Key_F3, Qt::ShiftModifier);
}

void TDesk::Load(const std::string& bytes) {
    Answers.FileToChoose = Folder.filePath("загружаемый.txt");
    WriteFile(Answers.FileToChoose, bytes);
    Choose(Window.N11);
}

void TDesk::AfterWait(std::size_t number, const std::function<void()>& action) {
    Clock.Waits.clear();
    Clock.OnWait = [this, number, action] {
        // Delay records first, so for number 2 the size matches inside the second wait. The action
        // is queued and runs when events are next handled, not within Delay.
        if (Clock.Waits.size() == number) {
            QMetaObject::invokeMethod(&Window, action, Qt::QueuedConnection);
        }
    };
}

QImage TDesk::Seen(const QWidget* control) {
    const QImage window = Window.screen()->grabWindow(Window.winId(), 0, 0, Window.width(), Window.height()).toImage();
    return window.copy({control->mapTo(&Window, QPoint()), control->size()}).convertToFormat(QImage::Format_RGB32);
}

void AddMovableWall(TWorld& world, const TMovableWall& wall) {
    // The six lists are parallel: the same index in each describes one wall, so all must grow
    // together.
    world.MWallX1.push_back(wall[0].Cell.X);
    world.MWallY1.push_back(wall[0].Cell.Y);
    world.MWallKind1.push_back(wall[0].Kind);
    world.MWallX2.push_back(wall[1].Cell.X);
    world.MWallY2.push_back(wall[1].Cell.Y);
    world.MWallKind2.push_back(wall[1].Kind);
}
