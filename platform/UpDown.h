#pragma once

#include <QLineEdit>

// Two small arrows that step the number in a free-text edit, as do Up and Down in that edit.
// Unlike a spin box it never touches the text otherwise.
class TUpDown : public QWidget {
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void Associate(QLineEdit& edit);

    // The minimum is 0.
    void SetMaximum(int maximum) { Maximum = maximum; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int change);

    QLineEdit* Edit = nullptr;
    int Maximum = 0;
    int Position = 0; // the number to step from while the edit holds none
};
