#pragma once

#include "platform/MainMenu.h"

// Follows the mouse and the menus. A control or a menu item keeps its hint in the property "hint", as
// "tooltip|long hint"; a text without a bar is both. A control without one takes that of the control around it.
class THints : public QObject {
    Q_OBJECT

public:
    THints(QWidget& window, TMainMenu& menu);

signals:
    void HintChanged(const QString& longHint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QObject* Subject() const;
    const QWidget* HintedControlAt(QPoint screenPosition) const;
    void Follow(const QObject* subject);

    QWidget& Window;
    TMainMenu& Menu;
    QString Current;
};
