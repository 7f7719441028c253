#pragma once

#include <QMainWindow>

#include <functional>

struct TScreen {
    int Width;      // of the whole screen
    QRect WorkArea; // what task bars and docks leave of it

    static TScreen Primary();
};

// A main window that opens along the top edge of the work area, across its full width.
class TForm : public QMainWindow {
public:
    // The window manager tells the size of its frame only once the window is up; until then this much is assumed.
    static constexpr QMargins AssumedFrame{4, 31, 4, 4};

    // `height` is that of the window without its frame; it is cut down to what the work area holds.
    void AlignToTop(const QRect& workArea, int height);

    // Runs the paint handler and puts the whole window on the screen at once.
    void Repaint();

    std::function<void()> OnPaint;
    std::function<void(QCloseEvent& request)> OnClose;

    // The control keeps its distance from the window's right edge, as it has it now.
    void AnchorToRight(QWidget& control);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitInto(const QMargins& frame);

    QRect WorkArea;
    int WantedHeight = 0;
    QWidget* Anchored = nullptr;
    int AnchoredShortfall = 0; // how much narrower than the window it is
};
