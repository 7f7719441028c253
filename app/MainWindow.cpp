#include "app/MainWindow.h"

#include "app/Layout.h"

#include <QCloseEvent>

namespace {

constexpr int FirstFieldSize = 12;

void SetBackground(QWidget& control, TColor color) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, QtColor(color));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

} // namespace

TfrmDorvane::TfrmDorvane(const TScreen& screen, TClock& clock) : TDescribedControls(this), Clock(clock) {
    DressControls();
    BindWindow();
    BindField();
    BindRuns();
    BindPalette();
    BindContextMenu();
    FormCreate(screen);
}

TfrmDorvane::~TfrmDorvane() {
    FormDestroy();
}

void TfrmDorvane::FormCreate(const TScreen& screen) {
    LayOut(screen);
    Rulers.CreateColumnLabels();
    Rulers.CreateRowLabels();
    Sizer.SetFieldSize(FirstFieldSize);
    Points.FitUpDownsToField();
    Stages.ResetAll();
    setFocus();
}

// The pictures and the handlers go with the members. The controls outlive them by a moment,
// and what they report in that moment must reach nobody.
void TfrmDorvane::FormDestroy() {
    OnClose = nullptr;
    MainMenu->OnDrawItem = nullptr;
    disconnect(qApp, nullptr, this, nullptr);
    for (const QObject* control : findChildren<QObject*>()) {
        disconnect(control, nullptr, this, nullptr);
    }
}

// Nothing is asked. A run that is under way goes on in the open window, and the program ends after it.
void TfrmDorvane::FormClose(QCloseEvent& request) {
    request.setAccepted(Loop.RequestEnd());
}

// What the window description cannot say.
void TfrmDorvane::DressControls() {
    const QFont windowFont = MakeFont(TTypeface::SansSerif, 11);
    ClientArea->setFont(windowFont);
    StatusBar1->setFont(windowFont);
    lstCom->setFont(MakeFont(TTypeface::Arial, 13));
    SetBackground(*PPPanelSystCom, clWindow);
    SetBackground(*StatusBar1, clCaptionText);

    int picture = 0;
    for (QToolButton* button : {FixToolButtonDo, FixToolButtonQuick, FixToolButtonResult, FixToolButtonStop}) {
        button->setIcon(QPixmap::fromImage(ImageList2.Picture(picture++)));
    }
    NMainHelp->setMenu(SizeMenu);
    ComboBoxTo->setCompleter(nullptr);
    AnchorToRight(*ToolBarAlg);
}

// Done once: resizing the window later moves nothing but the status bar and the end of the tool bar.
void TfrmDorvane::LayOut(const TScreen& screen) {
    const int bars = TMainMenu::Height + StatusBar1->maximumHeight();
    const QSize room = screen.WorkArea.size().shrunkBy(AssumedFrame);
    const TLayout layout = TLayout::Fitting(screen.Width, room.width(), room.height() - bars,
                                            {ToolBarAlg->y() + ToolBarAlg->height(), PPPanelSystCom->width()});
    const int unit = layout.LayoutUnit;
    Geometry.LayoutUnit = unit;

    PPPanelSystCom->move(unit, layout.Top);
    lstCom->setGeometry(layout.ListLeft, layout.Top, layout.ListWidth, layout.FrameSide);
    pnl1->setGeometry(layout.FrameLeft, layout.Top, layout.FrameSide, layout.FrameSide);
    pnlMain->move(unit, unit);
    ListStatist->setGeometry(unit, layout.Bottom() - ListStatist->height(), PPPanelSystCom->width(),
                             ListStatist->height());
    HalfVisibleLines = lstCom->height() / lstCom->ItemHeight() / 2;

    AlignToTop(screen.WorkArea, std::max(height(), layout.Bottom() + unit + bars));
}
