/*
 * Shows lines in rows of equal height, where the value of the vertical scroll bar is the index of
 * the top row, so scrolling, hit testing and painting all count in rows. Keys and the mouse lead
 * to Pick, which moves the selection and emits Picked; Clicked follows at once after a key, but
 * only on release after the mouse. Code that changes Lines also corrects Selected and calls
 * ItemsChanged, which refits the scroll range and repaints.
 */
#include "platform/ListBox.h"

#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Cp1251.h"
#include "platform/Error.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

constexpr int TextMargin = 1;

// No character is narrower than two pixels, so the rest of a longer line need not be laid out.
QString VisibleText(std::string_view line, int width) {
    std::u16string text = FromCp1251(line.substr(0, width / 2));
    std::ranges::replace_if(
        text, [](char16_t character) { return character < u' '; }, u' ');
    return QString::fromStdU16String(text);
}

} // namespace

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt then no longer clears the viewport before painting, so paintEvent must fill its whole
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

const std::string& TListBox::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw EPlatformError("List index out of bounds (" + std::to_string(index) + ")");
    }
    return Lines[index];
}

void TListBox::SetItems(TLines lines) {
    Lines = std::move(lines);
    Selected = -1;
    ItemsChanged();
    // The new range alone could leave a scrolled list somewhere in its middle.
    SetTopIndex(0);
}

void TListBox::Insert(int index, std::string line) {
    if (index < 0 || index > Count()) {
        index = Count();
    }
    Lines.insert(Lines.begin() + index, std::move(line));
    // A line put in at the selected row pushes the selected one down: with 3 selected, inserting
    // at 3 makes it 4. With none selected, -1 is below any index and stays.
    if (Selected >= index) {
        ++Selected;
    }
    ItemsChanged();
}

void TListBox::Delete(int first, int last) {
    // Called only for their bounds checks, before anything changes. The caller must not pass a
    // first that lies after last.
    Item(first);
    Item(last);
    Lines.erase(Lines.begin() + first, Lines.begin() + last + 1);
    if (Selected >= first) {
        // Deleting 2 to 4 turns a selected 7 into 4, while a selected 3 becomes -1.
        Selected = Selected > last ? Selected - (last - first + 1) : -1;
    }
    ItemsChanged();
}

void TListBox::SetItemIndex(int index) {
    const int previous = std::exchange(Selected, index >= 0 && index < Count() ? index : -1);
    if (Selected >= 0) {
        // Scrolls no further than needed. With 10 visible rows and row 0 on top, selecting 12
        // makes 3 the top row, and selecting 5 scrolls nothing.
        SetTopIndex(std::clamp(TopIndex(), Selected - VisibleRows() + 1, Selected));
    }
    if (Selected != previous) {
        UpdateRow(previous);
        UpdateRow(Selected);
    }
}

int TListBox::TopIndex() const {
    return verticalScrollBar()->value();
}

void TListBox::SetTopIndex(int index) {
    verticalScrollBar()->setValue(index);
}

QRect TListBox::ItemRect(int index) const {
    // Rows out of sight are kept just out of sight, so that their positions cannot overflow.
    const int row = std::clamp(index - TopIndex(), -1, VisibleRows() + 1);
    return {0, row * RowHeight, viewport()->width(), RowHeight};
}

void TListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), QtColor(clWindow));
    const QFontMetrics metrics = fontMetrics();
    const int baseline = (RowHeight - metrics.height()) / 2 + metrics.ascent();
    const int last = std::min(RowAt(event->rect().bottom()), Count() - 1);
    for (int index = RowAt(event->rect().top()); index <= last; ++index) {
        const QRect row = ItemRect(index);
        if (index == Selected) {
            painter.fillRect(row, QtColor(clHighlight));
        }
        painter.setPen(QtColor(index == Selected ? clWhite : clWindowText));
        painter.drawText(TextMargin, row.top() + baseline, VisibleText(Lines[index], row.width()));
    }
    if (hasFocus()) {
        painter.setPen(QPen(QtColor(Selected < 0 ? clWindowText : clWhite), 0, Qt::DotLine));
        // drawRect reaches one pixel beyond the width and height it is given, hence the
        // adjustment.
        painter.drawRect(ItemRect(std::max(Selected, 0)).adjusted(0, 0, -1, -1));
    }
}

void TListBox::resizeEvent(QResizeEvent* /*event*/) {
    ItemsChanged();
}

void TListBox::scrollContentsBy(int /*dx*/, int dy) {
    // dy counts rows, not pixels. A short scroll moves the pixels already drawn and repaints only
    // the strip it uncovers; after a jump of a full page none of them could be used again.
    if (std::abs(dy) < VisibleRows() && devicePixelRatio() == 1) {
        viewport()->scroll(0, dy * RowHeight);
    } else {
        viewport()->update();
    }
}

