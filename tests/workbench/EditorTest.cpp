#include "tests/support/Desk.h"
#include "workbench/Statistics.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using namespace Qt;

class Editor : public TDesk {
protected:
    Editor() { Develop(); }

    void ExpectCounted() const {
        // Counts the text afresh, so a shown report that has drifted from the lines is caught.
        EXPECT_EQ(Window.ListStatist->Items(), TAlgorithmStats::Of(Window.lstCom->Items()).Report());
    }
};

TEST_F(Editor, BuildsNestedConstructsFromTheKeys) {
    Press({Key_F2, Key_F7});
    EXPECT_EQ(Window.PanelIf->pos(), QPoint(131, 270));
    Press({Key_Down, Key_Return, Key_F3});
    EXPECT_EQ(Focus(), Window.PPButtonIf);
    ClickLine(Window.lstCom, 9);
    Press({Key_F8, Key_Up, Key_Up, Key_Space});
    Press(Key_F4, ControlModifier);
    EXPECT_EQ(Text(), Header + "    ШАГ|"
                               "    ЕСЛИ впереди НЕ стена|"
                               "       ТО|"
                               "           ПРЫЖОК|"
                               "       ИНАЧЕ|"
                               "           ПОКА впереди стена|"
                               "           НЦ|"
                               "               ПОВОРОТ|"
                               "           КЦ|"
                               "    ВСЁ|"
                               "КОН");
    EXPECT_EQ(Cursor(), 12);
    EXPECT_TRUE(Window.PanelIf->isHidden() && Window.PanelWhile->isHidden());
    ExpectCounted();

    ClickLine(Window.lstCom, 11);
    Press(Key_Up);
    EXPECT_EQ(Cursor(), 11);
    Press(Key_Home);
    EXPECT_EQ(Cursor(), 4);
}

TEST_F(Editor, TheChoiceThatEnterWouldMakeIsMarked) {
    Press(Key_F7);
    const QImage marked = Seen(Window.ButtonIf);
    Press(Key_Down);
    EXPECT_NE(Seen(Window.ButtonIf), marked);
}

TEST_F(Editor, TheListsFocusMarkComesAndGoesWithTheFocus) {
    const auto listWithFocusOn = [this](QWidget* control) {
        control->setFocus();
        // Seen copies only what is already painted, so the pending repaint has to happen first.
        QApplication::processEvents();
        return Seen(Window.lstCom);
    };
    const QImage plain = listWithFocusOn(Window.PPButtonStep);
    EXPECT_NE(listWithFocusOn(Window.lstCom), plain);
    EXPECT_EQ(listWithFocusOn(Window.PPButtonStep), plain);
}

TEST_F(Editor, AnInsertionComesToTheMiddleOfTheList) {
    Develop(Repeated("ШАГ|", 200), 100);
    Click(Window.PPButtonJump);
    EXPECT_EQ(Window.lstCom->TopIndex(), 100 - 17);
    Click(Window.PPButtonIf);
    Click(Window.ButtonIf);
    // The four lines of the choice occupy 101 to 104; the view is placed by the last of them,
    // while the cursor is on "ИНАЧЕ" at 103.
    EXPECT_EQ(Window.lstCom->TopIndex(), 104 - 17);
    Choose(Window.N5);
    // The empty line goes in at 103 and moves the cursor to 104. The view stays put; placing it by
    // the new line would have given 103 - 17.
    EXPECT_EQ(Window.lstCom->TopIndex(), 104 - 17);
    EXPECT_EQ(Window.lstCom->Item(103), "");
    EXPECT_EQ(Cursor(), 104);
}

TEST_F(Editor, EscapeClosesThePanelsAndLeavesNoButtonUnderEnter) {
    // Had a button of a closed panel kept the focus, Return or Space would press it and the text
    // would grow.
    Press({Key_F6, Key_F7, Key_F8, Key_Escape, Key_Return, Key_Space});
    EXPECT_TRUE(Window.PanelProc->isHidden() && Window.PanelIf->isHidden() && Window.PanelWhile->isHidden());
    EXPECT_TRUE(Window.PPButtonProc->isEnabled());
    EXPECT_EQ(Text(), Header + "КОН");
}

