/*
 * Steps the number in a line edit by one, within 0 and the maximum. The two buttons and the edit's
 * Up and Down keys, caught by an event filter, all end in Step, which reads the text afresh each
 * time. Associate must come before the first step, since Step works through Edit.
 */
#include "platform/UpDown.h"

#include "platform/Integers.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The style's own arrow shrinks to a speck on a button this low.
class TArrowButton : public QToolButton {
public:
    TArrowButton(int change, QWidget* parent) : QToolButton(parent), Change(change) {
        setAutoRepeat(true);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        const QPoint tip = rect().center() - QPoint(0, Change);
        for (int row = 0; row < 3; ++row) {
            // Rows of 1, 3 and 5 pixels grow away from the tip, downwards for +1 and upwards for
            // -1.
            painter.fillRect(tip.x() - row, tip.y() + row * Change, 2 * row + 1, 1, palette().buttonText());
        }
    }

private:
    int Change;
};

} // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const int change : {+1, -1}) {
        auto* button = new TArrowButton(change, this);
        column->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, change] { Step(change); });
    }
}

void TUpDown::Associate(QLineEdit& edit) {
    Edit = &edit;
    edit.installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        return false;
    }
    Step(key == Qt::Key_Up ? +1 : -1);
    return true;
}

void TUpDown::Step(int change) {
    // The edit may hold the largest int, and adding 1 to that would overflow an int; 64 bits carry
    // the sum until the clamp.
    const qint64 current = ParseInteger(Edit->text().toStdString()).value_or(Position);
    Position = static_cast<int>(std::clamp<qint64>(current + change, 0, Maximum));
    Edit->setText(QString::number(Position));
}
