/*
 * Checks where the main window puts its controls and how the field's picture reaches the screen.
 * The layout tests work with invented screen sizes, and build windows of their own where they need
 * them; the others share the fixture's window, whose expected numbers are those of a screen 1024
 * wide. Drawing goes into FieldBmp and becomes visible through PaintImage->Show, so the last two
 * tests compare the bitmap with what the widget or the screen shows.
 */
#include "app/Layout.h"
#include "tests/support/Desk.h"
#include "workbench/Statistics.h"

#include <QApplication>
#include <QScreen>

namespace {

TEST(Layout, FollowsTheScreenWidthWhereThereIsRoom) {
    // The unit is a hundredth of the width, rounded down, and the frame's side is 56 units. For
    // 1024 that is 10 and 560, so the right edge is 451 + 560 = 1011 and the bottom 36 + 560 =
    // 596.
    const std::pair<int, std::array<int, 8>> cases[] = {{800, {8, 34, 137, 240, 385, 448, 833, 482}},
                                                        {1024, {10, 36, 141, 300, 451, 560, 1011, 596}},
                                                        {1280, {12, 38, 145, 360, 517, 672, 1189, 710}},
                                                        {1920, {19, 45, 159, 570, 748, 1064, 1812, 1109}}};
    for (const auto& [width, expected] : cases) {
        const TLayout l = TLayout::Fitting(width, 4000, 4000, {26, 121});
        EXPECT_EQ(
            (std::array{l.LayoutUnit, l.Top, l.ListLeft, l.ListWidth, l.FrameLeft, l.FrameSide, l.Right(), l.Bottom()}),
            expected);
    }
    // 640 / 100 would be 6, but the unit stops at 8, even though the bottom edge is then at 482,
    // beyond the 400 given.
    EXPECT_EQ(TLayout::Fitting(640, 632, 400, {26, 121}).LayoutUnit, 8);
}

TEST(Layout, TheWholeWindowFitsTheScreen) {
    // Height can lower the unit: 1366 by 768 gives 11 instead of 13, and 1920 by 1080 gives 17
    // instead of 19.
    const std::pair<QSize, int> screens[] = {{{1024, 768}, 10}, {{1280, 1024}, 12}, {{1366, 768}, 11},
                                             {{1600, 900}, 14}, {{1920, 1080}, 17}, {{1280, 720}, 10}};
    for (const auto& [size, unit] : screens) {
        const QRect screen(QPoint(), size);
        TRecordedClock clock;
        TfrmDorvane window({size.width(), screen}, clock);
        window.show();
        EXPECT_EQ(window.Geometry.LayoutUnit, unit);
        // geometry() leaves out the window frame, so its assumed margins are added.
        EXPECT_TRUE(screen.contains(window.geometry() + TForm::AssumedFrame));
        // Direct children only, because geometry() is relative to the parent.
        for (const QWidget* control : window.ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(window.ClientArea->rect().contains(control->geometry())) << qPrintable(control->objectName());
        }
        for (const QLabel* number : window.PanelY->findChildren<QLabel*>()) {
            EXPECT_LE(number->fontMetrics().horizontalAdvance(number->text()), window.PanelY->width()) << unit;
        }
    }
}

// The smallest part of the picture that holds everything darker than its background.
QImage Ink(const QImage& picture) {
    // Starts as a null rectangle, which the first dark pixel replaces. If there is none, copy()
    // returns the whole picture.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 200) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return picture.copy(ink);
}

TEST(Layout, TheRulersShowEveryDigitWhole) {
    for (int unit = 8; unit <= 38; ++unit) {
        TRecordedClock clock;
        // The screen is far larger than needed, so the width alone decides the unit, from 8 to 38.
        TfrmDorvane window({100 * unit, QRect(0, 0, 8000, 8000)}, clock);
        for (QWidget* ruler : std::array<QWidget*, 2>{window.PanelX, window.PanelY}) {
            for (const QLabel* number : ruler->findChildren<QLabel*>().first(window.Geometry.FieldSize)) {
                QLabel unconfined(number->text());
                unconfined.setFont(number->font());
                unconfined.setMargin(5);
                // A digit cut off at the edge of its label or of the ruler has a smaller box of
                // ink than the same digit in a label with room to spare. Only the sizes are
                // compared, as the positions differ.
                EXPECT_EQ(Ink(ruler->grab(number->geometry() & ruler->rect()).toImage()).size(),
                          Ink(unconfined.grab().toImage()).size())
                    << qPrintable(ruler->objectName()) << ", unit " << unit << ": " << qPrintable(number->text());
            }
        }
    }
}

using MainWindow = TDesk;

TEST_F(MainWindow, IsLaidOutOnce) {
    // The controls must keep their places while the tool bar takes the 100 extra pixels of width
    // and the status bar moves down by 50.
    Window.resize(Window.size() + QSize(100, 50));
    QApplication::processEvents();
    EXPECT_EQ(Window.PPPanelSystCom->geometry(), QRect(10, 36, 121, 300));
    EXPECT_EQ(Window.lstCom->geometry(), QRect(141, 36, 300, 560));
    EXPECT_EQ(Window.pnl1->geometry(), QRect(451, 36, 560, 560));
    EXPECT_EQ(Window.ListStatist->geometry(), QRect(10, 467, 121, 129));
    EXPECT_EQ(Window.HalfVisibleLines, 17);
    EXPECT_EQ(Window.ToolBarAlg->width(), 324 + Window.width() - 1012);
    EXPECT_EQ(Window.StatusBar1->geometry(), QRect(0, 19 + 662 + 50, Window.width(), 22));
}

TEST_F(MainWindow, NoCaptionIsClipped) {
    const auto expectFits = [](const QWidget* control, const QString& text, int margins) {
        EXPECT_LE(control->fontMetrics().horizontalAdvance(text) + margins, control->width()) << text.toStdString();
    };
    for (const QLabel* label : Window.ClientArea->findChildren<QLabel*>()) {
        expectFits(label, label->text(), 0);
    }
    for (const QPushButton* button : Window.findChildren<QPushButton*>()) {
        expectFits(button, button->text(), 6);
    }
    // Covers counts of up to three digits.
    for (const std::string& line : TAlgorithmStats{888, 888, 888, 888, 888, 888}.Report()) {
        expectFits(Window.ListStatist, QString::fromStdString(Readable(line)), 3);
    }
}

TEST_F(MainWindow, TheScreenChangesOnlyWhenTheFieldIsShownAndThenAtOnce) {
    const QImage before = Seen(Window.PaintImage);
    // This changes the bitmap alone, so even a forced repaint must bring back the old picture.
    Window.FieldBmp.Canvas.Rectangle(100, 100, 120, 130);
    Window.repaint();
    EXPECT_EQ(Seen(Window.PaintImage), before);

    Window.PaintImage->Show(Window.FieldBmp);
    EXPECT_NE(Seen(Window.PaintImage), before);
    EXPECT_EQ(Seen(Window.PaintImage), Drawn());
}

// The build runs this at the scales 1.5 and 2 as well.
TEST_F(MainWindow, PartialRepaintsKeepTheFieldTrueAtAnyScale) {
    Window.resize(2 * Window.size()); // the offscreen platform grabs no more device pixels than the window's size
    Debug("ШАГ|ПОВОРОТ|ПОВОРОТ|ПОВОРОТ|ШАГ|ПРЫЖОК|КОН");
    RunFast();
    // Taken from the screen, since rendering the widget afresh would paint it whole and hide what
    // partial repaints got wrong.
    const QImage screen = Window.screen()->grabWindow(Window.winId(), 0, 0, Window.width(), Window.height()).toImage();
    const QPointF corner = Window.PaintImage->mapTo(&Window, QPointF());
    QImage shown = Drawn();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Looks at the middle of each field pixel. At scale 1.5, with the corner at 0, pixel 1
            // has its middle at 1.5 * 1.5 = 2.25, which is device pixel 2.
            const QPointF center = (corner + QPointF(x + 0.5, y + 0.5)) * Window.devicePixelRatio();
            shown.setPixel(x, y, screen.pixel(qFloor(center.x()), qFloor(center.y())));
        }
    }
    EXPECT_EQ(shown, Drawn());
}

} // namespace