TEST_F(Editor, KeysBelongToAnOpenMenu) {
    Click(Window.lstCom, RightButton);
    Press(Key_F2);
    // F2 would add a line and Shift+F3 would start debugging; the unchanged text and the enabled
    // list show that neither key got past the menu.
    Press(Key_F3, ShiftModifier);
    Press(Key_Escape);
    EXPECT_FALSE(Window.ComMenu->isVisible());
    EXPECT_TRUE(Window.lstCom->isEnabled());
    EXPECT_EQ(Text(), Header + "КОН");
}

TEST_F(Editor, TheContextMenuWaitsForAClickOfItsOwn) {
    const QPoint spot(100, 200);
    const auto slipOntoFirstItem = [this] {
        // Eight moves of two pixels carry the pointer 16 pixels right and down, into the menu that
        // has opened at the press.
        for (int step = 0; step < 8; ++step) {
            Slip({2, 2});
        }
    };
    const std::pair<const char*, std::function<void()>> clumsyClicks[] = {
        {"a slip",
         [&] {
             Hold(Window.lstCom, spot, RightButton);
             slipOntoFirstItem();
             Release(RightButton);
         }},
        {"a double click",
         [&] {
             ClickAt(Window.lstCom, spot, RightButton);
             Hold(Window.lstCom, spot + QPoint(5, 5), RightButton);
             Release(RightButton);
         }},
        {"left, then both",
         [&] {
             Hold(Window.lstCom, spot);
             Hold(Window.lstCom, spot, RightButton);
             slipOntoFirstItem();
             Release(RightButton);
             Release();
         }},
        {"right, then both",
         [&] {
             Hold(Window.lstCom, spot, RightButton);
             Hold(Window.lstCom, spot + QPoint(5, 5));
             Release();
             Release(RightButton);
         }},
    };
    for (const auto& [name, click] : clumsyClicks) {
        // The two "ШАГ" lines are alike, so the result does not depend on which of them the item
        // deletes.
        Develop("ШАГ|ШАГ|КОН", 0);
        click();
        EXPECT_EQ(Text(), "ШАГ|ШАГ|КОН") << name;
        ASSERT_TRUE(Window.ComMenu->isVisible()) << name;

        Hold(Window.ComMenu, Window.ComMenu->actionGeometry(Window.N1).center());
        Release();
        EXPECT_EQ(Text(), "ШАГ|КОН") << name;
    }
}

TEST_F(Editor, AButtonWhoseReleaseGoesAstrayComesUp) {
    Window.PPButtonStep->setFocus();
    QTest::keyPress(Window.windowHandle(), Key_Space);
    // The menu takes the key release, so the button has to come up without ever seeing it.
    ClickAt(Window.MainMenu, Window.MainMenu->actionGeometry(Window.NMainHelp).center());
    QTest::keyRelease(Window.windowHandle(), Key_Space);
    Press({Key_Escape, Key_Escape});
    EXPECT_FALSE(Window.PPButtonStep->isDown());

    Hold(Window.lstCom, {100, 200}, RightButton);
    Press(Key_Escape);
    // The right button is still held from the closed menu, so this left click happens entirely
    // within that press.
    Hold(Window.PPButtonJump, {5, 5});
    Release();
    Release(RightButton);
    EXPECT_FALSE(Window.PPButtonJump->isDown());
}

TEST_F(Editor, TheCursorRulesDoNotWaitForTheRelease) {
    const std::string loop = Header + "ПОКА|НЦ|ШАГ|КЦ|КОН";
    const std::string turnInBody = Header + "ПОКА|НЦ|ПОВОРОТ|ШАГ|КЦ|КОН";

    // The context menu takes both releases.
    Develop(loop, 8);
    HoldLine(Window.lstCom, 5);
    Hold(&Window, Mouse, RightButton);
    Release();
    Release(RightButton);
    Press({Key_Escape, Key_F4});
    EXPECT_EQ(Text(), turnInBody);

    Develop(loop, 8);
    // A press on the heading moves the cursor to 4, above the loop, while the button is still
    // down.
    HoldLine(Window.lstCom, 0);
    Press(Key_F4);
    Release();
    EXPECT_EQ(Text(), Header + "ПОВОРОТ|ПОКА|НЦ|ШАГ|КЦ|КОН");

    // A drag onto "НЦ". Once a line has gone in, the rest of the drag leaves the cursor alone.
    Develop(loop, 8);
    HoldLine(Window.lstCom, 7);
    // Two lines above "КЦ" on 7 is "НЦ" on 5, which sends the cursor on to 6. The insertion then
    // makes it 7.
    Slip({0, -2 * Window.lstCom->ItemHeight()});
    Press(Key_F4);
    Slip({1, 0});
    Release();
    EXPECT_EQ(Text(), turnInBody);
    EXPECT_EQ(Cursor(), 7);

    // Press, tremble and release are one choice: the line that the rules have moved to is not tested again.
    Develop("НЦ|ТО|ШАГ", 2);
    HoldLine(Window.lstCom, 0);
    Slip({20, 0});
    Release();
    EXPECT_EQ(Cursor(), 1);
}

