/*
 * Tests saving and loading through the real file dialogs, and what the program rebuilds from a
 * loaded file. The dialog tests run once in the list view and once in the table view. Work hands
 * its steps to the dialog hook, which runs them while the dialog is open; ExpectChosen runs the
 * same steps for a save and then for a load, comparing every file in the folder and the resulting
 * text. Folders are read in the background, so the steps must wait for a listing before they rely
 * on where an entry stands.
 */
#include "tests/support/Desk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QSignalSpy>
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
    // One byte for each character, 15 + 27 + 31 + 3 + 3 = 79, and two for each of the five line
    // ends. Nothing is left of the 230 bytes that were there.
    EXPECT_EQ(ReadFile(file).size(), 89);

    // With no file to choose the dialog is cancelled, but its offered name is still noted:
    // "NoName", not the name just saved.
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
    // The same typed name must lead save and load to one file. A load that looked elsewhere would
    // bring a message, and a save under another name would make the removal fail.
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
        // The file is selected but the dialog is left open, so it gets cancelled. The hook serves
        // one dialog, hence it is set for each item.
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

    // The dialog opens above the folder "класс".
    void Work(QAction* item, const std::function<void()>& hands) {
        // Capturing by reference works because Choose returns only after the modal dialog has
        // closed. Dialog and View are meant for use inside `hands` alone.
        Answers.InFileDialog = [&](QFileDialog& dialog) {
            Dialog = &dialog;
            // Only if the dialog opens elsewhere, since GoTo waits for a folder to be read.
            if (dialog.directory().path() != Folder.path()) {
                GoTo(Folder.path(), [&] { dialog.setDirectory(Folder.path()); });
            }
            dialog.setViewMode(GetParam());
            // The dialog holds a separate view for each mode, so the one now in use has to be
            // looked up.
            View = dialog.findChild<QAbstractItemView*>(GetParam() == QFileDialog::List ? "listView" : "treeView");
            hands();
        };
        Choose(item);
    }

    // What `hands` do must save, and then load, just this file.
    void ExpectChosen(const QString& name, const std::function<void()>& hands) {
        SCOPED_TRACE(name.toStdString());
        // Taken before saving, so that a stray, renamed or missing file shows up as well as a
        // wrong one.
        auto expected = Contents();
        expected[Folder.filePath(name)] = Bytes("ШАГ\r\n");
        Develop("ШАГ", 0);
        Work(Window.N10, hands);
        EXPECT_EQ(Contents(), expected);

        // Another text, so that "ШАГ" can only have come from the file. The steps run a second
        // time here, now with the saved file present.
        Develop("ПРЫЖОК", 0);
        Work(Window.N11, hands);
        EXPECT_EQ(Text(), "ШАГ");
        // Later calls in the same test find the file with old content again, and a save that does
        // nothing cannot pass.
        WriteFile(Folder.filePath(name), "old");
    }

    void ExpectNothingChosen(const std::function<void()>& hands) {
        const auto expected = Contents();
        Develop("ШАГ", 0);
        Work(Window.N10, hands);
        Work(Window.N11, hands);
        EXPECT_EQ(Contents(), expected);
        EXPECT_EQ(Text(), "ШАГ");
    }

    std::map<QString, std::string> Contents() const {
        std::map<QString, std::string> contents;
        for (QDirIterator file(Folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            contents[path] = ReadFile(path);
        }
        return contents;
    }

    // The dialog reads and sorts a folder in the background. A reading still under way would undo later changes.
    void GoTo(const QString& folder, const std::function<void()>& way) const {
        // The spy must exist before the folder is entered, or a quick reading could finish
        // unnoticed.
        const QSignalSpy read(Dialog->findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded);
        way();
        EXPECT_TRUE(QTest::qWaitFor([&] { return read.contains(QVariantList{folder}); }));
    }

    void AwaitListing() const {
        const auto entries = Dialog->directory().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        // The row count is compared with the disk, so this also waits for files that were just
        // added or removed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return View->model()->rowCount(View->rootIndex()) == entries; }));
        // Sorting and laying out at once makes the positions that PlaceOf reads final.
        View->model()->sort(0, Order);
        View->doItemsLayout();
    }

    QPoint PlaceOf(const QString& name) const {
        AwaitListing();
        const QModelIndex entry = Dialog->findChild<QFileSystemModel*>()->index(Dialog->directory().filePath(name));
        // The point lies near the entry's top left corner, in coordinates of the viewport.
        return View->visualRect(entry).topLeft() + QPoint(8, 8);
    }

    void DoubleClick(const QString& name) {
        QTest::mouseDClick(Dialog->windowHandle(), Qt::LeftButton, {}, View->viewport()->mapTo(Dialog, PlaceOf(name)));
    }

    void EnterClassFolder() {
        GoTo(Folder.filePath("класс"), [this] { DoubleClick("класс"); });
        AwaitListing();
    }

    void SlipOnto(const QString& pressed, const QString& released) {
        // Both places are found before the press, because PlaceOf handles events and lays the view
        // out again.
        const QPoint from = View->viewport()->mapTo(Dialog, PlaceOf(pressed));
        const QPoint to = View->viewport()->mapTo(Dialog, PlaceOf(released));
        QTest::mousePress(Dialog->windowHandle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(Dialog->windowHandle(), to);
        QTest::mouseRelease(Dialog->windowHandle(), Qt::LeftButton, {}, to);
    }

    QWidget* Control(const char* name) const { return Dialog->findChild<QWidget*>(name); }
    QAbstractItemView* Sidebar() const { return Dialog->findChild<QAbstractItemView*>("sidebar"); }
    QAbstractButton* OkButton() const { return Dialog->findChild<QDialogButtonBox*>()->buttons().first(); }
    // With nothing selected, value(0) is an invalid index, and its data reads as an empty string.
    QString Highlighted() const { return View->selectionModel()->selectedRows().value(0).data().toString(); }

    void Pick(const QString& name) { ClickAt(View->viewport(), PlaceOf(name)); }
    // Relies on the folder having too few entries to reach the bottom right corner.
    void ClickEmptyPart() { ClickAt(View->viewport(), View->viewport()->rect().bottomRight() - QPoint(5, 5)); }

    void Enter(const QString& text) {
        Type(text);
        Press(Qt::Key_Return);
    }

    QFileDialog* Dialog = nullptr;
    QAbstractItemView* View = nullptr;
    Qt::SortOrder Order = Qt::AscendingOrder;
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
    // The folder is entered by its typed name. A click on the empty part must keep "Нов", so that
    // "иков" completes it to "Новиков".
    ExpectChosen("класс/Новиков.txt", [this] {
        Enter("класс");
        Type("Нов");
        ClickEmptyPart();
        Enter("иков");
    });
    // Entering a folder discards the text typed before, so only "Котов" remains as the name.
    ExpectChosen("Котов.txt", [this] {
        Type("забыто");
        EnterClassFolder();
        Click(Control("toParentButton"));
        Enter("Котов");
    });
    // Qt takes a path with a leading colon for a resource, yet here it has to be an ordinary file
    // name.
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
        // The entries sort as "Задача", "Иванова", "Квадрат", so Up from the last one picks
        // "Иванова.txt".
        Press({Qt::Key_Up, Qt::Key_Return});
    });
}

