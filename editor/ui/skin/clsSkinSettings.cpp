// The three readers of a skin's settings text: "TYPE" with every picture in its fixed numbering,
// "CONTROL" with control positions, label fonts, caption boxes and storyboard colours, and the
// view-mode sections "DIM0" to "DIM4" with least sizes, panel limits, splitters and object places.
#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/clsSkin.h"
#include "platform/framework/LeadingNumber.h"

namespace {

// The entry suffixes of each drawing mode's pictures, in reading order.
QStringList ModePieces(int32_t mode) {
    // One empty suffix means a single picture under the object's bare code; an empty list means no
    // picture at all. The order fixes the numbers: in mode 9 with a first picture 12, "LT" is 12
    // and "MM" is 20.
    switch (mode) {
    case 1:
    case 2:
    case 3: return {QString()};
    case 4:
    case 5: return {"LT", "MT", "RT"};
    case 6:
    case 7: return {"LT", "LM", "LB"};
    case 8: return {"LT", "MT", "RT", "LM", "RM", "LB", "MB", "RB"};
    case 9: return {"LT", "MT", "RT", "LM", "RM", "LB", "MB", "RB", "MM"};
    default: return {};
    }
}

// Name, size, colour and style from fields 4 to 7 of the current entry.
Local::FontProp ReadFont(const clsINI& ini) {
    // The caller must have chosen the section and key already; fields 0 to 3 of the same entry
    // hold the place.
    Local::FontProp font;
    font.Name(ini.MultiContent(4));
    font.Size = float(core::Val(ini.MultiContent(5)));
    font.Color = int32_t(Common::ColorValue(ini.MultiContent(6)));
    font.Style = ini.MultiValue(7);
    return font;
}

}  // namespace

// Picture numbers are not written in the settings: they follow from the order of the FaceGraphAdd
// calls here. Adding, dropping or moving one call shifts every number after it, so each number is
// taken from FaceGraphTotal just before its picture is added.
void clsSkin::ReadFaceData() {
    // Only the counter restarts here, while FaceGraphAdd appends to the list. Numbers match
    // positions only if FaceGraphClear has emptied the list before.
    FaceGraphTotal = 0;
    INI->Section(QStringLiteral("TYPE"));
    for (int32_t n = 1; n < Skin::kObjects; ++n) {
        OBJ_SET& object = OBJ[size_t(n)];
        INI->Key(OBJSTR[size_t(n)]);
        // An object without a code gets type 0, for which ModePieces gives no pieces, so it uses
        // up no numbers.
        object.FaceType = OBJSTR[size_t(n)].isEmpty() ? 0 : INI->Value();
        // Taken before the pieces are added: a mode 4 object starting at 7 owns 7, 8 and 9, and
        // the next object starts at 10.
        object.FirstGraph = FaceGraphTotal;
        // FaceGraphAdd reads this flag, so the pictures of this one object stay untinted.
        mDontUseHue = n == Skin::OBJ_SL;
        for (const QString& suffix : ModePieces(object.FaceType))
            FaceGraphAdd(suffix.isEmpty() ? OBJSTR[size_t(n)] : OBJSTR[size_t(n)] + u'_' + suffix);
    }
    // The control pictures below are tinted whichever object came last in the loop.
    mDontUseHue = false;

    auto control = [](int32_t id) -> UIControl& { return *Local::uiCont[size_t(id)]; };
    // Four controls share one picture, so all take the number before the single add.
    for (int32_t id = 20; id <= 23; ++id) control(id).FaceGraphNo = FaceGraphTotal;
    FaceGraphAdd(QStringLiteral("dropdown"));
    control(52).FaceGraphNo = FaceGraphTotal;
    FaceGraphAdd(QStringLiteral("spinup"));
    control(53).FaceGraphNo = FaceGraphTotal;
    FaceGraphAdd(QStringLiteral("spindown"));
    // Controls 0 to 3 share their pictures with 4 to 7, pair by pair: control 5 shows the picture
    // named by control 1.
    for (int32_t id = 0; id <= 3; ++id) {
        control(id).FaceGraphNo = FaceGraphTotal;
        control(id + 4).FaceGraphNo = FaceGraphTotal;
        FaceGraphAdd(control(id).ContStr);
    }
    // One picture for each control in the range, both ends included, named by the control's own
    // code.
    auto ownPicture = [&](int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id) {
            control(id).FaceGraphNo = FaceGraphTotal;
            FaceGraphAdd(control(id).ContStr);
        }
    };
    ownPicture(8, 19);
    // 52 and 53 got their pictures above; 54 to 79 are given none here.
    ownPicture(24, 51);
    ownPicture(80, 87);

    // The knobs and bars measure their pictures when given them: each number is taken before its
    // picture is added and handed over after.
    int32_t n = FaceGraphTotal;
    FaceGraphAdd(QStringLiteral("mgslider"));
    Local::scrMag->PictureSlider(n);
    n = FaceGraphTotal;
    FaceGraphAdd(QStringLiteral("pvslider"));
    Local::scrP->PictureSlider(n);

    // A stem stands for three pictures: "scrhorz" adds "scrhorzbk", "scrhorz" and "scrhorzbut",
    // shared by all bars in the list.
    auto scrollPictures = [&](const QString& stem, const std::vector<UIScroll*>& bars) {
        const int32_t track = FaceGraphTotal;
        FaceGraphAdd(stem + QStringLiteral("bk"));
        const int32_t slider = FaceGraphTotal;
        FaceGraphAdd(stem);
        const int32_t button = FaceGraphTotal;
        FaceGraphAdd(stem + QStringLiteral("but"));
        for (UIScroll* bar : bars) {
            bar->Picture(track);
            bar->PictureSlider(slider);
            bar->PictureButton(button);
        }
    };
    scrollPictures(QStringLiteral("scrhorz"), {Local::scrH[0].get(), Local::scrH[1].get(), Local::scrH[2].get()});
    scrollPictures(QStringLiteral("scrvert"), {Local::scrV[0].get(), Local::scrV[1].get(), Local::scrV[2].get(),
                                               Local::scrSeq.get(), Local::scrPF.get()});
}

