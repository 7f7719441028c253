#include "platform/FileDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

const QKeyEvent* KeyPress(const QEvent* event) {
    return event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
}

// A blank is left out: it presses the focused button, and no name begins with one.
bool TypesCharacter(const QKeyEvent& key) {
    const QString text = key.text();
    return !text.isEmpty() && text[0].isPrint() && !text[0].isSpace();
}

// Home, End, the arrows, Page Up and Page Down; Alt+Left means "Back".
bool MovesInList(const QKeyEvent& key) {
    return key.key() >= Qt::Key_Home && key.key() <= Qt::Key_PageDown && !key.modifiers().testFlag(Qt::AltModifier);
}

// Keeps the mouse's moves from a list, so that a click which slips stays on the entry that was pressed.
class TSlipGuard : public QObject {
public:
    explicit TSlipGuard(QAbstractItemView* list) : QObject(list) { list->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::MouseMove; }
};

// Edits the name of a new folder, and of no other entry.
class TFolderNamer : public QStyledItemDelegate {
public:
    TFolderNamer(QAbstractItemView* view, QFileSystemModel& files)
        : QStyledItemDelegate(view), View(*view), Files(files) {}

    // Qt leaves the folder unsorted. If a file then vanishes from a list that is sorted backwards, the rows get mixed
    // up and the editor lands on another entry. Setting the filters is the public way to have the list sorted anew.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& folder) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, folder);
        connect(&Files, &QFileSystemModel::layoutChanged, editor, [this] { View.scrollTo(View.currentIndex()); });
        Files.setNameFilters(Files.nameFilters());
        return editor;
    }

protected:
    // At Tab, Qt would go on to rename the next entry.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QKeyEvent* key = KeyPress(event);
        if (key == nullptr || (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)) {
            return QStyledItemDelegate::eventFilter(watched, event);
        }
        emit commitData(qobject_cast<QWidget*>(watched));
        emit closeEditor(qobject_cast<QWidget*>(watched));
        return true;
    }

private:
    QAbstractItemView& View;
    QFileSystemModel& Files;
};

// Qt's dialog, in which the name field alone says which file is meant, letter for letter.
// Only the pupil puts a name there: by picking a file, or by typing, wherever the focus is.
class TNameDialog : public QFileDialog {
public:
    TNameDialog(QWidget* owner, const QString& title);

    // Empty for a bare name while "Computer" is shown, which is no folder.
    QString ChosenPath() const;
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RemoveFileManagement();
    void LeaveNameToPupil();

    QModelIndex Highlighted() const { return List.selectionModel()->selectedIndexes().value(0); }
    bool FolderIsHighlighted() const { return Highlighted().isValid() && Files.isDir(Highlighted()); }
    bool IsFile(const QModelIndex& entry) const { return entry.isValid() && !Files.isDir(entry); }
    void Pick(const QModelIndex& entry);
    void CheckHighlight();
    void UpdateOkButton();

    QLineEdit& Name = *findChild<QLineEdit*>("fileNameEdit");
    QAbstractItemView& List = *findChild<QListView*>("listView");
    QAbstractItemView& Details = *findChild<QTreeView*>("treeView"); // shares the list's folder and selection
    QAbstractItemView& Sidebar = *findChild<QListView*>("sidebar");
    QFileSystemModel& Files = *findChild<QFileSystemModel*>();
};

TNameDialog::TNameDialog(QWidget* owner, const QString& title) : QFileDialog(owner, title) {
    RemoveFileManagement();
    LeaveNameToPupil();
}

// The option ReadOnly would take the new folder away with the rest.
void TNameDialog::RemoveFileManagement() {
    for (QAbstractItemView* list : {&List, &Details, &Sidebar, Name.completer()->popup()}) {
        list->setDragDropMode(QAbstractItemView::NoDragDrop);
        new TSlipGuard(list);
    }
    for (QAbstractItemView* view : {&List, &Details}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setItemDelegate(new TFolderNamer(view, Files));
        qDeleteAll(view->findChildren<QShortcut*>()); // Delete
    }
    for (const char* name : {"qt_rename_action", "qt_delete_action"}) {
        findChild<QAction*>(name)->setVisible(false);
    }
}

