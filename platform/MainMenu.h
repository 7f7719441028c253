#pragma once

#include <QMenuBar>

#include <functional>

// A menu bar whose items are measured and drawn by the program.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent = nullptr);

    // The bar's height does not depend on its items, so the window can be laid out before they are measured.
    static constexpr int Height = 19;

    // True while the pupil walks the bar with the keyboard.
    bool HasKeyboard() const { return hasFocus() && activeAction() != nullptr; }

    // Ends that walk, as Esc does.
    void ReleaseKeyboard() { PressKey(Qt::Key_Escape); }

    // If the key is an item's shortcut, chooses the item unless it is disabled, and returns true either way.
    bool TakeShortcut(QKeyCombination key);

    // False for an item that a narrow window has pushed into the overflow menu; Qt still gives it a place on the bar.
    bool Shows(QAction* item) const;

    std::function<QSize(const QAction& item, const QFontMetrics& font)> OnMeasureItem;
    std::function<void(const QAction& item, QPainter& canvas, const QRect& area, bool selected)> OnDrawItem;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PressKey(Qt::Key key);
};
