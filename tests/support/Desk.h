#pragma once

#include "app/MainWindow.h"
#include "tests/support/Texts.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QTemporaryDir>

using testing::ElementsAre;
using testing::IsEmpty;

// Takes no time; it notes each wait and lets the test act in the middle of it.
struct TRecordedClock : TClock {
    std::vector<int> Waits;
    std::function<void()> OnWait;

    void Delay(int milliseconds) override;
};

// Reads and closes every message box, and answers every file dialog.
class TDialogAnswers : public QObject {
public:
    TDialogAnswers();

    std::vector<std::string> Messages; // "caption: text"
    QString FileToChoose;              // empty cancels the dialog
    std::string LastFileDialog;        // "title: filter: offered name"

    // If set, it works the next file dialog in place of FileToChoose; a dialog that it leaves open is cancelled.
    std::function<void(QFileDialog&)> InFileDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QFileDialog& dialog);
};

// The real window on a screen of 1024 by 768, and a pupil's hands and eyes.
class TDesk : public testing::Test {
protected:
    TDesk();

    void Press(int key, Qt::KeyboardModifiers modifiers = {});
    void Press(std::initializer_list<int> keys);
    void Type(const QString& text);
    void Click(const QWidget* control, Qt::MouseButton button = Qt::LeftButton);
    void ClickAt(const QWidget* control, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void ClickLine(TListBox* list, int index);

    // The parts of a click. The mouse stays where Hold or MoveTo has put it.
    void Hold(const QWidget* control, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void HoldLine(TListBox* list, int index) { Hold(list->viewport(), list->ItemRect(index).center()); }
    void MoveTo(const QWidget* control, QPoint position);
    void Slip(QPoint distance) { MoveTo(&Window, Mouse + distance); }
    void Release(Qt::MouseButton button = Qt::LeftButton);

    // Opens the algorithm list's context menu and clicks the item.
    void Choose(QAction* item);

    void Develop();
    void Develop(const std::string& text, int cursor);
    void Debug(const std::string& text);
    void Load(const std::string& bytes);
    void RunFast() { Click(Window.FixToolButtonResult); }

    // Does something in the message check that follows the given wait of a run, counted from 1.
    void AfterWait(std::size_t number, const std::function<void()>& action);

    std::string Text() const { return Readable(Window.lstCom->Items()); }
    int Cursor() const { return Window.lstCom->ItemIndex(); }
    std::string Names() const { return Readable(Window.ListBoxProc->Items()); }
    const QWidget* Focus() const { return Window.focusWidget(); }
    std::vector<std::string> TakeMessages() { return std::exchange(Answers.Messages, {}); }
    QImage Drawn() const { return Window.FieldBmp.Pixels().convertToFormat(QImage::Format_RGB32); }
    QRgb FieldPixel(int x, int y) const { return Window.FieldBmp.Pixels().pixel(x, y); }

    // What is on the screen at this moment; it paints nothing.
    QImage Seen(const QWidget* control);

    QTemporaryDir Folder;
    QPoint Mouse; // in the window
    TRecordedClock Clock;
    TDialogAnswers Answers;
    TfrmDorvane Window{{1024, QRect(0, 0, 1024, 768)}, Clock};
};

inline const std::string WallMessage = "Ошибка: НЕ МОГУ - СТЕНА !!!\n\n\nИсполнитель не может преодолеть стену\n"
                                       "ни ШАГОМ ни ПРЫЖКОМ!!\nПОВОРОТ - это поворот на 90 градусов\n"
                                       "против часовой стрелки!";
inline const std::string NoCursorMessage = "Ошибка: List index out of bounds (-1)";

void AddMovableWall(TWorld& world, const TMovableWall& wall);
