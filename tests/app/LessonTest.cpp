// One whole lesson on the built program, with real keys and clicks, seen only through the screen and the files.
// It needs a screen of 1024 by 768 with a window manager and a Russian keyboard: tools/on-screen gives it one.

#include "platform/Colors.h"
#include "tests/support/Texts.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <set>

namespace {

const QString MainTitle = "Исполнитель \"Мирвенка\". Постановка задачи и образец - на бумаге";

// In the client area.
constexpr QPoint SlowButton(182, 13);
constexpr QPoint FastButton(235, 13);
constexpr QPoint StopButton(269, 13);
constexpr QPoint SizeItem(510, -10);
constexpr QPoint MenuSpot(200, 380);

QPoint LineSpot(int index) {
    return {420, 45 + 16 * index};
}

// On the trace line of a field of 13 cells; halves lie between two cells.
QPoint FieldSpot(double column, double row) {
    return QPoint(461 + 31, 46 + 31) + (QPointF(column, row) * 40).toPoint();
}

QString Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void Await(const std::string& what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(30'000); !condition(); QThread::msleep(10)) {
        if (deadline.hasExpired()) {
            QGuiApplication::primaryScreen()->grabWindow(0).save("lesson-failure.png");
            throw std::runtime_error("never came: " + what + "; see lesson-failure.png");
        }
    }
}

class Lesson : public testing::Test {
protected:
    void Start() {
        Program.setWorkingDirectory(Folder.path());
        Program.setProcessChannelMode(QProcess::ForwardedChannels);
        Program.start(PROGRAM, QStringList());
        AwaitWindow(MainTitle);
        Await("the window in its place", [this] { return FindClientArea(); });
        Keys("shift+F1 shift+F2");
        AwaitCursor(4);
    }

    // The cursor bar of the empty list tells where the client area lies. The window moves once after it opens.
    bool FindClientArea() {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 200, 100).toImage();
        for (int y = 45; y < screen.height(); ++y) {
            if (screen.pixel(143, y) == RgbOf(clHighlight)) {
                Origin = QPoint(1, y - 37);
                return true;
            }
        }
        return false;
    }

    void Close() {
        Keys("alt+F4");
        ASSERT_TRUE(Program.waitForFinished());
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Program.exitCode(), 0);
    }

    static void Keys(const QString& keys) { Xdotool(QStringList{"key"} + keys.split(u' ')); }
    static void Enter(const QString& text) {
        Xdotool({"type", text});
        Keys("Return");
    }

    void Click(QPoint spot, const QString& button = "1") const {
        spot += Origin;
        Xdotool({"mousemove", QString::number(spot.x()), QString::number(spot.y()), "click", button});
    }

    QRgb Pixel(QPoint spot) const {
        spot += Origin;
        return QGuiApplication::primaryScreen()->grabWindow(0, spot.x(), spot.y(), 1, 1).toImage().pixel(0, 0);
    }

    static void AwaitWindow(const QString& title) {
        Await(title.toStdString(), [&] { return Xdotool({"getwindowfocus", "getwindowname"}) == title; });
    }

    void AwaitCursor(int line) const {
        Await("the cursor on line " + std::to_string(line),
              [&] { return Pixel(LineSpot(line)) == RgbOf(clHighlight); });
    }

    // The dots round the cursor line: the program has heard that a dialog is gone, and takes clicks again.
    void AwaitFocusMark(int line) const {
        const QPoint edge = LineSpot(line) - QPoint(0, 8);
        Await("the focus mark", [&] {
            const std::set colors{Pixel(edge), Pixel(edge + QPoint(1, 0)), Pixel(edge + QPoint(2, 0))};
            return colors == std::set{RgbOf(clHighlight), RgbOf(clWhite)};
        });
    }

    // The run buttons are green unless they are disabled.
    void AwaitRunButtons(bool enabled) const {
        Await("the run buttons", [&] { return (qGreen(Pixel(SlowButton)) > 2 * qRed(Pixel(SlowButton))) == enabled; });
    }

    // The context menu's items, counted from its end.
    void ChooseFromEnd(int item) const {
        // Each item from its own spot: two quick clicks on one spot would be a double click.
        const QPoint corner = MenuSpot + QPoint(0, 20 * item);
        Click(corner, "3");
        Await("the context menu", [&] { return Pixel(corner + QPoint(10, 0)) != RgbOf(clWindow); });
        Keys(QString("Up ").repeated(item) + "Return");
    }

    void UseFileDialog(int item, const QString& title, const QString& name) const {
        ChooseFromEnd(item);
        AwaitWindow(title);
        Enter(name);
        AwaitWindow(MainTitle);
    }

    std::string Save(const QString& name) const {
        UseFileDialog(2, "Сохранить алгоритм в файле", name);
        const QString file = Folder.filePath(name + ".txt");
        Await("the saved file", [&] { return QFile::exists(file); });
        return ReadFile(file);
    }

    QTemporaryDir Folder;
    QProcess Program;
    QPoint Origin;
};

