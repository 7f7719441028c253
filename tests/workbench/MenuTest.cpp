/*
 * Drives the main window through its stages and checks what the pupil sees: which controls are
 * usable, how menu items are painted and what the status bar says. The fixture turns those states
 * into short strings, so a test can compare a whole stage at once. Tests act through simulated
 * keys and clicks, then read the state back from the window's own widgets. Status texts are read
 * only after the event loop has run for a moment.
 */
#include "tests/support/Desk.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>

namespace {

class Menu : public TDesk {
protected:
    // Menu items, tool buttons, command panel, algorithm list; the statistics visible, and usable.
    std::string Enabled() const {
        // One sign per control and a blank after each group: "+---- ---- " is five menu items with
        // only the first enabled, then four disabled tool buttons.
        std::string states;
        const auto add = [&](const auto& controls) {
            for (const auto* control : controls) {
                states += control->isEnabled() ? '+' : '-';
            }
            states += ' ';
        };
        add(Window.MainMenu->actions());
        add(Window.ToolBarAlg->findChildren<QToolButton*>());
        // The search takes in nested widgets, and a child of a disabled panel counts as disabled
        // too, so disabling the panel alone gives twelve minuses.
        add(Window.PPPanelSystCom->findChildren<QWidget*>());
        add(std::array{Window.lstCom});
        // Hidden is tested first, so a hidden list reads "hidden" whether or not it is enabled.
        return states + (Window.ListStatist->isHidden() ? "hidden" : Window.ListStatist->isEnabled() ? "on" : "off");
    }

    QPoint CenterOf(QAction* item) const { return Window.MainMenu->actionGeometry(item).center(); }

    // The hint follows events, so the loop runs for 20 ms first; read at once, the message could
    // still be the previous one.
    std::string StatusWhenIdle() const {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
        return Window.StatusBar1->currentMessage().toStdString();
    }

