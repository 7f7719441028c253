/*
 * Puts the program together as one object. The controls come into being in a base class, then the
 * members in the order of their declaration, each built from controls and from members above it;
 * moving one up can hand it something not yet constructed. An event goes from its control through
 * a binding, as a rule under Loop, to a handler of one member. The members meet in shared state:
 * World, Run, the two bitmaps and the list of commands. Destruction runs the other way, members
 * first and controls last, which is why the destructor cuts the connections before either goes.
 */
#pragma once

#include "field/ExecutorPictures.h"
#include "field/SizeMenu.h"
#include "interpreter/RunControl.h"
#include "platform/ButtonLifter.h"
#include "platform/Hints.h"
#include "platform/Keyboard.h"
#include "workbench/AlgorithmFiles.h"
#include "workbench/CommentEntry.h"
#include "workbench/ContextMenu.h"
#include "workbench/FunctionKeys.h"
#include "workbench/MenuDrawing.h"
#include "workbench/Stages.h"

#include "ui_MainWindow.h"

// The controls of the window description. A base class, so that they exist before the members that are handed them.
struct TDescribedControls : Ui::frmDorvane {
    // TForm is the first base of TfrmDorvane, so the window that setupUi fills is already
    // constructed here.
    explicit TDescribedControls(TForm* window) { setupUi(window); }
};

// The program's one window. It owns all state, hands each handler the controls that it works on, lays the controls
// out and binds their events. What the events do is written with their subjects, in the other folders.
class TfrmDorvane : public TForm, public TDescribedControls {
public:
    TfrmDorvane(const TScreen& screen, TClock& clock);
    // The members hold references to one another and to the controls; those of a copy would still
    // lead into the first window.
    Q_DISABLE_COPY_MOVE(TfrmDorvane)
    ~TfrmDorvane() override;

    // The state, which tests read and prepare.
    TFieldGeometry Geometry;
    // The state precedes the parts that are handed it, so it is built before them and destroyed
    // after them.
    TWorld World{Geometry};
    TRunState Run;
    TBitmap FieldBmp;
    // The square of the field as it was before the executor was drawn over it. Drawing it back
    // removes the pointer.
    TBitmap UnderSpriteBmp;
    // Set by LayOut: a list 480 pixels high with items of 20 shows 24 lines, half of which is 12.
    // It is 0 until then, also while the members are constructed.
    int HalfVisibleLines = 0;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;

private:
    void FormCreate(const TScreen& screen);
    void FormDestroy();
    void FormClose(QCloseEvent& request);
    void FormPaint() { Picture.ShowField(); }
    void ApplicationEvents1Hint(const QString& hint) { StatusBar1->showMessage(hint); }

    void DressControls();
    void LayOut(const TScreen& screen);

    // In Bindings.cpp.
    void BindWindow();
    void BindField();
    void BindRuns();
    void BindPalette();
    void BindContextMenu();
    // A template through its auto parameters, with its body in Bindings.cpp. A call from another
    // source file would compile but not link.
    void Bind(auto* sender, auto signal, auto& subject, auto handler, Qt::ConnectionType type = Qt::DirectConnection);

    // DressControls takes pictures 0 to 3 for Do, Quick, Result and Stop, so the strip must keep
    // that order.
    const TImageList ImageList2 = TImageList::FromStrip(":/pictures/toolbar.xpm");
    const TImageList ImageList3 = TImageList::FromStrip(":/pictures/menu.xpm");
    // Two pictures for each eighth of a turn, the solid one and then its outline: 90 degrees is
    // eighth 2, hence pictures 4 and 5.
    const TImageList ImageList4 = MakeExecutorPictures();

    // Handed in, so that a caller can pass a clock of its own, as the benchmark does to hear of
    // each wait.
    TClock& Clock;
    TMessageLoop Loop{*this};
    TKeyboard Keyboard{*this, *MainMenu, Loop};
    TButtonLifter ButtonLifter{*this};
    THints ApplicationEvents1{*this, *MainMenu};

    TFieldPicture Picture{Geometry, FieldBmp, *PaintImage};
    TWallPainter Walls{World, Picture};
    TMovableWalls MovableWalls{World, Picture, Walls, {&Timer1, &Timer2, &Timer3}};
    TExecutorPainter Executor{World, Picture, Walls, UnderSpriteBmp, ImageList4};
    TField Field{World, Picture, Executor, MovableWalls};
    TRulers Rulers{Geometry, *PanelX, *PanelY};
    TFieldSizer Sizer{{Geometry, *pnlMain, *PaintImage, Rulers, FieldBmp, UnderSpriteBmp}, Picture};
    TPointsPanel Points{{.PanelPoints = PanelPoints,
                         .A = {CheckBoxA, EditAX, UpDownAX, EditAY, UpDownAY},
                         .ComboBoxTo = ComboBoxTo,
                         .B = {CheckBoxB, EditBX, UpDownBX, EditBY, UpDownBY}},
                        World,
                        Picture,
                        Executor};
    TSizeMenu Sizes{Sizer, Points, World, Executor};

    TMoves Moves{Field, Run, Clock, Loop, *this};
    TRunControl RunControl{{{FixToolButtonDo, FixToolButtonQuick, FixToolButtonResult}, NMainWork, lstCom},
                           Field,
                           Moves,
                           Run,
                           Clock,
                           Loop};

    TAlgorithmList Algorithm{*lstCom, *ListStatist, HalfVisibleLines};
    TStages Stages{{.NMainBegin = NMainBegin,
                    .NMainWork = NMainWork,
                    .NMainDebug = NMainDebug,
                    .NMainPoints = NMainPoints,
                    .NMainHelp = NMainHelp,
                    .ToolButtons = {FixToolButtonDo, FixToolButtonQuick, FixToolButtonResult, FixToolButtonStop},
                    .Palette = {LabelPP1, LabelPP2, LabelPP3, LabelPP4, LabelPP5, PPButtonStep, PPButtonJump,
                                PPButtonTurn, PPButtonProc, PPButtonDoProc, PPButtonIf, PPButtonWhile},
                    .ListStatist = ListStatist,
                    .ListBoxProc = ListBoxProc},
                   Field,
                   Algorithm,
                   Run};
    TCommandPalette Palette{
        {NMainDebug, {PPButtonIf, PanelIf, ButtonIf}, {PPButtonWhile, PanelWhile, ButtonWhile}}, Algorithm, Run};
    TProcedurePanel Procedures{
        {PPButtonProc, PPButtonDoProc, PanelProc, ListBoxProc, EditNewProc, NMainDebug}, Algorithm, Run, Loop};
    TFunctionKeys Keys{
        {PPButtonStep, PPButtonJump, PPButtonTurn, PPButtonProc, PPButtonDoProc, PPButtonIf, PPButtonWhile},
        Palette,
        Procedures};
    TContextMenu ContextMenu{{N1, N3, N2, N6, ListBoxProc}, Algorithm, Loop};
    TCommentEntry Comment{*PanelComment, *EditComment, Algorithm, Run};
    TAlgorithmFiles Files{Algorithm, Procedures, *NMainDebug};
    TMenuDrawing MenuDrawing{ImageList3};
};
