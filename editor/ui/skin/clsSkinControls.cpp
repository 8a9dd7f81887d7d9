// The 91 skinned controls of the main window: one per id 0 to 90, each of its class, with its skin
// key, its panel and the main canvas, and the module-level names that reach some of them.
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UICheckBox.h"
#include "editor/ui/UICommandButton.h"
#include "editor/ui/UIGroupButton.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/clsSkin.h"

#include <array>
#include <memory>

namespace {

// The skin key of each id; empty for the controls without skin settings.
constexpr std::array<const char*, Local::kUIControls> kKeys = {
    "ESLOAD", "ESCROP", "ESFILTER", "ESCAPTION", "EDLOAD", "EDCROP", "EDFILTER", "EDCAPTION",        // 0-7
    "ETEDIT", "ETADD", "ETDEL", "ETHAND", "ETZOOMIN", "ETZOOMOUT", "ETDOT", "ETLINE",                 // 8-15
    "ETSYNCA", "ETJUMPA", "ETSYNCS", "ETSYNCP",                                                      // 16-19
    "ESSCALEDROP", "EDSCALEDROP", "PVSIZEDROP", "PVSCALEDROP",                                       // 20-23
    "PPPLAY", "PPPAUSE", "PPSTART", "PPEND", "PPPREV", "PPNEXT", "PPCAPTURE", "PPEXPORT", "PPPROPER", // 24-32
    "PPAUTOLOOP", "PPAUTOREVERSE", "PPAUTOALL", "PPAUTOSWITCH",                                      // 33-36
    "PELENGTH", "PEMORPHTYPE", "PEFEATURECURVE", "PESHAPECURVE", "PEMASTERCURVE", "PEEFFECT",        // 37-42
    "PETRACKCURVE", "PECAMERA", "PESEQEFFECT", "PESEQFILTER", "PESEQCAPTION", "PEFILTER",            // 43-48
    "PECAPTION", "PESEQUENCE", "PELAYER", "PVFRAMEUP", "PVFRAMEDOWN",                                // 49-53
    "ESNAME", "ESSIZE", "ESPOS", "ESSCALE", "EDNAME", "EDSIZE", "EDPOS", "EDSCALE",                  // 54-61
    "PVSIZE", "PVSCALE", "PVPERCENT", "PVFRAMEPOS", "PVFRAMES",                                      // 62-66
    "", "", "", "", "", "",                                                                           // 67-72
    "MGSCR", "PVSCR", "", "", "", "", "",                                                            // 73-79
    "SQADD", "SQDEL", "SQUP", "SQDOWN", "SQLINK", "SQDUPLICATE", "SQCLOSE", "SQPOS",                 // 80-87
    "", "SQPAN", ""};                                                                                 // 88-90

// The panel of an id: 0 edit, 1 preview, 2 storyboard, 3 frame-sequence view.
int32_t PanelOf(int32_t id) {
    if (id <= 21 || (id >= 54 && id <= 61) || id == 67 || id == 68 || id == 70 || id == 71 || id == 73 ||
        (id >= 75 && id <= 77))
        return 0;
    // The number returned here also decides a control's origin: PlaceControl offsets panel 2 from
    // SEQW and the other panels from UI.
    if (id >= 80 && id <= 89) return 2;
    if (id == 90) return 3;
    // What no range above claims belongs to the preview: ids 22 to 53, 62 to 66, 69, 72, 74, 78
    // and 79.
    return 1;
}

// The class chosen for an id must agree with the type InitUIControls asks for through As, because
// that cast is not checked at run time.
std::shared_ptr<UIControl> MakeControl(int32_t id) {
    if ((id >= 8 && id <= 15) || id == 50 || id == 51) {
        auto button = std::make_shared<UIGroupButton>();
        // The group follows from the id alone: 8 to 13 give 1, 14 and 15 give 2, and 50 and 51
        // fail both tests and give 3.
        button->GroupID(id <= 13 ? 1 : id <= 15 ? 2 : 3);
        return button;
    }
    if ((id >= 16 && id <= 19) || (id >= 33 && id <= 36)) return std::make_shared<UICheckBox>();
    if (id >= 54 && id <= 66) return std::make_shared<UILabel>();
    if (id == 73 || id == 74) return std::make_shared<UISlider>();
    if ((id >= 67 && id <= 72) || id == 88 || id == 90) {
        auto bar = std::make_shared<UIScroll>();
        // Within this branch the test singles out 67 to 69; the bars 70 to 72, 88 and 90 are
        // vertical. Only the thickness is set here, and InitFrameView subtracts that of bar 90
        // when it counts its columns.
        if (id <= 69) {
            bar->Direction = Local::SLIDER_HORIZONTAL;
            bar->Height = 17;
        } else {
            bar->Direction = Local::SLIDER_VERTICAL;
            bar->Width = 17;
        }
        return bar;
    }
    if (id == 75 || id == 76 || id == 77 || id == 79 || id == 89) return std::make_shared<UICanvas>();
    // The remaining ids become command buttons, among them 78, which has no skin key.
    return std::make_shared<UICommandButton>();
}

// Shares ownership with the slot in uiCont. The static cast trusts the caller's T, and an unfilled
// slot gives a null pointer, so the slots have to be filled first.
template <typename T> std::shared_ptr<T> As(int32_t id) {
    return std::static_pointer_cast<T>(Local::uiCont[size_t(id)]);
}

}  // namespace

// Fills every slot first and binds the module-level names afterwards, so that a name and its slot
// hold the same object. A second call replaces both.
void clsSkin::InitUIControls() {
    for (int32_t id = 0; id < Local::kUIControls; ++id) {
        std::shared_ptr<UIControl> control = MakeControl(id);
        control->ContStr = QString::fromLatin1(kKeys[size_t(id)]);
        control->ID = id;
        control->Part = PanelOf(id);
        // Every control starts on the main canvas; SetMovieControls can later give ids 22 to 53
        // and 62 to 66 another one.
        control->Container = UI::Neighbours.PB;
        // The move leaves the local pointer empty, so the fields have to be set before it.
        Local::uiCont[size_t(id)] = std::move(control);
    }
    Local::scrP = As<UISlider>(74);
    Local::scrMag = As<UISlider>(73);
    // Index 2 is the preview's pair, ids 69 and 72; indexes 0 and 1 belong to the edit panel.
    for (int32_t i = 0; i < 3; ++i) {
        Local::scrH[size_t(i)] = As<UIScroll>(67 + i);
        Local::scrV[size_t(i)] = As<UIScroll>(70 + i);
    }
    // Labels 54 to 66 in order: entries 0 to 7 are the edit panel's, and entry 8, id 62, is the
    // first of the preview's.
    for (int32_t j = 0; j < 13; ++j) Local::lblEdit[size_t(j)] = As<UILabel>(54 + j);
    Local::PSF[0] = As<UICanvas>(75);
    Local::PSF[1] = As<UICanvas>(76);
    Local::pMag = As<UICanvas>(77);
    Local::PS = As<UICanvas>(79);
    Local::panSeq = As<UICanvas>(89);
    Local::scrSeq = As<UIScroll>(88);
    Local::scrPF = As<UIScroll>(90);
}
