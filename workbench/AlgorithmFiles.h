#pragma once

#include "platform/FileDialog.h"
#include "workbench/ProcedurePanel.h"

// Saving and loading. A file holds the lines of the text and nothing else, and any file can be loaded.
class TAlgorithmFiles {
public:
    TAlgorithmFiles(TAlgorithmList& algorithm, TProcedurePanel& procedures, QAction& nMainDebug)
        : Algorithm(algorithm), Procedures(procedures), NMainDebug(nMainDebug) {}

    // "Сохранить алгоритм в файле"
    void N10Click();

    // "Загрузить алгоритм из файла"
    void N11Click();

private:
    TAlgorithmList& Algorithm;
    TProcedurePanel& Procedures;
    QAction& NMainDebug;

    TFileDialog SaveDialog1{TFileDialog::TPurpose::Save, "Сохранить алгоритм в файле", "текстовый|*.txt", "txt"};
    TFileDialog OpenDialogAlg{TFileDialog::TPurpose::Open, "Укажите имя открываемого файла", "текстовые|*.txt", "txt"};
};
