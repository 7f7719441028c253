#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Qt reads quotes as a list of names, and would take `Задача "Квадрат"` for the file `Квадрат`.
QString ChosenName(const QFileDialog& dialog) {
    const auto* typed = dialog.findChild<QLineEdit*>("fileNameEdit");
    if (typed != nullptr && typed->text().contains(u'"')) {
        return dialog.directory().absoluteFilePath(typed->text());
    }
    return dialog.selectedFiles().value(0);
}

// To Qt any dot begins an extension; "Задача 1.2" would be saved where the filter never shows it again.
QString WithExtension(const QString& name, const QString& extension) {
    if (name.contains(QRegularExpression(R"(\.[A-Za-z][A-Za-z0-9]*$)")) || QFileInfo::exists(name)) {
        return name;
    }
    return name.endsWith(u'.') ? name + extension : name + u'.' + extension;
}

} // namespace

bool TFileDialog::Execute(QWidget* owner) {
    QFileDialog dialog(owner, Title);
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(Purpose == TPurpose::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setNameFilter(QString("%1 (%2)").arg(Filter.section(u'|', 0, 0), Filter.section(u'|', 1)));
    dialog.setDefaultSuffix(DefaultExt);
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    FileName = WithExtension(ChosenName(dialog), DefaultExt);
    return true;
}
