// Which event of which control goes to which handler.

#include "app/MainWindow.h"

#include <QApplication>

namespace {

// The signal carries a checked flag. The closure that Bind connects takes no parameter, so Qt
// drops the flag.
constexpr auto Clicked = &QAbstractButton::clicked;
constexpr auto Chosen = &QAction::triggered;

} // namespace

// Every handler runs under the message loop, which shows the error that may end it.
void TfrmDorvane::Bind(auto* sender, auto signal, auto& subject, auto handler, Qt::ConnectionType type) {
    // The closure outlives this call. It holds the subject by reference, so a subject must live as
    // long as the connection, as a member of the window does.
    const auto dispatch = [this, &subject, handler] { Loop.Dispatch([&] { (subject.*handler)(); }); };
    // The window is named as receiver although the closure does the work: FormDestroy disconnects
    // by receiver and would miss a connection made without one.
    connect(sender, signal, this, dispatch, type);
}

// The constructor calls the binding methods once, after DressControls and before FormCreate, so
// what FormCreate sets off already finds its handlers. A second call would connect the signals
// again, and their handlers would run twice per event.
void TfrmDorvane::BindWindow() {
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](QCloseEvent& request) { FormClose(request); };
    Keyboard.OnKeyDown = [this](int key) { Keys.FormKeyDown(key); };
    connect(&ApplicationEvents1, &THints::HintChanged, this, &TfrmDorvane::ApplicationEvents1Hint);

    MainMenu->OnMeasureItem = TMenuDrawing::NMainBeginMeasureItem;
    // The menu keeps a pointer to MenuDrawing, so FormDestroy clears this callback before the
    // members go. Measuring needs no object.
    MainMenu->OnDrawItem = std::bind_front(&TMenuDrawing::NMainBeginDrawItem, &MenuDrawing);
    Bind(NMainBegin, Chosen, Stages, &TStages::NMainBeginClick);
    Bind(NMainWork, Chosen, Stages, &TStages::NMainWorkClick);
    Bind(NMainDebug, Chosen, Stages, &TStages::NMainDebugClick);
}

void TfrmDorvane::BindField() {
    Bind(NMainPoints, Chosen, Points, &TPointsPanel::NMainPointsClick);
    Bind(PanelPoints, &TPanel::Clicked, Points, &TPointsPanel::PanelPointsClick);
    Bind(ClientArea, &TPanel::Clicked, Points, &TPointsPanel::FormClick);
    // One handler serves four items and must be told which was chosen, which Bind cannot do. The
    // closure copies the pointer, since the loop variable is gone by then.
    for (const QAction* item : {N1212, N1313, N1414, N1515}) {
        connect(item, Chosen, this, [this, item] { Loop.Dispatch([&] { Sizes.N1212Click(*item); }); });
    }
    Bind(&Timer1, &QTimer::timeout, MovableWalls, &TMovableWalls::Timer1Timer);
    Bind(&Timer2, &QTimer::timeout, MovableWalls, &TMovableWalls::Timer2Timer);
    Bind(&Timer3, &QTimer::timeout, MovableWalls, &TMovableWalls::Timer3Timer);
}

void TfrmDorvane::BindRuns() {
    // Queued, so that Qt finishes the click first; otherwise the button would hold the mouse for the whole run.
    Bind(FixToolButtonDo, Clicked, RunControl, &TRunControl::FixToolButtonDoClick, Qt::QueuedConnection);
    Bind(FixToolButtonQuick, Clicked, RunControl, &TRunControl::FixToolButtonQuickClick, Qt::QueuedConnection);
    Bind(FixToolButtonResult, Clicked, RunControl, &TRunControl::FixToolButtonResultClick, Qt::QueuedConnection);
    // Direct, unlike the three above: the click arrives while a run is still being executed
    // further down the stack, and the handler acts within that click.
    Bind(FixToolButtonStop, Clicked, RunControl, &TRunControl::FixToolButtonStopClick);
}

