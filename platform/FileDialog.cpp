#include "platform/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>

namespace {

// A blank is left out: it presses the focused button, and no name begins with one.
bool TypesCharacter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const QString text = static_cast<const QKeyEvent&>(event).text();
    return !text.isEmpty() && text[0].isPrint() && !text[0].isSpace();
}

// Qt's dialog, in which the name field alone says which file is meant, letter for letter.
// Picking a file puts its name there, and so does typing, wherever the focus is.
class TNameDialog : public QFileDialog {
public:
    TNameDialog(QWidget* owner, const QString& title);

    QString ChosenPath() const;
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& Name = *findChild<QLineEdit*>("fileNameEdit");
    QListView& List = *findChild<QListView*>("listView"); // the detail view shares its folder and its selection
    QFileSystemModel& Files = *findChild<QFileSystemModel*>();
};

TNameDialog::TNameDialog(QWidget* owner, const QString& title) : QFileDialog(owner, title) {
    // Qt reads quotes in the field as a list of names and selects those, `Квадрат` for `Задача "Квадрат"`.
    // Its upkeep of the OK button hangs on the same signal; setting the mode is the public way to ask for that.
    disconnect(&Name, &QLineEdit::textChanged, this, nullptr);
    connect(&Name, &QLineEdit::textChanged, this, [this] { setFileMode(AnyFile); });

    connect(&Name, &QLineEdit::textEdited, &List, &QListView::clearSelection);
    connect(&Files, &QFileSystemModel::rootPathChanged, this, [this] {
        Name.setModified(false);
        Name.selectAll();
    });
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control != &Name && control->window() == this) {
            control->installEventFilter(this);
        }
    }
}

QString TNameDialog::ChosenPath() const {
    const QString name = Name.text();
    if (name.startsWith("~/")) {
        return QDir::homePath() + name.mid(1);
    }
    // To Qt a leading colon makes a path absolute: it stands for the program's own resources.
    const bool absolute = QDir::isAbsolutePath(name) && !name.startsWith(u':');
    return QDir::cleanPath(absolute ? name : Files.filePath(List.rootIndex()) + u'/' + name);
}

void TNameDialog::accept() {
    const QModelIndex picked = List.selectionModel()->selectedIndexes().value(0);
    if (picked.isValid() && Files.isDir(picked)) {
        setDirectory(Files.filePath(picked));
    } else if (QFileInfo(ChosenPath()).isDir()) {
        setDirectory(ChosenPath());
        Name.clear();
    } else {
        done(Accepted);
    }
}

// The lists would take a letter for a jump to the first file that begins with it.
bool TNameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!TypesCharacter(*event)) {
        return QFileDialog::eventFilter(watched, event);
    }
    Name.setFocus();
    if (!Name.isModified()) { // an offered or picked name gives way; a half-typed one goes on
        Name.selectAll();
    }
    QApplication::sendEvent(&Name, event);
    return true;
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
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setNameFilter(QString("%1 (%2)").arg(Filter.section(u'|', 0, 0), Filter.section(u'|', 1)));
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    FileName = WithExtension(dialog.ChosenPath(), DefaultExt);
    return true;
}
