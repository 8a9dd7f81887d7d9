// The label: its text painting, its drop-down button and the frame-count field it opens.
#include "editor/ui/UILabel.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UINeighbours.h"

namespace {

constexpr int32_t kPicture1Name = 54;
constexpr int32_t kPicture2Name = 58;
constexpr int32_t kFrameCount = 66;

}  // namespace

// The result doubles as the test for having a button: kNoButton is 91, just past the ids 0 to 90
// that the canvas offers its events to.
int32_t UILabel::GetcmdDrop() const {
    switch (ID) {
        case 57: return 20;
        case 61: return 21;
        case 62: return 22;
        case 63: return 23;
        default: return kNoButton;
    }
}

void UILabel::Text(const QString& value) {
    mText = value;
    // While hidden, the label only stores the text; this call then neither paints nor updates
    // Tooltip.
    if (!Visible) return;
    // The text is painted over the picture, so the old text has to be wiped first; for an empty
    // value this wipe is the whole job.
    RestoreBackground();
    if (!value.isEmpty()) {
        QString shortForm = value;
        if (ID == kPicture1Name || ID == kPicture2Name) {
            shortForm = Common::FileName(value);
            Tooltip = value;
        }
        // Both forms are handed over; for labels other than the two picture names they are the
        // same string.
        Declares::libFaceDrawText(&Local::MainImage, value, shortForm, Left, Top, Width, Height, Font.Style,
                                  Font.Name(), Font.Size, uint32_t(Font.Color));
    }
    Refresh();
}

void UILabel::LightButton(int32_t state) {
    const int32_t id = GetcmdDrop();
    if (id == kNoButton) return;
    UIControl* button = Local::uiCont[size_t(id)].get();
    if (!button) throw UI::MissingNeighbour("drop-down button of a label");
    // Only the button's picture changes here, not its Downed or Focused flags.
    button->DrawStatus(state);
}

void UILabel::Event_MouseEnter(int32_t x, int32_t y) { LightButton(Resource::BUTTON_HOVER); }

void UILabel::Event_MouseExit() { LightButton(Resource::BUTTON_NORMAL); }

void UILabel::Event_MouseUp(int32_t x, int32_t y) { LightButton(Resource::BUTTON_NORMAL); }

// Accepting the press is what lets a click follow, so a label with neither a button nor the frame
// field, such as 54, refuses it.
bool UILabel::Event_MouseDown(int32_t x, int32_t y) {
    if (ID == kFrameCount) return true;
    if (GetcmdDrop() == kNoButton) return false;
    LightButton(Resource::BUTTON_DOWN);
    return true;
}

void UILabel::Event_Click() {
    const int32_t button = GetcmdDrop();
    if (button != kNoButton) {
        // The button's number is sent, not the label's: a click on label 61 acts as button 21.
        UI::Need(UI::Neighbours.DOButtonAction, "frmMAIN.DOButtonAction")(button);
        return;
    }
    if (ID != kFrameCount) return;
    // The movie's length while it plays all of two or more sequences, else the sequence's.
    const UI::UINeighbours& n = UI::Neighbours;
    // SeqTotal is asked for only when AutoAll holds; with a single sequence the sequence's own
    // length is shown.
    const bool wholeMovie = UI::Need(n.MovieAutoAll, "clsMovie.AutoAll")() &&
                            UI::Need(n.MovieSeqTotal, "clsMovie.SeqTotal")() >= 2;
    const int32_t frames = wholeMovie ? UI::Need(n.MovieFrames, "clsMovie.Frames")()
                                      : UI::Need(n.SequenceFrames, "clsSequence.Frames")();
    TextFieldAS& field = *UI::Need(n.txtFrames, "frmMAIN.txtFrames");
    field.setText(QString::number(frames));
    // The field stays open until the next press on the canvas, where PB_MouseDown hides it.
    field.setVisible(true);
    field.setFocus(Qt::OtherFocusReason);
}
