/*
 * Starts Qt, sets the program's name, icon and appearance, then shows the window and runs the
 * event loop until the program ends.
 */
#include "app/MainWindow.h"
#include "platform/Appearance.h"

#include <QApplication>

namespace {

int ProgramMain(char* programName) {
    // The program takes no arguments, so Qt gets none to interpret.
    int argumentCount = 1;
    // Qt goes on using the count and this array, so both are declared before the application and
    // outlive it.
    std::array<char*, 2> arguments{programName, nullptr};
    QApplication::setDesktopSettingsAware(false);
    const QApplication application(argumentCount, arguments.data());
    QApplication::setApplicationName("QUENDRIL");
    QApplication::setDesktopFileName("quendril");
    QApplication::setWindowIcon(QPixmap::fromImage(LoadPicture(":/quendril.png")));
    SetUpAppearance();

    // Declared before the window, which keeps a reference to it.
    TSteadyClock clock;
    TfrmDorvane frmDorvane(TScreen::Primary(), clock);
    frmDorvane.show();
    return QApplication::exec();
}

} // namespace

int main(int /*argc*/, char** argv) {
    return ProgramMain(argv[0]);
}
