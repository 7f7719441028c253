// What any Qt program with a window of the given width and height has to pay.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(QApplication::arguments().value(1).toInt(), QApplication::arguments().value(2).toInt());
    window.show();
    return QApplication::exec();
}
