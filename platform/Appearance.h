#pragma once

// Gives the running QApplication one look whatever the desktop's theme and language: a light palette,
// the window font, and Qt's own dialogs in Russian. Call it before the first widget is made.
void SetUpAppearance();
