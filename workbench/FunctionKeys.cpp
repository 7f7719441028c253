#include "workbench/FunctionKeys.h"

void TFunctionKeys::FormKeyDown(int key) const {
    if (key >= Qt::Key_F2 && key <= Qt::Key_F8) {
        // click() does nothing on a disabled button, and leaves the focus where it is.
        Buttons[key - Qt::Key_F2]->click();
    } else if (key == Qt::Key_Escape) {
        // The comment entry and the points panel stay open.
        Procedures.CloseIfOpen();
        Palette.CloseChoicePanels();
    }
}
