#include "platform/FileDialog.h"

#include <QFileDialog>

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
    FileName = dialog.selectedFiles().value(0);
    return true;
}
