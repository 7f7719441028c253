#pragma once

#include <QWidget>

// Qt's standard file dialog, asking no questions: neither whether to overwrite a file nor whether one exists.
struct TFileDialog {
    enum class TPurpose { Open, Save };

    TPurpose Purpose;
    QString Title;
    QString Filter; // "description|pattern"
    QString DefaultExt;
    QString FileName = {}; // offered when the dialog opens; afterwards the name chosen

    // False if the pupil cancels.
    bool Execute(QWidget* owner);
};