// Positions are kept as text and evaluated when the layout runs, because their values depend on
// the window at that time. Entries hold width and height first, then x and y.
void clsSkin::InitControls() {
    INI->Section(QStringLiteral("CONTROL"));
    for (int32_t id = 0; id < Local::kUIControls; ++id) {
        UIControl& c = *Local::uiCont[size_t(id)];
        // A control without a code has no entry and keeps the position texts it had.
        if (c.ContStr.isEmpty()) continue;
        INI->Key(c.ContStr);
        c.PosW = INI->MultiContent(0);
        c.PosH = INI->MultiContent(1);
        c.PosX = INI->MultiContent(2);
        c.PosY = INI->MultiContent(3);
        // The cast is unchecked, so every control from 54 to 66 must be a UILabel; widening this
        // range needs the same of the added ids.
        if (id >= 54 && id <= 66) static_cast<UILabel&>(c).Font = ReadFont(*INI);
    }
    // The first number is the index into LabelPos and LabelFont; index 4 is not filled here. Index
    // 5 is what SeqDrawDesc uses for the sequence descriptions.
    static const std::array<std::pair<int, const char*>, 5> captions = {
        {{0, "ESCAP"}, {1, "EDCAP"}, {2, "PVCAP"}, {3, "FVCAP"}, {5, "SQCAP"}}};
    for (const auto& [k, key] : captions) {
        INI->Key(QString::fromLatin1(key));
        OBJ_POS_STR& box = LabelPos[size_t(k)];
        box.w = INI->MultiContent(0);
        box.h = INI->MultiContent(1);
        box.x = INI->MultiContent(2);
        box.y = INI->MultiContent(3);
        LabelFont[size_t(k)] = ReadFont(*INI);
    }
    INI->Key(QStringLiteral("SQCOLOR"));
    // Stored converted by RBColor, unlike the font colours, which keep the packed word;
    // SeqDrawDesc turns the last one back with ARGB for the current row.
    for (int k = 0; k < 5; ++k) mSeqColors[size_t(k)] = Common::RBColor(Common::ColorValue(INI->MultiContent(k)));
}

// The section number is the view mode, and it becomes the index into PosStr that ComputeFaceObject
// reads with mViewMode.
void clsSkin::ReadViewData() {
    for (int32_t d = 0; d <= 4; ++d) {
        INI->Section(QStringLiteral("DIM") + QString::number(d));
        INI->Key(QStringLiteral("MinSize"));
        // Least sizes are read as plain numbers, while the limits and places below stay
        // expressions.
        MinWidth[size_t(d)] = INI->MultiValue(0);
        MinHeight[size_t(d)] = INI->MultiValue(1);
        // Limits and splitter starts stand in "DIM0" alone but are not just for mode 0:
        // ComputeFaceObject also holds the edit panels' width to ESWMin and ESWMax in modes 1 and
        // 4.
        if (d == 0) {
            INI->Key(QStringLiteral("ESWMinMax"));
            ESWMin = INI->MultiContent(0);
            ESWMax = INI->MultiContent(1);
            INI->Key(QStringLiteral("ESHMinMax"));
            ESHMin = INI->MultiContent(0);
            ESHMax = INI->MultiContent(1);
            INI->Key(QStringLiteral("PVWMinMax"));
            PVWMin = INI->MultiContent(0);
            PVWMax = INI->MultiContent(1);
            INI->Key(QStringLiteral("EXYZ"));
            // The start expressions for X, Y and Z, in that order; SplitBegin evaluates one when a
            // drag starts.
            for (int k = 0; k < 3; ++k) EXYZ[size_t(k)] = INI->MultiContent(k);
        }
        for (int32_t n = 2; n <= Skin::OBJ_PC; ++n) {
            OBJ_POS_STR& place = OBJ[size_t(n)].PosStr[size_t(d)];
            // The free numbers have no code, so no key: their expressions stay empty.
            if (OBJSTR[size_t(n)].isEmpty()) {
                // Assigned rather than skipped, so that no text from a skin read earlier remains.
                place = OBJ_POS_STR();
                continue;
            }
            INI->Key(OBJSTR[size_t(n)]);
            place.w = INI->MultiContent(0);
            place.h = INI->MultiContent(1);
            place.x = INI->MultiContent(2);
            place.y = INI->MultiContent(3);
        }
    }
}