TEST_F(Lesson, FromEndToEnd) {
    Start();

    // While the way is free, a dash: one step and, unless at the wall, one jump.
    ChooseFromEnd(3);
    Enter("пунктир до стены");
    Keys("F8 Down Return F6");
    Enter("Штрих");
    AwaitCursor(8);
    Click(LineSpot(11));
    Keys("F2 F7 Down Return F3");
    AwaitCursor(15);

    // A field of 13 cells, and point А at (2, 3).
    Click(SizeItem);
    Await("the size menu", [this] { return Pixel(SizeItem + QPoint(50, 80)) == RgbOf(clWhite); });
    Keys("3 shift+F4");
    Click({132, 92});
    Keys("Up Up Tab Up Up Up shift+F4 shift+F3");
    AwaitRunButtons(true);
    Click(FastButton);
    AwaitCursor(9);
    AwaitRunButtons(true);
    for (int column = 0; column < 12; ++column) {
        const bool dash = column >= 2 && column % 2 == 0;
        EXPECT_EQ(Pixel(FieldSpot(column + 0.6, 3)), RgbOf(dash ? clGray : clBtnFace)) << column;
    }

    // One step too many.
    Keys("shift+F2 F2 shift+F3");
    AwaitCursor(10);
    AwaitRunButtons(true);
    Click(FastButton);
    AwaitWindow("Ошибка");
    Keys("Return");
    AwaitWindow(MainTitle);
    AwaitRunButtons(true);
    AwaitCursor(9);

    // In its place, a loop that never ends.
    Keys("shift+F2");
    Click(LineSpot(9));
    Keys("Delete F8 Return shift+F3");
    AwaitCursor(11);
    AwaitRunButtons(true);
    Click(FastButton);
    AwaitRunButtons(false);
    AwaitCursor(10);
    Click(StopButton);
    AwaitRunButtons(true);
    AwaitCursor(11);

    Keys("shift+F2");
    const std::string saved = Save("мой урок");
    EXPECT_EQ(saved, JoinLines(Lines(Header + "//пунктир до стены|"
                                              "    ПОКА впереди НЕ стена|"
                                              "    НЦ|"
                                              "        ДЕЛАЙ Штрих|"
                                              "    КЦ|"
                                              "    ПОКА впереди стена|"
                                              "    НЦ|"
                                              "    КЦ|"
                                              "КОН|"
                                              "ПРОЦЕДУРА Штрих|"
                                              "    ШАГ|"
                                              "    ЕСЛИ впереди НЕ стена|"
                                              "       ТО|"
                                              "           ПРЫЖОК|"
                                              "       ИНАЧЕ|"
                                              "    ВСЁ|"
                                              "КОНЕЦ ПРОЦЕДУРЫ")));
    Close();

    Start();
    UseFileDialog(1, "Укажите имя открываемого файла", "мой урок");
    AwaitFocusMark(4);
    EXPECT_EQ(Save("копия"), saved);
    Close();
    EXPECT_FALSE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME"))) << "the program has written settings";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
