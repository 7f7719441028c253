#include "tests/support/Desk.h"

#include <QAbstractItemView>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QTest>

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

TEST_F(Files, CancelNeitherSavesNorLoads) {
    const QString file = Folder.filePath("чужой.txt");
    WriteFile(file, "another pupil's work");
    for (QAction* item : {Window.N10, Window.N11}) {
        Answers.InFileDialog = [&](QFileDialog& dialog) { dialog.selectFile(file); };
        Choose(item);
    }
    EXPECT_EQ(ReadFile(file), "another pupil's work");
    EXPECT_EQ(Text(), Header + "КОН");
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

// Either dialog, in either view, with hands that work it.
class FileDialogs : public Files, public testing::WithParamInterface<QFileDialog::ViewMode> {
protected:
    FileDialogs() {
        QDir(Folder.path()).mkdir("класс");
        for (const char* name : {"Иванова.txt", "Задача \"Квадрат\".txt", "Квадрат.txt"}) {
            WriteFile(Folder.filePath("класс/") + name, "old");
        }
    }

    // The dialog opens above the folder "класс". What `hands` do there must save, and then load, just this file.
    void ExpectChosen(const QString& name, const std::function<void()>& hands) {
        SCOPED_TRACE(name.toStdString());
        const auto work = [&](QFileDialog& dialog) {
            dialog.setDirectory(Folder.path());
            dialog.setViewMode(GetParam());
            Dialog = &dialog;
            View = dialog.findChild<QAbstractItemView*>(GetParam() == QFileDialog::List ? "listView" : "treeView");
            hands();
        };
        auto expected = Contents();
        expected[Folder.filePath(name)] = Bytes("ШАГ\r\n");
        Develop("ШАГ", 0);
        Answers.InFileDialog = work;
        Choose(Window.N10);
        EXPECT_EQ(Contents(), expected);

        Develop("ПРЫЖОК", 0);
        Answers.InFileDialog = work;
        Choose(Window.N11);
        EXPECT_EQ(Text(), "ШАГ");
        WriteFile(Folder.filePath(name), "old");
    }

    std::map<QString, std::string> Contents() const {
        std::map<QString, std::string> contents;
        for (QDirIterator file(Folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            contents[path] = ReadFile(path);
        }
        return contents;
    }

    // The dialog reads and sorts a folder in the background.
    void AwaitListing() const {
        const auto entries = Dialog->directory().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        EXPECT_TRUE(QTest::qWaitFor([&] { return View->model()->rowCount(View->rootIndex()) == entries; }));
        View->model()->sort(0);
        View->doItemsLayout();
    }

    QPoint PlaceOf(const QString& name) const {
        AwaitListing();
        const QModelIndex entry = Dialog->findChild<QFileSystemModel*>()->index(Dialog->directory().filePath(name));
        return View->visualRect(entry).topLeft() + QPoint(8, 8);
    }

    void EnterClassFolder() {
        QTest::mouseDClick(Dialog->windowHandle(), Qt::LeftButton, {},
                           View->viewport()->mapTo(Dialog, PlaceOf("класс")));
        AwaitListing();
    }

    void Pick(const QString& name) { ClickAt(View->viewport(), PlaceOf(name)); }
    void ClickEmptyPart() { ClickAt(View->viewport(), View->viewport()->rect().bottomRight() - QPoint(5, 5)); }

    void Enter(const QString& text) {
        Type(text);
        Press(Qt::Key_Return);
    }

    QFileDialog* Dialog = nullptr;
    QAbstractItemView* View = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, FileDialogs, testing::Values(QFileDialog::List, QFileDialog::Detail),
                         [](const auto& view) { return view.param == QFileDialog::List ? "List" : "Detail"; });

TEST_P(FileDialogs, TypingNamesTheFileWhereverTheFocusIs) {
    ExpectChosen("класс/Ильин.txt", [this] {
        EnterClassFolder();
        Enter("Ильин");
    });
    ExpectChosen("класс/Исаев.txt", [this] {
        EnterClassFolder();
        Pick("Иванова.txt");
        Enter("Исаев");
    });
    ExpectChosen("класс/Новиков.txt", [this] {
        Enter("класс");
        Type("Нов");
        ClickEmptyPart();
        Enter("иков");
    });
    ExpectChosen("Котов.txt", [this] {
        Type("забыто");
        EnterClassFolder();
        Click(Dialog->findChild<QWidget*>("toParentButton"));
        Enter("Котов");
    });
    ExpectChosen("класс/:D.txt", [this] {
        EnterClassFolder();
        Enter(":D");
    });
}

TEST_P(FileDialogs, APickedFileIsTakenAsItIsNamed) {
    ExpectChosen("класс/Задача \"Квадрат\".txt", [this] {
        EnterClassFolder();
        Pick("Задача \"Квадрат\".txt");
        Press(Qt::Key_Return);
    });
    ExpectChosen("класс/Иванова.txt", [this] {
        EnterClassFolder();
        Pick("Квадрат.txt");
        Press({Qt::Key_Up, Qt::Key_Return});
    });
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