TEST_F(Editor, AChoiceLeftOpenIntoDebuggingStillInserts) {
    Press(Key_F8);
    Press(Key_F3, ShiftModifier);
    // F2 adds no line to the text here, while the choice opened before debugging still takes Down
    // and Enter.
    Press({Key_F2, Key_Down, Key_Enter});
    EXPECT_EQ(Text(), Header + "    ПОКА впереди НЕ стена|    НЦ|    КЦ|КОН");
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Editor, DeleteItemsActOnTheCursorLine) {
    struct TCase {
        const char* Before;
        int Cursor;
        QAction* Item;
        const char* After;
    };
    // Deleting the last line leaves an empty one, so the cursor index stays valid. "ДЕЛАЙ  а" with
    // two spaces does not count as a call of "а", so that procedure may go.
    const TCase cases[] = {
        {"НАЧ|ШАГ|КОН", 1, Window.N1, "НАЧ|КОН"},
        {"НАЧ|ШАГ", 1, Window.N1, "НАЧ|"},
        {"НАЧ|КОН", 1, Window.N1, "НАЧ|КОН"},
        {"НАЧ|ПОКА|НЦ|ШАГ|КЦ|КОН", 1, Window.N3, "НАЧ|КОН"},
        {"ЕСЛИ|ТО|ШАГ|ИНАЧЕ|ШАГ|ВСЁ", 3, Window.N2, "ЕСЛИ|ТО|ШАГ|ВСЁ"},
        {"ДЕЛАЙ  а|КОН|ПРОЦЕДУРА а|ШАГ|КОНЕЦ ПРОЦЕДУРЫ", 2, Window.N6, "ДЕЛАЙ  а|КОН|"},
        {"ЕСЛИ|ТО|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ", 1, Window.N3, "ЕСЛИ|ТО|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ"},
        {"ЕСЛИ|ТО|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ", 1, Window.N2, "ЕСЛИ|ТО|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ"},
        {"ЕСЛИ|ТО|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ", 1, Window.N6, "ЕСЛИ|ТО|ВСЁ|КОНЕЦ ПРОЦЕДУРЫ"},
    };
    for (const auto& [before, cursor, item, after] : cases) {
        Develop(before, cursor);
        Choose(item);
        EXPECT_EQ(Text(), after);
        EXPECT_EQ(Cursor(), cursor) << before;
        // When the item is disabled nothing was deleted, and the report need not match lines that
        // Develop put in directly.
        if (item->isEnabled()) {
            ExpectCounted();
        }
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Editor, TheDeleteKeyStopsAtTheFirstLineThatIsNotSimple) {
    Develop("ШАГ||//|ДЕЛАЙ а|ТО|ШАГ", 0);
    Window.lstCom->setFocus();
    // Five keys for four simple lines: the step, the empty line, the comment and the call go, and
    // the fifth key stops at "ТО".
    Press({Key_Delete, Key_Delete, Key_Delete, Key_Delete, Key_Delete});
    EXPECT_EQ(Text(), "ТО|ШАГ");
    ExpectCounted();
}

TEST_F(Editor, ARefusedDeletionKeepsTextAndNames) {
    const std::string missing = "Информация: Удаление невозможно.\nНе хватает завершающей строки ";
    // A call inside the procedure's own body also forbids its deletion. In the other cases the
    // closing line is missing, which must be found before anything is removed.
    const std::tuple<const char*, QAction*, std::string> cases[] = {
        {"ПРОЦЕДУРА а|  ДЕЛАЙ а|КОНЕЦ ПРОЦЕДУРЫ", Window.N6,
         "Информация: Нельзя удалить процедуру \nбез удаления всех её вызовов !!!"},
        {"ПРОЦЕДУРА а|ШАГ", Window.N6, missing + "\"КОНЕЦ ПРОЦЕДУРЫ\""},
        {"ПОКА|НЦ|КОН", Window.N3, missing + "\"КЦ\""},
        {"ИНАЧЕ|КОН", Window.N2, missing + "\"ВСЁ\""},
    };
    // Develop leaves the names alone, so this one setting lasts through all the cases.
    Window.ListBoxProc->SetItems(Lines("а"));
    for (const auto& [text, item, message] : cases) {
        Develop(text, 0);
        Choose(item);
        EXPECT_THAT(TakeMessages(), ElementsAre(message));
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Names(), "а");
    }
}

