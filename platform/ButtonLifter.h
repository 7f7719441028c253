#pragma once

#include <QWidget>

// A button of Qt's stays down, and an arrow button goes on repeating, until it hears of its own release.
// This lets the window's buttons up, without a click, wherever that release goes astray.
class TButtonLifter : public QObject {
public:
    explicit TButtonLifter(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Lift() const;

    QWidget& Window;
};