void TNameDialog::LeaveNameToPupil() {
    // Qt would copy whatever gets selected into the field, select `Квадрат` for a typed `Задача "Квадрат"`,
    // and make "Задача 1.txt" of "Задача 1.2" when the file type is chosen. Its care of the OK button goes with that.
    disconnect(List.selectionModel(), nullptr, this, nullptr);
    disconnect(&Name, &QLineEdit::textChanged, this, nullptr);
    disconnect(findChild<QComboBox*>("fileTypeCombo"), nullptr, this, nullptr);

    for (QAbstractItemView* view : {&List, &Details}) {
        view->setSelectionMode(QAbstractItemView::NoSelection); // Pick does the selecting
        connect(view, &QAbstractItemView::pressed, this, &TNameDialog::Pick);
        connect(view, &QAbstractItemView::doubleClicked, this, &TNameDialog::Pick);
    }
    connect(List.selectionModel(), &QItemSelectionModel::selectionChanged, this, &TNameDialog::CheckHighlight);
    connect(&Name, &QLineEdit::textChanged, this, [this] {
        List.clearSelection();
        UpdateOkButton();
    });
    connect(&Files, &QFileSystemModel::rootPathChanged, this, [this] {
        Name.setModified(false);
        Name.selectAll();
    });
    // The views hear of the new folder only after this signal.
    connect(&Files, &QFileSystemModel::rootPathChanged, this, &TNameDialog::UpdateOkButton, Qt::QueuedConnection);

    for (QWidget* control : findChildren<QWidget*>()) {
        if (control != &Name && control->window() == this) {
            control->installEventFilter(this);
        }
    }
}

void TNameDialog::Pick(const QModelIndex& entry) {
    if (IsFile(entry)) {
        Name.setText(Files.fileName(entry));
    }
    List.selectionModel()->select(entry, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Back and Forward bring back an old highlight. A file may keep it only if it is the one in the field.
void TNameDialog::CheckHighlight() {
    const QModelIndex entry = Highlighted();
    if (IsFile(entry) && Files.fileName(entry) != Name.text()) {
        List.clearSelection();
    } else if (entry.isValid() && !List.currentIndex().isValid()) { // or Enter would miss it
        List.selectionModel()->setCurrentIndex(entry, QItemSelectionModel::NoUpdate);
    }
    UpdateOkButton();
}

void TNameDialog::UpdateOkButton() {
    const bool saving = acceptMode() == AcceptSave;
    const bool named = !Name.text().isEmpty() && !ChosenPath().isEmpty();
    const bool entering = FolderIsHighlighted() || (named && QFileInfo(ChosenPath()).isDir());
    QPushButton* button =
        findChild<QDialogButtonBox*>()->button(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    button->setText(saving && !entering ? QFileDialog::tr("&Save") : QFileDialog::tr("&Open"));
    button->setEnabled(named || entering);
}

QString TNameDialog::ChosenPath() const {
    QString path = Name.text();
    if (path.startsWith("~/")) {
        return QDir::homePath() + path.mid(1);
    }
    // To Qt a leading colon makes a path absolute: it stands for the program's own resources.
    if (!QDir::isAbsolutePath(path) || path.startsWith(u':')) {
        if (!List.rootIndex().isValid()) {
            return {};
        }
        path.prepend(Files.filePath(List.rootIndex()) + u'/');
    }
    // A path through a missing folder is left to fail; cleaned, "Анна/" would name the file "Анна".
    return QFileInfo(QFileInfo(path).path()).isDir() ? QDir::cleanPath(path) : path;
}

void TNameDialog::accept() {
    const QString path = ChosenPath();
    if (FolderIsHighlighted()) {
        setDirectory(Files.filePath(Highlighted()));
    } else if (QFileInfo(path).isDir()) {
        setDirectory(path);
        Name.clear();
    } else if (!path.isEmpty()) {
        done(Accepted);
    }
}

bool TNameDialog::eventFilter(QObject* watched, QEvent* event) {
    const QKeyEvent* key = KeyPress(event);
    if (key != nullptr && TypesCharacter(*key)) { // a list would jump to the first file that begins with it
        Name.setFocus();
        if (!Name.isModified()) { // an offered or picked name gives way; a half-typed one goes on
            Name.selectAll();
        }
        QApplication::sendEvent(&Name, event);
        return true;
    }
    if (key != nullptr && MovesInList(*key) && (watched == &List || watched == &Details)) {
        watched->event(event);
        Pick(List.currentIndex());
        return true;
    }
    return QFileDialog::eventFilter(watched, event);
}

// To Qt any dot begins an extension; "Задача 1.2" would be saved where the filter never shows it again.
QString WithExtension(const QString& name, const QString& extension) {
    const QFileInfo file(name);
    if (name.contains(QRegularExpression(R"(\.[A-Za-z][A-Za-z0-9]*$)")) ||
        (file.exists() && !file.suffix().isEmpty())) {
        return name;
    }
    return name.endsWith(u'.') ? name + extension : name + u'.' + extension;
}

} // namespace

bool TFileDialog::Execute(QWidget* owner) {
    TNameDialog dialog(owner, Title);
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(Purpose == TPurpose::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setViewMode(QFileDialog::List);
    dialog.setNameFilter(QString("%1 (%2)").arg(Filter.section(u'|', 0, 0), Filter.section(u'|', 1)));
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    FileName = WithExtension(dialog.ChosenPath(), DefaultExt);
    return true;
}