TEST_P(FileDialogs, ASlipIsAClickOnWhatWasPressed) {
    QDir(Folder.path()).mkdir("класс/архив");
    ExpectChosen("класс/Иванова.txt", [this] {
        EnterClassFolder();
        // Pressing a folder and letting go over a file highlights the folder and neither enters it
        // nor picks the file.
        SlipOnto("архив", "Квадрат.txt");
        EXPECT_EQ(Highlighted(), "архив");
        SlipOnto("Иванова.txt", "Квадрат.txt");
        SlipOnto("Иванова.txt", "архив");
        EXPECT_EQ(Highlighted(), "Иванова.txt");
        // Without a display no drag is ever dropped, so the files alone would not tell.
        EXPECT_EQ(View->dragDropMode(), QAbstractItemView::NoDragDrop);
        EXPECT_EQ(Sidebar()->dragDropMode(), QAbstractItemView::NoDragDrop);
        Click(OkButton());
    });
}

TEST_P(FileDialogs, NothingIsDeletedOrRenamed) {
    ExpectChosen("класс/Иванова.txt", [this] {
        EnterClassFolder();
        Pick("Иванова.txt");
        Press(Qt::Key_Delete);
        EXPECT_THAT(TakeMessages(), IsEmpty());
        // Found before the timer is set: PlaceOf handles events, and the timer would fire with no
        // menu open.
        const QPoint place = PlaceOf("Иванова.txt");
        // The menu runs its own loop and blocks the emit below, so its check and its closing are
        // queued beforehand.
        QTimer::singleShot(0, Dialog, [] {
            QWidget* menu = QApplication::activePopupWidget();
            for (const QAction* item : menu->actions()) {
                // The first letter is left out of each word, so the match does not depend on its
                // case.
                EXPECT_FALSE(item->isVisible() && item->text().contains(QRegularExpression("далить|ереименовать")));
            }
            menu->close();
        });
        emit View->customContextMenuRequested(place);
        Click(OkButton());
    });
    ExpectChosen("класс/Алла.txt", [this] {
        EnterClassFolder();
        Pick("Иванова.txt");
        // If F2 began a renaming, the typed name would go to "Иванова.txt", and the comparison of
        // all files would show it.
        Press(Qt::Key_F2);
        Enter("Алла.txt");
    });
}

