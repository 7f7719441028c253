/*
 * Saves the algorithm's lines, or replaces them with those of a chosen file; names and statistics
 * are refreshed last, from the new text.
 */
#include "workbench/AlgorithmFiles.h"

#include "interpreter/Language.h"
#include "platform/TextFile.h"

void TAlgorithmFiles::N10Click() {
    // Each save proposes this name again, whatever was chosen before.
    SaveDialog1.FileName = "NoName";
    if (SaveDialog1.Execute(Algorithm.lstCom.window())) {
        SaveLines(SaveDialog1.FileName, Algorithm.lstCom.Items());
    }
}

void TAlgorithmFiles::N11Click() {
    if (!OpenDialogAlg.Execute(Algorithm.lstCom.window())) {
        return;
    }
    Algorithm.lstCom.SetItems(LoadLines(OpenDialogAlg.FileName));
    Algorithm.lstCom.SetItemIndex(FirstBodyLine); // a shorter text is left without a cursor
    NMainDebug.setEnabled(true);
    Procedures.FillProcList();
    Algorithm.CountStatistics();
}
