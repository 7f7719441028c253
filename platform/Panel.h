#pragma once

#include <QFrame>

// A frame that reports clicks on its own surface. Qt hands the clicks that a child ignores to its parent;
// those do not count.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(bool raisedInside MEMBER RaisedInside)

public:
    using QFrame::QFrame;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool RaisedInside = false; // a raised bevel inside the frame
    bool Pressed = false;
};
