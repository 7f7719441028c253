#include "platform/Appearance.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// The offscreen platform remarks on everything that it lacks, such as a keyboard to grab for a menu,
// and the test library on a mouse that is dragged out of the window.
void Report(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.startsWith("QStandardPaths") &&
        !message.startsWith("Mouse event at")) {
        std::cerr << message.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", qEnvironmentVariable("TEST_SCALE", "1").toUtf8());
    qInstallMessageHandler(Report);
    QApplication::setDesktopSettingsAware(false);
    const QApplication application(argc, argv);
    SetUpAppearance();
    return RUN_ALL_TESTS();
}