TEST_P(FileDialogs, OnlyTheNewFolderIsNamed) {
    auto expected = Contents();
    expected[Folder.filePath("класс/архив/Котов.txt")] = Bytes("ШАГ\r\n");
    Develop("ШАГ", 0);
    // The two orders put the file that vanishes on either side of the new folder, so its removal
    // is tried both with and without a shift of the folder's row.
    for (const auto order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QDir(Folder.filePath("класс/архив")).removeRecursively();
        WriteFile(Folder.filePath("класс/Жуков.txt"), "old");
        Order = order;
        Work(Window.N10, [this] {
            EnterClassFolder();
            Click(Control("newFolderButton"));
            AwaitListing();
            // The file goes while the new folder's name is being edited; the typing that follows
            // must still reach that folder.
            QFile::remove(Folder.filePath("класс/Жуков.txt")); // from another computer
            AwaitListing();
            Type("архив");
            Press({Qt::Key_Tab, Qt::Key_Return}); // in a table, Tab goes on to edit the next entry
            Enter("Котов");
        });
        EXPECT_EQ(Contents(), expected) << order;
    }
}

TEST_P(FileDialogs, BackAndForwardPickNothing) {
    // The same name in both folders would reveal a pick that is carried from one to the other.
    WriteFile(Folder.filePath("Квадрат.txt"), "old");
    const auto pickAndLeave = [this] {
        EnterClassFolder();
        Pick("Иванова.txt");
        Click(Control("toParentButton"));
    };
    ExpectChosen("класс/Иванова.txt", [&] {
        pickAndLeave();
        Pick("Квадрат.txt");
        Click(Control("fileNameEdit"));
        Click(Control("backButton"));
        EXPECT_EQ(Highlighted(), "");
        DoubleClick("Иванова.txt");
    });
    ExpectChosen("класс/Котов.txt", [&] {
        pickAndLeave();
        Type("Котов");
        ClickEmptyPart();
        // The way so far is outer folder, "класс", outer folder. Back, back and forward end in
        // "класс", and the typed name has to survive all three.
        for (const char* button : {"backButton", "backButton", "forwardButton"}) {
            Click(Control(button));
        }
        Click(OkButton());
    });
}

