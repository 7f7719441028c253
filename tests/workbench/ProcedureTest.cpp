/*
 * Checks the panel on which procedures are named, from opening it by key to the lines it leaves in
 * the algorithm. F5 describes a procedure at the end of the text; F6 also inserts a call before
 * the cursor line. Names can be typed or picked from the list, and refusals are read back as
 * collected messages.
 */
#include "tests/support/Desk.h"

namespace {

using namespace Qt;

class Procedures : public TDesk {
protected:
    Procedures() { Develop(); }

    // The field is focused explicitly because the panel opens with the focus on the list once
    // there are names in it.
    void Name(int key, const QString& name) {
        Press(key);
        Window.EditNewProc->setFocus();
        Type(name);
        Press(Key_Return);
    }

    // Both buttons are checked because they have to be usable again after the panel closes; the
    // focus shows which one it returned to.
    void ExpectClosed(const QWidget* focus) const {
        EXPECT_TRUE(Window.PanelProc->isHidden());
        EXPECT_TRUE(Window.PPButtonProc->isEnabled() && Window.PPButtonDoProc->isEnabled());
        EXPECT_EQ(Focus(), focus);
    }
};

TEST_F(Procedures, AreDescribedAtTheEndAndCalledAtTheCursor) {
    Press(Key_F6);
    EXPECT_EQ(Focus(), Window.EditNewProc);
    EXPECT_FALSE(Window.PPButtonProc->isEnabled());
    Name(Key_F6, "Угол");
    ExpectClosed(Window.PPButtonDoProc);
    EXPECT_EQ(Cursor(), 5);

    // A leading blank and a small letter make this a different name. The cursor moves to the new
    // closing line, index 9, so the next step and call land inside this procedure.
    Name(Key_F5, " угол");
    ExpectClosed(Window.PPButtonProc);
    Press({Key_F2, Key_F6});
    EXPECT_EQ(Focus(), Window.ListBoxProc);
    ClickLine(Window.ListBoxProc, 0);
    ExpectClosed(Window.PPButtonDoProc);

    EXPECT_EQ(Text(), Header + "    ДЕЛАЙ Угол|КОН|ПРОЦЕДУРА Угол|КОНЕЦ ПРОЦЕДУРЫ|"
                               "ПРОЦЕДУРА  угол|    ШАГ|    ДЕЛАЙ Угол|КОНЕЦ ПРОЦЕДУРЫ");
    EXPECT_EQ(Names(), "Угол| угол");
    EXPECT_EQ(Readable(Window.ListStatist->Item(4)), "вызовов процедур 2");
}

TEST_F(Procedures, BadAndKnownNamesAreRefused) {
    const std::string known = "Информация: Процедура с именем а уже описана";
    Name(Key_F5, "а");
    const std::string text = Text();
    for (const char* name : {"", "9а", "а"}) {
        Name(Key_F6, name);
        EXPECT_EQ(Window.EditNewProc->text(), name);
        EXPECT_EQ(Focus(), Window.EditNewProc);
    }
    EXPECT_THAT(TakeMessages(), ElementsAre("Информация: Введите имя новой процедуры",
                                            "Информация: Имя процедуры должно начинаться с буквы", known));
    Press(Key_Escape);
    ExpectClosed(Window.PPButtonDoProc);

    // Picking a known name to describe it again is refused with a message each time, but the click
    // leaves the panel open while Enter closes it.
    Press(Key_F5);
    ClickLine(Window.ListBoxProc, 0);
    EXPECT_TRUE(Window.PanelProc->isVisible());
    Press(Key_Return);
    ExpectClosed(Window.PPButtonDoProc);
    EXPECT_THAT(TakeMessages(), ElementsAre(known, known));
    EXPECT_EQ(Text(), text);
}

TEST_F(Procedures, UpAndDownMoveByOneNameAndChooseNone) {
    Press(Key_F6);
    Window.ListBoxProc->setFocus();
    Press({Key_Up, Key_Down});
    EXPECT_THAT(TakeMessages(), IsEmpty());

    Window.ListBoxProc->SetItems(Lines("а|б|в"));
    Press(Key_Return);
    EXPECT_THAT(TakeMessages(), ElementsAre(NoCursorMessage));
    // Without a selection Up starts at the last name; from there Down wraps to the first, and Up
    // from the first wraps back to the last.
    for (const auto& [key, selected] : {std::pair{Key_Up, 2}, {Key_Down, 0}, {Key_Down, 1}, {Key_Up, 0}, {Key_Up, 2}}) {
        Press(key);
        EXPECT_EQ(Window.ListBoxProc->ItemIndex(), selected);
    }
    EXPECT_EQ(Text(), Header + "КОН");

    // A letter picks the name at once, whatever its case. The list was filled by hand, so "б" has
    // no description yet and gets one along with the call.
    Type("Б");
    EXPECT_EQ(Text(), Header + "    ДЕЛАЙ б|КОН|ПРОЦЕДУРА б|КОНЕЦ ПРОЦЕДУРЫ");
}

TEST_F(Procedures, AChangeOfStageChangesTheModeOfAnOpenPanel) {
    Window.ListBoxProc->SetItems(Lines("а"));
    Press(Key_F6);
    Press(Key_F3, ShiftModifier);
    ClickLine(Window.ListBoxProc, 0);
    EXPECT_EQ(Text(), Header + "КОН");
    EXPECT_TRUE(Window.NMainDebug->isEnabled());

    // The panel was opened for a call, but after the return to development a click only describes
    // the procedure.
    Press(Key_F2, ShiftModifier);
    ClickLine(Window.ListBoxProc, 0);
    EXPECT_EQ(Text(), Header + "КОН|ПРОЦЕДУРА а|КОНЕЦ ПРОЦЕДУРЫ");
}

} // namespace
