#include "platform/MainMenu.h"

#include "platform/Colors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QToolButton>

namespace {

// QMenuBar asks only its style for the size of an item.
class TMeasuringStyle : public QProxyStyle {
public:
    explicit TMeasuringStyle(TMainMenu& menu) : QProxyStyle("Fusion"), Menu(menu) { setParent(&menu); }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* entry = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuBarItem && entry != nullptr && Menu.OnMeasureItem) {
            for (const QAction* item : Menu.actions()) {
                if (item->text() == entry->text) {
                    return Menu.OnMeasureItem(*item, option->fontMetrics).expandedTo({0, TMainMenu::Height});
                }
            }
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_MenuBarHMargin ? 4 : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    TMainMenu& Menu;
};

} // namespace

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    setStyle(new TMeasuringStyle(*this));
    setFixedHeight(Height);

    // Qt gives the focus back to the control that had it, and keeps it here if the item has disabled that control.
    const auto releaseFocus = [this] {
        if (hasFocus() && !HasKeyboard()) {
            window()->setFocus();
        }
    };
    connect(this, &QMenuBar::triggered, this, releaseFocus, Qt::QueuedConnection);
}

bool TMainMenu::TakeShortcut(QKeyCombination key) {
    for (QAction* item : actions()) {
        if (item->shortcut() == QKeySequence(key)) {
            if (item->isEnabled()) {
                item->trigger();
            }
            return true;
        }
    }
    return false;
}

bool TMainMenu::Shows(QAction* item) const {
    const auto* overflow = findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly);
    return overflow->isHidden() || !overflow->menu()->actions().contains(item);
}

// Alt always picks the first item. A disabled one shows no selection, and the keys would seem to have died.
void TMainMenu::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    if (activeAction() != nullptr && !activeAction()->isEnabled()) {
        PressKey(Qt::Key_Right);
    }
}

// QMenuBar offers no other way to steer its keyboard mode.
void TMainMenu::PressKey(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    keyPressEvent(&press);
}

void TMainMenu::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QtColor(clMenu));
    if (!OnDrawItem) {
        return;
    }
    for (QAction* item : actions()) {
        if (!Shows(item)) {
            continue;
        }
        // Merely pointing at an item does not select it.
        QStyleOptionMenuItem look;
        initStyleOption(&look, item);
        const bool selected = item == activeAction() && (look.state.testFlag(QStyle::State_Sunken) || hasFocus());
        painter.setFont(font());
        OnDrawItem(*item, painter, actionGeometry(item), selected);
    }
}
