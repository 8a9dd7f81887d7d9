// Reading a skin's settings: the picture numbering (objects in order with their drawing modes, then
// the fixed and control pictures), fall-back names, the tint and its exceptions, controls, fonts,
// captions and colours as written, the 24-byte cut, least sizes and limits, and what is reported.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIScroll.h"
#include "editor/ui/UISlider.h"

namespace skintest {
namespace {

class SkinSettings : public SkinFixture {
protected:
    // A skin over the settings with every picture the names ask for, each a solid 24 x 96 strip,
    // except those listed as left out.
    std::shared_ptr<RecordingSkin> Read(const QString& settings, const QStringList& names,
                                        std::vector<std::pair<QString, QByteArray>> more = {}) {
        for (const QString& name : names) more.emplace_back(name, Png(Solid(24, 96, QColor(200, 120, 50))));
        auto skin = std::make_shared<RecordingSkin>(MakePackage(settings, more));
        Local::SKIN = skin;
        skin->InitSkin();
        return skin;
    }
    // The controls' picture names, read from the controls a skin makes.
    static QStringList ControlPictures() {
        if (!Local::uiCont[0]) RecordingSkin maker{Skin::Package()};
        QStringList names{"dropdown", "spinup", "spindown", "ESLOAD", "ESCROP", "ESFILTER", "ESCAPTION"};
        for (int id = 8; id <= 19; ++id) names << Local::uiCont[size_t(id)]->ContStr;
        for (int id = 24; id <= 51; ++id) names << Local::uiCont[size_t(id)]->ContStr;
        for (int id = 80; id <= 87; ++id) names << Local::uiCont[size_t(id)]->ContStr;
        names << "mgslider" << "pvslider" << "scrhorzbk" << "scrhorz" << "scrhorzbut" << "scrvertbk" << "scrvert"
              << "scrvertbut";
        return names;
    }
};

TEST_F(SkinSettings, PicturesAreNumberedInTheFixedOrder) {
    OpenProfile();
    const QStringList objects{"BK", "ES_LT", "ES_MT", "ES_RT", "ES_LM", "ES_RM", "ES_LB", "ES_MB", "ES_RB", "ES_MM",
                              "ET_LT", "ET_LM", "ET_LB", "SL"};
    auto skin = Read("[TYPE]\nBK=2\nES=9\nET=6\nMG=0\nPV=10\nPE=-1\nPP=abc\nSL=1\n", objects + ControlPictures());
    EXPECT_TRUE(skin->reported.isEmpty()) << skin->reported.join(",").toStdString();
    // The objects, each with the pictures of its mode; mode 9 gives the centre the last number.
    EXPECT_EQ(skin->FaceGraphEntry.mid(0, 14), objects);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_BK].FirstGraph, 0);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].FirstGraph, 1);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ET].FirstGraph, 10);
    // A mode that reads no picture still gets the next free number; values outside 0 to 9 are kept.
    EXPECT_EQ(skin->OBJ[Skin::OBJ_MG].FirstGraph, 13);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PV].FaceType, 10);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PE].FaceType, -1);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PP].FaceType, 0);
    EXPECT_EQ(skin->OBJ[Skin::OBJ_SL].FirstGraph, 13);
    // Then the fixed and control pictures.
    auto no = [](int id) { return Local::uiCont[size_t(id)]->FaceGraphNo; };
    EXPECT_EQ(skin->FaceGraphEntry[14], "dropdown");
    for (int id = 20; id <= 23; ++id) EXPECT_EQ(no(id), 14);
    EXPECT_EQ(no(52), 15);
    EXPECT_EQ(no(53), 16);
    for (int id = 0; id <= 3; ++id) {
        EXPECT_EQ(no(id), 17 + id);
        EXPECT_EQ(no(id + 4), 17 + id);  // edit window 2's buttons share them
    }
    EXPECT_EQ(no(8), 21);
    EXPECT_EQ(no(19), 32);
    EXPECT_EQ(no(24), 33);
    EXPECT_EQ(no(51), 60);
    EXPECT_EQ(no(80), 61);
    EXPECT_EQ(no(87), 68);
    EXPECT_EQ(Local::scrMag->FaceGraphNo, 69);
    EXPECT_EQ(Local::scrP->FaceGraphNo, 70);
    for (const auto& bar : Local::scrH) EXPECT_EQ(bar->FaceGraphNo, 71);
    for (const auto& bar : {Local::scrV[0], Local::scrV[1], Local::scrV[2], Local::scrSeq, Local::scrPF})
        EXPECT_EQ(bar->FaceGraphNo, 74);
    EXPECT_EQ(skin->FaceGraphTotal, 77);
    EXPECT_EQ(int(skin->FaceGraph.size()), 77);
    // The knob took its picture's size: a quarter of the strip's height.
    EXPECT_EQ(Local::scrMag->SliderHeight(), 24);
}

