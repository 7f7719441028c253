#include "tests/support/Desk.h"

namespace {

class Files : public TDesk {
protected:
    Files() { Develop(); }
};

TEST_F(Files, SavingAsksNothingAndAlwaysOffersTheSameName) {
    const QString file = Folder.filePath("мой путь.txt");
    WriteFile(file, Repeated("an earlier, longer file", 10));
    Answers.FileToChoose = Folder.filePath("мой путь");
    Choose(Window.N10);
    EXPECT_EQ(ReadFile(file), JoinLines(Lines(Header + "КОН")));
    EXPECT_EQ(ReadFile(file).size(), 89);

    Answers.FileToChoose.clear();
    Choose(Window.N10);
    EXPECT_EQ(Answers.LastFileDialog, "Сохранить алгоритм в файле: текстовый (*.txt): NoName");
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Files, ANameIsTakenWholeAndGetsTheExtensionItLacks) {
    const std::pair<const char*, const char*> names[] = {{"Задача \"Квадрат\"", "Задача \"Квадрат\".txt"},
                                                         {"Задача 1.2", "Задача 1.2.txt"},
                                                         {"Петров И.", "Петров И.txt"},
                                                         {"путь.alg", "путь.alg"}};
    for (const auto& [typed, saved] : names) {
        Answers.FileToChoose = Folder.filePath(typed);
        Choose(Window.N10);
        Choose(Window.N11);
        EXPECT_TRUE(QFile::remove(Folder.filePath(saved))) << saved;
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(Files, LoadingRebuildsCursorNamesAndStatistics) {
    const std::string text = Header + "ТО|ПРОЦЕДУРА а| ПРОЦЕДУРА|ПРОЦЕДУРА-а";
    Load(JoinLines(Lines(text)));
    EXPECT_EQ(Answers.LastFileDialog, "Укажите имя открываемого файла: текстовые (*.txt): ");
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Cursor(), 4);
    EXPECT_EQ(Names(), "а||а");
    EXPECT_THAT(Window.ListStatist->Item(3), testing::EndsWith(".3"));

    Answers.FileToChoose = Folder.filePath("нет");
    Choose(Window.N11);
    EXPECT_THAT(TakeMessages(), ElementsAre("Ошибка: Cannot open file " + Folder.filePath("нет.txt").toStdString()));
    Answers.FileToChoose.clear();
    Choose(Window.N11);
    EXPECT_THAT(Answers.LastFileDialog, testing::EndsWith(": нет.txt"));
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Names(), "а||а");
}

TEST_F(Files, AnyFileLoads) {
    const std::pair<std::string, int> files[] = {
        {"", 0},
        {std::string("\x7F"
                     "ELF\n\x02\0\n\n",
                     9),
         2},
        {"\xEF\xBB\xBFНАЧ\nШАГ\nКОН\n", 3},
        {Repeated(Bytes("ПРОЦЕДУРА а\n"), 200'000), 200'000},
        {Bytes("ПРОЦЕДУРА ") + std::string(1 << 20, '\x98'), 1},
    };
    for (const auto& [bytes, lines] : files) {
        Load(bytes);
        EXPECT_EQ(Window.lstCom->Count(), lines);
        EXPECT_EQ(Cursor(), lines > 4 ? 4 : -1);
    }

    // A message that quotes the endless name stays a box.
    Press({Qt::Key_F5, Qt::Key_Down, Qt::Key_Return});
    EXPECT_THAT(TakeMessages(),
                ElementsAre(AllOf(testing::EndsWith(" уже описана"), testing::SizeIs(testing::Lt(2000)))));
}

} // namespace
