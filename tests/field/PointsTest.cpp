/*
 * Checks how the text typed into the points panel reaches the world model, the executor and the
 * picture, and which ways of closing the panel apply it. The fixture leaves the panel open, so the
 * next Toggle closes it and hands the typed values over. The tests then compare the model, read
 * through Values, with the expected numbers.
 */
#include "tests/support/Desk.h"

namespace {

class Points : public TDesk {
protected:
    Points() {
        Develop();
        Toggle();
    }

    void Toggle() { Press(Qt::Key_F4, Qt::ShiftModifier); }

    // The order matches that of the edits filled in by the first test; -1 stands for a point that
    // is not set.
    std::array<int, 5> Values() const {
        const TWorld& world = Window.World;
        return {world.PointAX, world.PointAY, world.StartDir, world.PointBX, world.PointBY};
    }
};

TEST_F(Points, ClosingThePanelAppliesIt) {
    struct TCase {
        std::array<const char*, 5> Typed; // an empty first coordinate unticks the point
        std::array<int, 5> Expected;
    };
    // Coordinates are pulled into 0 to 11, so 20 becomes 11 and -3 becomes 0. A leading space, a
    // plus sign and hexadecimal with $ are accepted ($A is 10), and an unknown direction gives 0.
    // An unticked point's text is not parsed, so "no number" raises no message, and an unticked A
    // loses its direction too.
    const TCase cases[] = {
        {{"3", " 4", "вверх", "$A", "+2"}, {3, 4, 90, 10, 2}},
        {{"20", "-3", "влево", "65536", "-1"}, {11, 0, 180, 11, 0}},
        {{"1", "1", "вниз", "", "no number"}, {1, 1, 270, -1, -1}},
        {{"1", "1", "вбок", "0", "0"}, {1, 1, 0, 0, 0}},
        {{"", "", "вниз", "5", "6"}, {-1, -1, -1, 5, 6}},
    };
    for (const auto& [typed, expected] : cases) {
        Window.CheckBoxA->setChecked(*typed[0] != 0);
        Window.CheckBoxB->setChecked(*typed[3] != 0);
        const std::array edits{Window.EditAX, Window.EditAY, Window.ComboBoxTo->lineEdit(), Window.EditBX,
                               Window.EditBY};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i]->setText(typed[i]);
        }
        // This closes the panel and applies the edits; the Toggle that ends the round opens it
        // again for the next case.
        Toggle();
        EXPECT_EQ(Values(), expected);
        EXPECT_EQ(Window.World.ExecutorCell(), (TCellPos{expected[0], expected[1]}));
        EXPECT_EQ(Seen(Window.PaintImage), Drawn());
        EXPECT_EQ(Window.EditAX->text(), typed[0]);
        Toggle();
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// The values are taken together or not at all: A's 5 is valid, yet B's bad number keeps it out of
// the model.
TEST_F(Points, ABadNumberChangesNothing) {
    const QImage before = Drawn();
    Window.EditAX->setText("5");
    Window.CheckBoxB->setChecked(true);
    Window.EditBY->setText("<b>пять");
    Toggle();
    EXPECT_THAT(TakeMessages(), ElementsAre("Ошибка: '<b>пять' is not a valid integer value"));
    EXPECT_TRUE(Window.PanelPoints->isHidden());
    EXPECT_THAT(Values(), ElementsAre(0, 0, 0, -1, -1));
    EXPECT_EQ(Drawn(), before);
}

TEST_F(Points, OnlyTheBareSurfacesOfPanelAndWindowCloseIt) {
    Window.EditAX->setText("5");
    Press(Qt::Key_Escape);
    for (const QWidget* control : std::initializer_list<QWidget*>{Window.Label8, Window.PaintImage, Window.LabelPP4,
                                                                  Window.ToolBarAlg, Window.FixToolButtonStop}) {
        Click(control);
        EXPECT_TRUE(Window.PanelPoints->isVisible()) << control->objectName().toStdString();
    }

    // The window's surface closes the panel without applying it. The 5 stays in the edit until the
    // later click on the panel itself applies it.
    ClickAt(Window.ClientArea, {60, 400});
    EXPECT_TRUE(Window.PanelPoints->isHidden());
    EXPECT_EQ(Window.World.PointAX, 0);

    Toggle();
    ClickAt(Window.PanelPoints, {400, 20});
    EXPECT_TRUE(Window.PanelPoints->isHidden());
    EXPECT_EQ(Window.World.PointAX, 5);
}

TEST_F(Points, TheFieldSizeBoundsTheUpDownsAndThePoints) {
    Window.N1515->trigger();
    EXPECT_EQ(Window.pnlMain->geometry(), QRect(10, 10, 530, 530));
    Click(Window.EditAX);
    for (int press = 0; press < 20; ++press) {
        Press(Qt::Key_Up);
    }
    // The first click tries to go below 0 and must change nothing; otherwise the second would end
    // at 0 instead of 1.
    ClickAt(Window.UpDownAY, {8, 16});
    ClickAt(Window.UpDownAY, {8, 4});
    Toggle();
    EXPECT_THAT(Values(), ElementsAre(14, 1, 0, -1, -1));

    // Shrinking the field pulls point A from 14 to 12 in the model but leaves the typed text
    // alone.
    Window.N1313->trigger();
    EXPECT_THAT(Values(), ElementsAre(12, 1, 0, -1, -1));
    EXPECT_EQ(Window.World.ExecutorCell(), (TCellPos{12, 1}));
    EXPECT_EQ(Window.EditAX->text(), "14");
    EXPECT_EQ(Seen(Window.PaintImage), Drawn());
    for (const QWidget* ruler : {Window.PanelX, Window.PanelY}) {
        for (const QLabel* label : ruler->findChildren<QLabel*>()) {
            EXPECT_EQ(ruler->rect().intersects(label->geometry()), label->text().toInt() < 13);
        }
    }
}

} // namespace