    // The position is in the control's own coordinates, its centre by default. The pointer stays
    // there afterwards, which later checks in a test can rely on.
    std::string StatusAt(const QWidget* control, std::optional<QPoint> position = {}) const {
        QCursor::setPos(control->mapToGlobal(position.value_or(control->rect().center())));
        return StatusWhenIdle();
    }
};

TEST_F(Menu, EachStageEnablesItsControls) {
    const char* initial = "+---- ---- ------------ - hidden";
    const char* started = "-+--+ ---- ------------ - hidden";
    const char* develop = "--+++ ---- ++++++++++++ + on";
    const char* debug = "-+--+ ++++ ------------ - off";
    EXPECT_EQ(Window.lstCom->Items(), TLines{""});
    EXPECT_EQ(Cursor(), 0);

    // A disabled item's shortcut does nothing, and is not taken for the plain function key either.
    const std::pair<Qt::Key, const char*> presses[] = {
        {Qt::Key_F2, initial}, {Qt::Key_F1, started}, {Qt::Key_F3, started}, {Qt::Key_F2, develop},
        {Qt::Key_F2, develop}, {Qt::Key_F1, develop}, {Qt::Key_F5, develop}, {Qt::Key_F3, debug},
        {Qt::Key_F4, debug},   {Qt::Key_F2, develop}};
    // The stage carries over from press to press: the first Shift+F2 changes nothing, but after
    // Shift+F1 the same key opens development.
    for (const auto& [key, expected] : presses) {
        Press(key, Qt::ShiftModifier);
        EXPECT_EQ(Enabled(), expected);
    }
    // A plain F2 would have inserted "ШАГ", so the untouched text shows that no shifted key
    // reached the command buttons.
    EXPECT_EQ(Text(), Header + "КОН");
    EXPECT_EQ(Cursor(), 4);
    EXPECT_TRUE(Window.PanelProc->isHidden() && Window.PanelPoints->isHidden() && Window.SizeMenu->isHidden());
}

TEST_F(Menu, DevelopingWipesTheTraceAndKeepsTheCursor) {
    Debug("ШАГ|ШАГ|КОН");
    const QImage fresh = Seen(Window.PaintImage);
    RunFast();
    ClickAt(Window.MainMenu, CenterOf(Window.NMainWork));
    EXPECT_EQ(Seen(Window.PaintImage), fresh);
    // Two equally blank pictures would pass the comparison above; this pixel proves that the
    // executor is drawn.
    EXPECT_EQ(fresh.pixel(38, 32), qRgb(255, 0, 0)); // the executor, at point А
    EXPECT_EQ(Cursor(), 2);
}

TEST_F(Menu, AltPicksAnEnabledItemAndTheKeysComeBackAfterwards) {
    Develop();
    Press(Qt::Key_Alt);
    EXPECT_EQ(Window.MainMenu->activeAction(), Window.NMainDebug);
    // While the menu is active F2 inserts nothing; after the click elsewhere F3 inserts its
    // command again, so the text gains "ПРЫЖОК" alone.
    Press(Qt::Key_F2);
    ClickAt(Window.ClientArea, {60, 400});
    Press(Qt::Key_F3);
    EXPECT_EQ(Text(), Header + "    ПРЫЖОК|КОН");

    Window.lstCom->setFocus();
    // Alt and Enter choose "Отладка", which disables the focused list, so the focus has to pass to
    // the window.
    Press({Qt::Key_Alt, Qt::Key_Return});
    EXPECT_FALSE(Window.lstCom->isEnabled());
    EXPECT_EQ(Focus(), &Window);
}

TEST_F(Menu, ItemsShowTheirStates) {
    const auto look = [this](QAction* item) {
        return Seen(Window.MainMenu).copy(Window.MainMenu->actionGeometry(item));
    };
    const QImage disabled = look(Window.NMainHelp);
    EXPECT_EQ(look(Window.NMainDebug).width(),
              Window.MainMenu->fontMetrics().horizontalAdvance("Отладка              ") + 24);
    EXPECT_EQ(disabled.pixel(3, 4), RgbOf(clMenu)); // white inside the picture
    ClickAt(Window.MainMenu, CenterOf(Window.NMainHelp));
    EXPECT_EQ(look(Window.NMainHelp), disabled);

    Develop();
    EXPECT_GT(qBlue(look(Window.NMainHelp).pixel(3, 4)), 2 * qRed(look(Window.NMainHelp).pixel(3, 4)));
    EXPECT_EQ(look(Window.NMainHelp).pixel(16, 0), RgbOf(clMenu));
    ClickAt(Window.MainMenu, CenterOf(Window.NMainHelp));
    // The highlight starts at x = 16, so the picture to its left keeps the menu colour.
    EXPECT_EQ(look(Window.NMainHelp).pixel(15, 0), RgbOf(clMenu));
    EXPECT_EQ(look(Window.NMainHelp).pixel(16, 0), RgbOf(clActiveCaption));

    EXPECT_EQ(StatusWhenIdle(), " Кнопка \"Справка\"");
    Press(Qt::Key_Down);
    EXPECT_EQ(StatusWhenIdle(), "");
    Type("4");
    EXPECT_EQ(Window.Geometry.FieldSize, 14);
}

TEST_F(Menu, AnItemInTheOverflowMenuLeavesNothingOnTheBar) {
    Develop();
    Window.resize(400, Window.height());
    // The bar must be laid out at its new width before the item's place is read.
    QApplication::processEvents();
    const QRect place = Window.MainMenu->actionGeometry(Window.NMainPoints);
    const QImage picture = Seen(Window.MainMenu).copy(place.x(), place.y(), 16, 16);
    QImage blank = picture;
    blank.fill(RgbOf(clMenu));
    EXPECT_EQ(picture, blank);
    EXPECT_EQ(StatusAt(Window.MainMenu, place.topLeft() + QPoint(8, 8)), "");
}

TEST_F(Menu, TheStatusBarExplainsWhatTheMousePointsAt) {
    EXPECT_EQ(StatusAt(Window.PanelX), " Рабочее поле для Мирвенки имеет размер 12х12 клеток");
    EXPECT_EQ(StatusAt(Window.PPButtonProc), "");
    EXPECT_EQ(StatusAt(Window.FixToolButtonStop), "Прервать выполнение");
    EXPECT_EQ(StatusAt(Window.MainMenu, CenterOf(Window.NMainPoints)), " Установить точки А и Б");
    EXPECT_EQ(StatusAt(Window.lstCom), "");

    // The pointer still rests on the list, so the hint appears through the change of stage alone,
    // without a mouse move.
    Develop();
    EXPECT_THAT(StatusWhenIdle(), testing::StartsWith(" Щелкните правой кнопкой"));
    Click(Window.lstCom, Qt::RightButton);
    Press(Qt::Key_Down);
    EXPECT_EQ(StatusWhenIdle(), "");
    Press({Qt::Key_Escape, Qt::Key_F5});
    EXPECT_EQ(StatusAt(Window.LabelSelect), " <Esc> - закрыть данную панель без выбора имени процедуры");

    // Sending the event directly avoids waiting for the tooltip delay.
    QHelpEvent rest(QEvent::ToolTip, {}, Window.FixToolButtonDo->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Window.FixToolButtonDo, &rest);
    EXPECT_EQ(QToolTip::text(), "Выполнять медленно ");
}

} // namespace