TEST_F(SkinSettings, ThePicturesAreTintedExceptThoseOfSL) {
    OpenProfile("SkinHue=100,0,-100\n");
    auto skin = Read("[TYPE]\nBK=1\nSL=1\n", QStringList{"BK", "SL"} + ControlPictures());
    EXPECT_EQ(skin->FaceGraph[0].pixelColor(0, 0), QColor(255, 120, 0));
    EXPECT_EQ(skin->FaceGraph[1].pixelColor(0, 0), QColor(200, 120, 50));
    EXPECT_EQ(skin->FaceGraph[2].pixelColor(0, 0), QColor(255, 120, 0));
}

TEST_F(SkinSettings, EditWindowTwoAndThePreviewFallBackToEditWindowOne) {
    OpenProfile("SkinHue=100,0,-100\n");
    auto skin = Read("[TYPE]\nEDOV=4\nPV=1\nPC=1\nDC=1\n",
                     QStringList{"ESOV_LT", "EDOV_MT", "ESOV_RT", "ES", "SC"} + ControlPictures(),
                     {{"PC", Png(Solid(2, 2, Qt::white))}});
    EXPECT_TRUE(skin->reported.isEmpty()) << skin->reported.join(",").toStdString();
    EXPECT_EQ(skin->FaceGraphEntry.mid(0, 6), (QStringList{"ESOV_LT", "EDOV_MT", "ESOV_RT", "ES", "SC", "PC"}));
    EXPECT_EQ(skin->FaceGraph[0].pixelColor(0, 0), QColor(255, 120, 0));  // tinted like any other
}

TEST_F(SkinSettings, AnUnusablePictureIsReportedAndKeepsItsNumber) {
    OpenProfile();
    auto skin = Read("[TYPE]\nBK=1\nES=3\nMG=1\n", QStringList{"MG"} + ControlPictures(),
                     {{"BK", "no picture"}});
    EXPECT_EQ(skin->reported, (QStringList{"BK", "ES"}));
    EXPECT_TRUE(skin->FaceGraph[0].isNull());
    EXPECT_TRUE(skin->FaceGraph[1].isNull());
    EXPECT_EQ(skin->OBJ[Skin::OBJ_MG].FirstGraph, 2);
    EXPECT_FALSE(skin->FaceGraph[2].isNull());
}