TEST_F(Editor, NamesLeaveTheListWithTheirDescriptions) {
    Develop("ПРОЦЕДУРА а|КОНЕЦ ПРОЦЕДУРЫ", 0);
    Window.ListBoxProc->SetItems(Lines("б|а|в|а"));
    Choose(Window.N6);
    // Only the first "а" is removed; the duplicate stays.
    EXPECT_EQ(Names(), "б|в|а");

    Choose(Window.N4);
    EXPECT_EQ(Text(), Header + "КОН");
    EXPECT_EQ(Cursor(), 4);
    EXPECT_EQ(Window.ListBoxProc->Count(), 0);
    EXPECT_EQ(Window.ListStatist->Items(), TAlgorithmStats::ResetReport());
}

TEST_F(Editor, WithoutACursorLineOnlyEmptyLinesAndCommentsGoIn) {
    Develop("ШАГ", -1);
    Window.lstCom->setFocus();
    Press({Key_Delete, Key_F2, Key_F7, Key_Return});
    // Four keys bring three messages, and no choice is left open.
    EXPECT_THAT(TakeMessages(), ElementsAre(NoCursorMessage, NoCursorMessage, NoCursorMessage));
    EXPECT_TRUE(Window.PanelIf->isHidden());

    Choose(Window.N5);
    for (const QAction* item : {Window.N1, Window.N2, Window.N3, Window.N6}) {
        EXPECT_FALSE(item->isEnabled());
    }
    Choose(Window.N7);
    Press(Key_Return);
    // With no cursor line, the empty line and the comment are appended at the end, and the cursor
    // remains at -1.
    EXPECT_EQ(Text(), "ШАГ||//");
    EXPECT_EQ(Cursor(), -1);
}

TEST_F(Editor, ACommentIsTakenAsTypedAsFarAsAFileCanHoldIt) {
    Choose(Window.N7);
    Type(" Ёж é№");
    // The length is given because of the zero in the middle, and the emoji counts as two of the 10
    // units. What a line cannot hold is dropped, which leaves "abcd".
    QApplication::clipboard()->setText(QString::fromUtf16(u"a\r\nb\0c😀\u2028d", 10));
    Press(Key_V, ControlModifier);
    Press({Key_Escape, Key_F2, Key_Return});
    EXPECT_EQ(Text(), Header + "    ШАГ|// Ёж №abcd|КОН");
    EXPECT_EQ(Cursor(), 6);
    EXPECT_TRUE(Window.PanelComment->isHidden());
}

TEST_F(Editor, TheCommentEntryClosesWhenAnotherControlTakesTheFocus) {
    Choose(Window.N7);
    Type("забыто");
    ClickLine(Window.lstCom, 4);
    EXPECT_TRUE(Window.PanelComment->isHidden());

    Choose(Window.N7);
    // The abandoned text must not come back when the entry is opened again.
    EXPECT_EQ(Window.EditComment->text(), "");
    Press(Key_F5);
    EXPECT_TRUE(Window.PanelComment->isHidden());
    EXPECT_EQ(Focus(), Window.EditNewProc);
    EXPECT_EQ(Text(), Header + "КОН");
}

} // namespace
