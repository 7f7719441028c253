#pragma once

#include "workbench/CommandPalette.h"
#include "workbench/ProcedurePanel.h"

#include <QAbstractButton>

// The keys that work wherever the focus is.
class TFunctionKeys {
public:
    using TButtons = std::array<QAbstractButton*, 7>; // for F2 to F8

    TFunctionKeys(const TButtons& buttons, TCommandPalette& palette, TProcedurePanel& procedures)
        : Buttons(buttons), Palette(palette), Procedures(procedures) {}

    void FormKeyDown(int key) const;

private:
    TButtons Buttons;
    TCommandPalette& Palette;
    TProcedurePanel& Procedures;
};
