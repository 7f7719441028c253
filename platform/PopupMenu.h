#pragma once

#include <QMenu>

// A context menu that takes only a click of its own: the left button alone, pressed after the menu has opened.
// Qt's menu opens under a button that is still down, and would choose whatever item that button is released over.
class TPopupMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Choosing = false; // such a click has begun
};