void TfrmDorvane::BindPalette() {
    Bind(PPButtonStep, Clicked, Palette, &TCommandPalette::PPButtonStepClick);
    Bind(PPButtonJump, Clicked, Palette, &TCommandPalette::PPButtonJumpClick);
    Bind(PPButtonTurn, Clicked, Palette, &TCommandPalette::PPButtonTurnClick);
    Bind(PPButtonIf, Clicked, Palette, &TCommandPalette::PPButtonIfClick);
    Bind(PPButtonWhile, Clicked, Palette, &TCommandPalette::PPButtonWhileClick);
    Bind(ButtonIf, Clicked, Palette, &TCommandPalette::ButtonIfClick);
    Bind(ButtonIfNot, Clicked, Palette, &TCommandPalette::ButtonIfNotClick);
    Bind(ButtonWhile, Clicked, Palette, &TCommandPalette::ButtonWhileClick);
    Bind(ButtonWhileNot, Clicked, Palette, &TCommandPalette::ButtonWhileNotClick);

    Bind(PPButtonProc, Clicked, Procedures, &TProcedurePanel::PPButtonProcClick);
    Bind(PPButtonDoProc, Clicked, Procedures, &TProcedurePanel::PPButtonDoProcClick);
    Bind(ListBoxProc, &TListBox::Clicked, Procedures, &TProcedurePanel::ListBoxProcClick);
    Keyboard.Bind(EditNewProc, [this](int key) { return Procedures.EditNewProcKeyPress(key); });
    // KeyPress gets the key only if KeyDown returned false, so a key that the first has dealt with
    // does not reach the second.
    Keyboard.Bind(ListBoxProc, [this](int key) {
        return Procedures.ListBoxProcKeyDown(key) || Procedures.ListBoxProcKeyPress(key);
    });
}

void TfrmDorvane::BindContextMenu() {
    Bind(lstCom, &TListBox::Picked, Algorithm, &TAlgorithmList::lstComClick);
    Keyboard.Bind(lstCom, [this](int key) { return ContextMenu.lstComKeyDown(key); });
    connect(lstCom, &TListBox::MenuRequested, this, [this](QPoint position) { ComMenu->popup(position); });

    // Qt sends this before the menu appears, so ComMenuPopup has run by the time the pupil sees
    // the items.
    Bind(ComMenu, &QMenu::aboutToShow, ContextMenu, &TContextMenu::ComMenuPopup);
    Bind(N1, Chosen, ContextMenu, &TContextMenu::N1Click);
    Bind(N3, Chosen, ContextMenu, &TContextMenu::N3Click);
    Bind(N2, Chosen, ContextMenu, &TContextMenu::N2Click);
    Bind(N6, Chosen, ContextMenu, &TContextMenu::N6Click);
    Bind(N4, Chosen, ContextMenu, &TContextMenu::N4Click);
    Bind(N5, Chosen, ContextMenu, &TContextMenu::N5Click);
    Bind(N7, Chosen, Comment, &TCommentEntry::N7Click);
    Bind(N10, Chosen, Files, &TAlgorithmFiles::N10Click);
    Bind(N11, Chosen, Files, &TAlgorithmFiles::N11Click);

    Keyboard.Bind(EditComment, [this](int key) { return Comment.EditCommentKeyPress(key); });
    // A menu, a dialog or another program that takes the focus for a while is not "another control".
    connect(qApp, &QApplication::focusChanged, this, [this](const QWidget* /*from*/, const QWidget* to) {
        // The new focus is null when another program takes over, and isAncestorOf is false then.
        // It also stops at window borders, so a menu or dialog does not count. EditComment itself
        // is excluded, or entering it would end the entry.
        if (ClientArea->isAncestorOf(to) && to != EditComment) {
            Comment.EditCommentExit();
        }
    });
}