TEST_F(SkinSettings, ControlsFontsCaptionsAndColoursAreReadAsWritten) {
    OpenProfile();
    const QString settings =
        "[CONTROL]\n"
        "ESLOAD=24, 24,ESL+6,EST+ESH-28,ignored\n"
        "ESNAME=ESW-160,20,ESL+70,EST+2,Liberation Sans,10.5,C0102030,133\n"
        "ESSIZE=1,2,3,4\n"
        "PVSCR=PVW-170\n"
        "ESCAP=ESW-ESW+ESW-ESW+ESW-ESW+12345,20,ESL+8,EST+2,Arial,11,FF000000,4\n"
        "SQCOLOR=FF000000,000000,FF0000FF,80FFFFFF\n"
        "SQCAP=1,2,3,4\n";
    auto skin = Read(settings, ControlPictures());
    const UIControl& load = *Local::uiCont[0];
    EXPECT_EQ(load.PosW, "24");
    EXPECT_EQ(load.PosH, " 24");  // fields are not trimmed
    EXPECT_EQ(load.PosX, "ESL+6");
    EXPECT_EQ(load.PosY, "EST+ESH-28");
    const Local::FontProp& name = Local::lblEdit[0]->Font;
    EXPECT_EQ(name.Name(), "Liberation Sans");
    EXPECT_FLOAT_EQ(name.Size, 10.5f);
    EXPECT_EQ(uint32_t(name.Color), 0xC0102030u);
    EXPECT_EQ(name.Style, 133);
    // A label with only its position: no font, size 0, fully transparent, style 0.
    const Local::FontProp& size = Local::lblEdit[1]->Font;
    EXPECT_EQ(size.Name(), "");
    EXPECT_EQ(size.Size, 0.0f);
    EXPECT_EQ(size.Color, 0);
    EXPECT_EQ(size.Style, 0);
    EXPECT_EQ(Local::scrP->PosW, "PVW-170");
    EXPECT_EQ(Local::scrP->PosH, "");
    // A control position stays whole; a caption box keeps its first 24 bytes.
    EXPECT_EQ(skin->LabelPos[0].w.Text(), "ESW-ESW+ESW-ESW+ESW-ESW+");
    EXPECT_EQ(skin->LabelPos[0].x.Text(), "ESL+8");
    EXPECT_EQ(skin->LabelFont[0].Name(), "Arial");
    EXPECT_EQ(skin->LabelFont[5].Name(), "");
    EXPECT_EQ(skin->LabelPos[3].w.Text(), "");
    EXPECT_EQ(skin->SeqColor(0), QColor(0, 0, 0, 255));
    EXPECT_EQ(skin->SeqColor(1).alpha(), 0);
    EXPECT_EQ(skin->SeqColor(2), QColor(0, 0, 255, 255));
    EXPECT_EQ(skin->SeqColor(3), QColor(255, 255, 255, 0x80));
    EXPECT_EQ(skin->SeqColor(4).alpha(), 0);
    EXPECT_THROW(skin->SeqColor(5), std::out_of_range);
}

TEST_F(SkinSettings, ViewModeSectionsGiveSizesLimitsSplittersAndPlaces) {
    OpenProfile();
    const QString settings =
        "[DIM0]\nMinSize=636,560\nESWMinMax=240,W-380\nESHMinMax=200\nPVWMinMax=,W\nEXYZ=ESW-(W-140)/2,,Z\n"
        "ES=(W-140)/2+X,(H-46)/2+Y,4,36\nPC=PVW-PVW-PVW-PVW-PVW-PVW-12,1,2,3\n"
        "[dim1]\nminsize=500\nESWMinMax=1,2\nES=W,H,0,0\n"
        "[DIM3]\nFC=FCW+8,FCH+26,4,4\n";
    auto skin = Read(settings, ControlPictures());
    EXPECT_EQ(skin->MinWidth[0], 636);
    EXPECT_EQ(skin->MinHeight[0], 560);
    EXPECT_EQ(skin->MinWidth[1], 500);
    EXPECT_EQ(skin->MinHeight[1], 0);
    EXPECT_EQ(skin->ESWMin, "240");  // only DIM0 gives the limits
    EXPECT_EQ(skin->ESWMax, "W-380");
    EXPECT_EQ(skin->ESHMax, "");
    EXPECT_EQ(skin->PVWMin, "");
    EXPECT_EQ(skin->EXYZ[0], "ESW-(W-140)/2");
    EXPECT_EQ(skin->EXYZ[2], "Z");
    const Skin::OBJ_POS_STR& es = skin->OBJ[Skin::OBJ_ES].PosStr[0];
    EXPECT_EQ(es.w.Text(), "(W-140)/2+X");
    EXPECT_EQ(es.h.Text(), "(H-46)/2+Y");
    EXPECT_EQ(es.x.Text(), "4");
    EXPECT_EQ(es.y.Text(), "36");
    EXPECT_EQ(skin->OBJ[Skin::OBJ_ES].PosStr[1].w.Text(), "W");
    EXPECT_EQ(skin->OBJ[Skin::OBJ_PC].PosStr[0].w.Text(), "PVW-PVW-PVW-PVW-PVW-PVW-");
    EXPECT_EQ(skin->OBJ[Skin::OBJ_FC].PosStr[3].h.Text(), "FCH+26");
}

}  // namespace
}  // namespace skintest
