#pragma once

#include "platform/Lines.h"

#include <QAbstractScrollArea>

// A list of Windows-1251 lines with at most one of them selected. Only the visible rows cost any time, and the
// list is as easy to read disabled as enabled. Neither a right click nor gaining the focus selects anything.
class TListBox : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(int itemHeight MEMBER RowHeight)

public:
    explicit TListBox(QWidget* parent = nullptr);

    const TLines& Items() const { return Lines; }
    int Count() const { return LineCount(Lines); }
    int ItemHeight() const { return RowHeight; }

    // Raises EPlatformError for an index outside the list.
    const std::string& Item(int index) const;

    // Afterwards no line is selected.
    void SetItems(TLines lines);

    // The selected line stays selected. An index outside the list, -1 included, appends.
    void Insert(int index, std::string line);
    void Add(std::string line) { Insert(Count(), std::move(line)); }

    // Removes the lines `first` to `last`; if the selected one is among them, none is selected.
    void Delete(int first, int last);

    // The selected line, or -1. Setting it scrolls it into view; an index outside the list selects none.
    int ItemIndex() const { return Selected; }
    void SetItemIndex(int index);

    // The first visible line. Setting it scrolls as far as the list allows.
    int TopIndex() const;
    void SetTopIndex(int index);

    // In the coordinates of the viewport.
    QRect ItemRect(int index) const;

signals:
    // The pupil has put the selection on a line: by a key, by pressing the button, or by dragging. It comes at once,
    // so nothing can act on the line before the handler has seen it. The program's own changes never raise it.
    void Picked();

    // The pupil's choice is final: the key has moved the selection, or the button has been released.
    void Clicked();

    void MenuRequested(QPoint screenPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int VisibleRows() const;
    int RowAt(int y) const;
    int NextStartingWith(QChar letter) const;
    int TargetOf(const QKeyEvent& key) const;
    void Pick(int index);
    void RequestMenuAtSelection();
    void ItemsChanged();
    void UpdateRow(int index);

    TLines Lines;
    int Selected = -1;
    int RowHeight = 13;
    bool Picking = false; // the left button went down on a line, and neither it nor the lines have changed since
    bool Dragging = false;
    QPoint PressedAt;
};