TEST_P(FileDialogs, OnlyThePupilChangesTheName) {
    ExpectChosen("класс/Жуков.txt", [this] {
        const QString file = Folder.filePath("класс/Жуков.txt");
        // In the loading run the file already holds the saved text, which must be put back after
        // the removal for the load to find it.
        const std::string bytes = QFile::exists(file) ? ReadFile(file) : "old";
        WriteFile(file, bytes);
        EnterClassFolder();
        Pick("Жуков.txt");
        QFile::remove(file); // from another computer
        AwaitListing();
        // The highlight goes with the file, but the name that was picked stays and is taken by
        // Return.
        EXPECT_EQ(Highlighted(), "");
        WriteFile(file, bytes);
        Press(Qt::Key_Return);
    });
    ExpectChosen("Задача 1.2.txt", [this] {
        Type("Задача 1.2");
        // Choosing the file type again must not treat ".2" as an extension and replace it.
        emit Dialog->findChild<QComboBox*>("fileTypeCombo")->activated(0);
        Press(Qt::Key_Return);
    });
    ExpectChosen("класс/Квадрат.txt", [this] {
        EnterClassFolder();
        Pick("Квадрат.txt");
        Type("забыто");
        ClickEmptyPart();
        Press({Qt::Key_Down, Qt::Key_Return}); // the last entry: the key picks it where it stands
    });
}

TEST_P(FileDialogs, ANameInNoFolderIsRefused) {
    // These have no file name at the end, use a file or a missing folder as a folder, or pass
    // through a missing one. "нет/../Иванова" is not shortened to "Иванова".
    for (const char* name : {"Иванова/", "Иванова.txt/", "Иванова/.", "нет/../Иванова"}) {
        SCOPED_TRACE(name);
        ExpectNothingChosen([&] {
            EnterClassFolder();
            Enter(name);
        });
        // One message from the save and one from the load.
        EXPECT_THAT(TakeMessages(), ElementsAre(testing::StartsWith("Ошибка"), testing::StartsWith("Ошибка")));
    }
    ExpectNothingChosen([this] {
        ClickAt(Sidebar()->viewport(), {20, 8}); // "Компьютер"
        // Were the name taken from the root directory, it would lead back here.
        Enter(Folder.filePath("Котов").mid(1));
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_FALSE(OkButton()->isEnabled());
    });
}

TEST_F(Files, LoadingRebuildsCursorNamesAndStatistics) {
    const std::string text = Header + "ТО|ПРОЦЕДУРА а| ПРОЦЕДУРА|ПРОЦЕДУРА-а";
    Load(JoinLines(Lines(text)));
    EXPECT_EQ(Answers.LastFileDialog, "Укажите имя открываемого файла: текстовые (*.txt): ");
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Cursor(), 4);
    // Each line that opens with the word adds an entry, even with a blank before it. The second
    // has no name and gives an empty entry; in the third the hyphen is skipped like a space.
    EXPECT_EQ(Names(), "а||а");
    EXPECT_THAT(Window.ListStatist->Item(3), testing::EndsWith(".3"));

    Answers.FileToChoose = Folder.filePath("нет");
    Choose(Window.N11);
    // The message shows the name with the added extension. A failed load leaves the text and the
    // names as they were.
    EXPECT_THAT(TakeMessages(), ElementsAre("Ошибка: Cannot open file " + Folder.filePath("нет.txt").toStdString()));
    Answers.FileToChoose.clear();
    Choose(Window.N11);
    // Unlike saving, loading offers the last name that was tried, even though that file could not
    // be opened.
    EXPECT_THAT(Answers.LastFileDialog, testing::EndsWith(": нет.txt"));
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Names(), "а||а");
}

TEST_F(Files, AnyFileLoads) {
    // The zero byte cuts the second file after two lines. Its literal is split because "E" is a
    // hex digit and would be read as part of the escape.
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
    // The last file is still loaded, and its procedure name is over a million bytes long, so the
    // limit of 2000 shows that the message shortens it.
    EXPECT_THAT(TakeMessages(),
                ElementsAre(AllOf(testing::EndsWith(" уже описана"), testing::SizeIs(testing::Lt(2000)))));
}

} // namespace
