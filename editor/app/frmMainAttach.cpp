// The main window's entries in the skinned controls' neighbours (the button dispatch, the canvas's
// layout, the window's new layout after a splitter step, the movie's numbers) and its input wiring.
#include "editor/app/frmMainAttach.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainButtons.h"
#include "editor/app/frmMainFields.h"
#include "editor/app/frmMainInput.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/clsSkin.h"

#include <QPointer>

namespace App {

void FillControlNeighbours() {
    UI::UINeighbours& n = UI::Neighbours;
    n.DOButtonAction = [](int32_t id) { DOButtonAction(id); };
    n.SetNowDo = [](int32_t tool) { UI::Need(Local::EDIT, "Local.EDIT")->SetNowDo(tool); };
    n.SetProjectType = [](int32_t type) { Call(Commands().SetProjectType, type); };
    // Where the canvas offers the pointer: the skin's panels as shown now, the preview's controls
    // only while the movie has a width, the storyboard while its list is shown.
    n.Layout = [] {
        const clsSkin& skin = *UI::Need(Local::SKIN, "Local.SKIN");
        UI::CanvasLayout layout;
        layout.ViewMode = skin.ViewMode();
        layout.EditArea = skin.ESVisible();
        layout.PreviewPanel = skin.PVVisible();
        layout.Preview = layout.PreviewPanel && UI::Need(Local::MORPH, "Local.MORPH")->Width() > 0;
        layout.Storyboard = Local::SEQLIST && Local::SEQLIST->Visible;
        return layout;
    };
    n.MovieFrames = [] { return UI::Need(Local::MORPH, "Local.MORPH")->Frames(); };
    n.MovieAutoAll = [] { return UI::Need(Local::MORPH, "Local.MORPH")->AutoAll; };
    n.MovieSeqTotal = [] { return UI::Need(Local::MORPH, "Local.MORPH")->SeqTotal; };
    n.MovieSize = [] {
        const clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
        return QSize(movie.Width(), movie.Height());
    };
    // The field offers the sequence's full length, the number its Return reads back.
    n.SequenceFrames = [] { return UI::Need(Local::NOWSEQ, "Local.NOWSEQ")->FullFrames(); };
}

void AttachInput(frmMain& window) {
    FillControlNeighbours();
    AttachPreviewAndFields(window);
    SetDescriptionField(window.txtSeq);
    QPointer<frmMain> w = &window;
    SetCloseMainWindow([w] {
        if (w) w->RequestClose(frmMain::CloseKind::Window);
    });
    UI::Neighbours.ChangeFormSize = [w] {
        if (w) w->LayOut();
    };
}

}  // namespace App
