/*
 * Checks the list box: how its selection follows changes made by the program, by the mouse and by
 * keys, and when it raises its Clicked event. The fixture shows a list of thirty lines in a box
 * ten rows high and counts the events. Changes made by the program must not raise the event, while
 * clicks on a line and keys that move the selection must.
 */
#include "platform/ListBox.h"

#include "tests/support/Texts.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

namespace {

class ListBox : public testing::Test {
protected:
    ListBox() {
        List.resize(100, 10 * List.ItemHeight() + 2 * List.frameWidth());
        List.SetItems(Lines(Repeated("строка|", 28) + "Угол|строка"));
        List.show();
        QObject::connect(&List, &TListBox::Clicked, [this] { ++Clicks; });
    }

    void Click(int index, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(List.viewport(), button, {}, List.ItemRect(index).center());
    }

    TListBox List;
    int Clicks = 0;
};

TEST_F(ListBox, TheProgramsChangesKeepTheSelectionOnItsLineAndRaiseNothing) {
    List.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(List.ItemIndex(), -1);

    List.SetItemIndex(15);
    EXPECT_EQ(List.TopIndex(), 6);
    List.Insert(15, "at");
    List.Insert(17, "below");
    EXPECT_EQ(List.ItemIndex(), 16);
    // Both ends are included, so three lines go and the selection moves from 16 to 13.
    List.Delete(0, 2);
    EXPECT_EQ(List.ItemIndex(), 13);
    List.Delete(12, 13);
    EXPECT_EQ(List.ItemIndex(), -1);

    List.SetTopIndex(1000);
    EXPECT_EQ(List.TopIndex(), List.Count() - 10);
    List.SetTopIndex(-5);
    EXPECT_EQ(List.TopIndex(), 0);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ListBox, OnlyALeftClickOnALineSelects) {
    List.SetItems(Lines("a|b|c"));
    Click(1);
    Click(1);
    Click(2, Qt::RightButton);
    // The list has three lines, so this click lands on the empty space below them.
    Click(5);
    EXPECT_EQ(List.ItemIndex(), 1);
    EXPECT_EQ(Clicks, 2);
}

TEST_F(ListBox, AListPutAwayUnderTheButtonReportsNoClick) {
    QTest::mousePress(List.viewport(), Qt::LeftButton, {}, List.ItemRect(1).center());
    List.hide();
    QTest::mouseRelease(List.viewport(), Qt::LeftButton, {}, List.ItemRect(1).center());
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ListBox, AScrollLeavesThePictureThatAFullRepaintGives) {
    const auto seen = [this] {
        QCoreApplication::processEvents();
        return List.screen()->grabWindow(List.winId(), 0, 0, List.width(), List.height()).toImage();
    };
    List.setProperty("itemHeight", 16); // no letter reaches into the next row
    List.SetItemIndex(5);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&List));
    // The tops cover a short scroll down, one line back up, and a jump of more than the ten
    // visible rows.
    for (const int top : {0, 3, 2, 20}) {
        List.SetTopIndex(top);
        // The picture has to be taken before update(), or two full repaints would be compared.
        const QImage scrolled = seen();
        List.viewport()->update();
        EXPECT_EQ(scrolled, seen()) << top;
    }
}

TEST_F(ListBox, KeysThatMoveTheSelectionRaiseTheEvent) {
    const std::pair<Qt::Key, int> presses[] = {{Qt::Key_Down, 0},    {Qt::Key_Up, 0},    {Qt::Key_PageDown, 9},
                                               {Qt::Key_End, 29},    {Qt::Key_Down, 29}, {Qt::Key_Up, 28},
                                               {Qt::Key_PageUp, 19}, {Qt::Key_Home, 0},  {Qt::Key_F2, 0}};
    for (const auto& [key, selected] : presses) {
        QTest::keyClick(&List, key);
        EXPECT_EQ(List.ItemIndex(), selected) << key;
    }
    QTest::sendKeyEvent(QTest::Click, &List, Qt::Key_unknown, QString("у"), {});
    EXPECT_EQ(List.ItemIndex(), 28);
    // Six of the keys move the selection, and the typed letter makes seven by finding "Угол"
    // despite the different case. Up on the first line, Down on the last one and F2 raise nothing.
    EXPECT_EQ(Clicks, 7);
}

} // namespace