// Qt repaints only the frame when the focus comes or goes.
void TListBox::focusInEvent(QFocusEvent* /*event*/) {
    UpdateRow(Selected);
}

void TListBox::focusOutEvent(QFocusEvent* /*event*/) {
    UpdateRow(Selected);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    if (event->keyCombination() == (Qt::SHIFT | Qt::Key_F10)) {
        RequestMenuAtSelection();
    } else if (Count() > 0) {
        // A key that moves nothing gives back Selected, and so raises no signal.
        const int target = TargetOf(*event);
        if (target != Selected) {
            Pick(target);
            emit Clicked();
        }
    }
}

int TListBox::TargetOf(const QKeyEvent& key) const {
    // Needs a list that is not empty, as keyPressEvent ensures, or the clamp would have its bounds
    // reversed. With none selected, Up and Down both land on row 0.
    const auto moved = [this](int rows) { return std::clamp(Selected + rows, 0, Count() - 1); };
    switch (key.key()) {
    case Qt::Key_Up:
        return moved(-1);
    case Qt::Key_Down:
        return moved(+1);
    case Qt::Key_PageUp:
        // A page is one row less than fits, to keep a line in common: with 10 visible rows,
        // PageDown goes from 2 to 11.
        return moved(1 - VisibleRows());
    case Qt::Key_PageDown:
        return moved(VisibleRows() - 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return Count() - 1;
    default:
        const QString typed = key.text();
        return !typed.isEmpty() && typed[0].isLetter() ? NextStartingWith(typed[0]) : Selected;
    }
}

int TListBox::NextStartingWith(QChar letter) const {
    // The search begins below the selection, wraps round and tries the selected line last. With 5
    // lines and 3 selected the order is 4, 0, 1, 2, 3.
    for (int distance = 1; distance <= Count(); ++distance) {
        const int index = (Selected + distance) % Count();
        if (!Lines[index].empty() && QChar(DecodeCp1251(Lines[index][0])).toUpper() == letter.toUpper()) {
            return index;
        }
    }
    return Selected;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    Picking = event->button() == Qt::LeftButton && viewport()->rect().contains(event->pos()) &&
              RowAt(event->pos().y()) < Count();
    Dragging = false;
    PressedAt = event->pos();
    if (Picking) {
        Pick(RowAt(event->pos().y()));
    }
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    // A click on the half-visible last row scrolls the list; a trembling hand must not then pick the next line.
    Dragging = Dragging || (event->pos() - PressedAt).manhattanLength() >= RowHeight / 2;
    if (Picking && Dragging) {
        Pick(std::clamp(RowAt(event->pos().y()), 0, Count() - 1));
    }
}

void TListBox::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A key may have put the list away while the button was down.
    if (std::exchange(Picking, false) && Selected >= 0 && isVisible()) {
        emit Clicked();
    }
}

void TListBox::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        emit MenuRequested(event->globalPos());
    } else {
        RequestMenuAtSelection();
    }
}

void TListBox::Pick(int index) {
    SetItemIndex(index);
    emit Picked();
}

void TListBox::RequestMenuAtSelection() {
    // A selected row out of sight is held to the nearer edge. With none selected, row -1 ends
    // above the viewport, so the menu opens at its top.
    const int below = std::clamp(ItemRect(Selected).bottom(), 0, viewport()->height());
    emit MenuRequested(viewport()->mapToGlobal(QPoint(RowHeight, below)));
}

int TListBox::VisibleRows() const {
    // Counts whole rows only. The minimum of 1 keeps the bounds of the clamps in order when the
    // list is lower than a row.
    return std::max(contentsRect().height() / RowHeight, 1);
}

int TListBox::RowAt(int y) const {
    // Division rounds towards zero, so y = -5 would give the top row. Counting it as the row
    // before lets a drag above the list scroll upwards.
    return TopIndex() + (y < 0 ? -1 : y / RowHeight);
}

void TListBox::ItemsChanged() {
    Picking = false; // another line may lie under the mouse now
    verticalScrollBar()->setPageStep(VisibleRows());
    // With 25 lines and 10 visible rows the top row goes up to 15, which puts the last line at the
    // bottom.
    verticalScrollBar()->setRange(0, std::max(Count() - VisibleRows(), 0));
    viewport()->update();
}

void TListBox::UpdateRow(int index) {
    // With nothing selected, the focus mark stands on the first row.
    viewport()->update(WithScaleMargin(*this, ItemRect(std::max(index, 0))));
}
