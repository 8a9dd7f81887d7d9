// The face model dialog as a user meets it on the real engine: the opening that leaves the model as
// it was, the hover picks, the presses that add, remove and switch points and draw and delete lines,
// the presets, Reset, Load and Save, OK, Cancel and the close box, and its pictures.
#include "editor/bindings/DeclaresFace.h"
#include "editor/face/Face.h"
#include "editor/face/FaceModelEdit.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/face/FaceModelBench.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>

#include <cmath>

namespace facemodeltest {
namespace {

using Lines = std::vector<std::pair<int16_t, int16_t>>;
using FaceModelDialog = FaceModelBench;

std::vector<float> Mean() { return std::vector<float>(Face::MeanShape.begin(), Face::MeanShape.end()); }
// The pick square's half side in face units: four canvas pixels.
float PickRadius(const frmFaceModel& d) { return float(4.0 / double(d.SHOW_SCALE)); }

// The editing rules on their own, for what the canvas cannot reach: indexes out of range and lines a
// file brought in from a point to itself.
TEST(FaceModelEditing, RulesKeepTheModelWhole) {
    struct Case {
        const char* name;
        Lines lines;
        int dot;   // DotDel, or -1
        int line;  // LineDel, or -1
        Lines want;
    } cases[] = {
        {"a point past 111", {{1, 2}, {2, 3}}, 112, -1, {{1, 2}, {2, 3}}},
        {"a line past the count", {{1, 2}, {2, 3}}, -1, 2, {{1, 2}, {2, 3}}},
        {"the last line", {{1, 2}, {2, 3}}, -1, 1, {{1, 2}}},
        {"a point of no line", {{1, 2}}, 7, -1, {{1, 2}}},
        {"a loop and a line", {{4, 4}, {3, 4}}, 4, -1, {}},
        {"both lines to one neighbour", {{3, 4}, {4, 3}}, 4, -1, {}},
        {"neighbours already joined", {{3, 4}, {4, 5}, {5, 3}}, 4, -1, {{5, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> kinds(112, 1);
        std::vector<Local::CONNECTLINE> lines;
        for (const auto& [a, b] : c.lines) lines.push_back({a, b, 0});
        int32_t count = int32_t(lines.size());
        Face::ModelArrays m{kinds, lines, count};
        if (c.dot >= 0) Face::DotDel(m, c.dot);
        if (c.line >= 0) Face::LineDel(m, c.line);
        Lines got;
        for (int32_t i = 0; i < count; ++i) got.emplace_back(int16_t(lines[size_t(i)].Dot0), int16_t(lines[size_t(i)].Dot1));
        EXPECT_EQ(got, c.want) << c.name;
        for (int32_t i = 0; i < count; ++i) EXPECT_EQ(int(lines[size_t(i)].Selected), 0) << c.name;
    }
}

TEST_F(FaceModelDialog, OpeningLeavesTheModelAndTheEngineAsTheyWere) {
    Face::FaceModelData model = Model({{3, 4}, {4, 5}}, 0);
    model.Kinds[3] = model.Kinds[4] = 1;
    model.Kinds[5] = 2;
    SetModel(model);
    const QImage engine = EngineModel();
    frmFaceModel& d = Open();
    EXPECT_EQ(Live().Kinds, model.Kinds);
    EXPECT_EQ(Live().Lines, model.Lines);
    EXPECT_EQ(EngineModel(), engine) << "the presets went through the engine on the way";
    EXPECT_EQ(d.SHOW_SIZE, 514);
    EXPECT_EQ(d.PresetPicSize, 98);
    EXPECT_EQ(d.MouseID, 3);
}

// The whole model shows: every point and its mark lie inside the canvas, the chin too, at the
// design's 256 face units across the canvas or less; the lowest point can be picked.
TEST_F(FaceModelDialog, TheWholeModelShowsAndEveryPointCanBePicked) {
    SetModel(Face::DefaultFaceModel());
    frmFaceModel& d = Open();
    EXPECT_LE(d.SHOW_SCALE, float(d.SHOW_SIZE) / 256.0f);
    EXPECT_GT(d.SHOW_SCALE, 1.5f) << "the model is drawn smaller than it needs";
    const std::vector<float> mean = Mean();
    int lowest = 0;
    for (int i = 0; i < 112; ++i) {
        const float x = mean[size_t(i)] * d.SHOW_SCALE, y = mean[size_t(112 + i)] * d.SHOW_SCALE;
        EXPECT_TRUE(x - 4 >= 0 && x + 4 < float(d.pHand->ScaleWidth()) && y - 4 >= 0 && y + 4 < float(d.pHand->ScaleHeight()))
            << "point " << i << " at " << x << "," << y << " of a " << d.pHand->ScaleWidth() << " x " << d.pHand->ScaleHeight() << " canvas";
        if (mean[size_t(112 + i)] > mean[size_t(112 + lowest)]) lowest = i;
    }
    Move(OnDot(lowest));
    EXPECT_EQ(d.EditDotNo, lowest);
}

TEST_F(FaceModelDialog, CancelAfterAPresetALoadAndAResetRestoresTheOpeningModel) {
    const Face::FaceModelData model = Model({{10, 11}}, 1);
    SetModel(model);
    const QImage engine = EngineModel();
    const QString file = WriteFile(QStringLiteral("other.blo"), [] {
        const auto b = Face::FaceModelBytes(Face::FaceModelData{std::vector<uint8_t>(112, 2), {{20, 30}, {30, 40}}});
        return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    }());
    frmFaceModel& d = Open();
    PressThumb(1);
    EXPECT_EQ(Live().Kinds[0], 2) << "the outline preset is live";
    EXPECT_NE(Live().Lines, model.Lines);
    d.LoadFrom(core::FolderItem(file));
    EXPECT_EQ(Live().Lines, (Lines{{20, 30}, {30, 40}}));
    d.cmdReset->click();
    EXPECT_EQ(Face::FM_TotalCL, 110);
    d.cmdCancel->click();
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Live().Kinds, model.Kinds);
    EXPECT_EQ(Live().Lines, model.Lines);
    EXPECT_EQ(EngineModel(), engine);
}

TEST_F(FaceModelDialog, EscapeAndTheCloseBoxCancel) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        SetModel(Model({{1, 2}}));
        Local::ChooseCancel = false;
        frmFaceModel& d = Open();
        PressThumb(0);
        EXPECT_EQ(Face::FM_TotalCL, 110);
        if (closeBox)
            d.close();
        else
            QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(Local::ChooseCancel);
        EXPECT_EQ(Live().Lines, (Lines{{1, 2}}));
    }
}

TEST_F(FaceModelDialog, OkKeepsTheEdits) {
    SetModel(Model({}));
    Local::ChooseCancel = true;
    frmFaceModel& d = Open();
    PressThumb(2);
    d.cmdOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(Local::ChooseCancel);
    EXPECT_EQ(Live().Lines.size(), Face::FaceModelDot.size() ? size_t(Face::FM_TotalCL) : 0u);
    EXPECT_GT(Face::FM_TotalCL, 0) << "the inner-parts preset stays live";
    EXPECT_EQ(Live().Kinds[0], 0);
}

TEST_F(FaceModelDialog, PicksFollowThePointRules) {
    // The pick square: its bounds count as inside, and the lower index wins.
    std::vector<float> shape(224, 0.0f);
    shape[5] = 50;
    shape[112 + 5] = 60;
    shape[9] = 52;
    shape[112 + 9] = 62;
    struct Case {
        float x, y;
        int32_t want;
    } cases[] = {{51, 61, 5}, {50 + 2, 60 - 2, 5}, {50 - 2.5f, 60, -1}, {54, 64, 9}, {54.01f, 64, -1}};
    for (const Case& c : cases) EXPECT_EQ(Face::PickModelDot(shape, c.x, c.y, 2), c.want) << c.x << "," << c.y;

    SetModel(Face::DefaultFaceModel());
    frmFaceModel& d = Open();
    const std::vector<float> mean = Mean();
    // Two mean-shape points whose pick squares overlap: a pointer in both picks the lower one.
    bool found = false;
    for (int i = 0; i < 112 && !found; ++i)
        for (int j = i + 1; j < 112 && !found; ++j)
            for (int fx = int(mean[size_t(i)]) - 2; fx <= int(mean[size_t(i)]) + 2 && !found; ++fx)
                for (int fy = int(mean[size_t(112 + i)]) - 2; fy <= int(mean[size_t(112 + i)]) + 2 && !found; ++fy) {
                    auto in = [&](int k) {
                        return std::fabs(mean[size_t(k)] - float(fx)) <= PickRadius(d) &&
                               std::fabs(mean[size_t(112 + k)] - float(fy)) <= PickRadius(d);
                    };
                    if (!in(i) || !in(j)) continue;
                    found = true;
                    Move(At(fx, fy));
                    EXPECT_EQ(d.EditDotNo, i) << "over " << i << " and " << j;
                }
    EXPECT_TRUE(found) << "no two points of the mean shape overlap";
    // A point on a line: the point wins and no line is picked.
    Move(OnDot(5));
    EXPECT_EQ(d.EditDotNo, 5);
    EXPECT_EQ(d.EditLineNo, -1);
    EXPECT_EQ(d.MouseID, 1);
    // Far from everything: nothing, and the state goes back to 3.
    Move(At(2, 2));
    EXPECT_EQ(d.EditDotNo, -1);
    EXPECT_EQ(d.EditLineNo, -1);
    EXPECT_EQ(d.MouseID, 3);
}

TEST_F(FaceModelDialog, RightClicksTakePointsOutAndJoinTheirNeighbours) {
    const Face::FaceModelData def = Face::DefaultFaceModel();
    struct Case {
        const char* name;
        int point;
        int linesAfter;
        bool joined;  // the two neighbours were joined at the end
    } cases[] = {
        {"two lines", 5, 110 - 2 + 1, true},
        {"one line", 89, 110 - 1, false},
        {"three lines", 57, 110 - 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetModel(def);
        Open();
        Click(OnDot(c.point), Qt::RightButton);
        EXPECT_EQ(Live().Kinds[size_t(c.point)], 0);
        EXPECT_EQ(Face::FM_TotalCL, c.linesAfter);
        for (const auto& [a, b] : Live().Lines) EXPECT_TRUE(a != c.point && b != c.point);
        if (c.joined) {
            EXPECT_EQ(Live().Lines.back(), (std::pair<int16_t, int16_t>{4, 6}));
        }
        EXPECT_EQ(EngineModel(), (SetModel(Live()), EngineModel()));
        // A second right click, without a move, finds nothing under the pointer and changes nothing.
        const auto before = Live();
        Press(OnDot(c.point), Qt::RightButton);
        EXPECT_EQ(Live().Kinds, before.Kinds);
        // After a move it takes the point back in, without lines.
        Click(OnDot(c.point), Qt::RightButton);
        EXPECT_EQ(Live().Kinds[size_t(c.point)], 1);
        EXPECT_EQ(Live().Lines, before.Lines);
    }
    // (a, d) and (d, b) only: the model ends with exactly the line (a, b).
    SetModel(Model({{20, 5}, {5, 40}}));
    Open();
    Click(OnDot(5), Qt::RightButton);
    EXPECT_EQ(Live().Lines, (Lines{{20, 40}}));
    EXPECT_EQ(int(Face::FM_CLBuf[0].Selected), 0);
    // A kind-2 point leaves the model too.
    SetModel(def);
    Open();
    Click(OnDot(71), Qt::RightButton);
    EXPECT_EQ(Live().Kinds[71], 0);
    // The chin shows whole, clear of the canvas's edge: a right click takes it out like any point.
    Move(OnDot(9));
    EXPECT_EQ(mDialog->EditDotNo, 9);
    Click(OnDot(9), Qt::RightButton);
    EXPECT_EQ(Live().Kinds[9], 0);
}

TEST_F(FaceModelDialog, CtrlClickSwitchesTheKind) {
    Face::FaceModelData model = Model({}, 1);
    model.Kinds[30] = 0;
    model.Kinds[31] = 2;
    SetModel(model);
    Open();
    Click(OnDot(30), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Live().Kinds[30], 2) << "a point outside the model becomes kind 2";
    Click(OnDot(31), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Live().Kinds[31], 1);
    Click(OnDot(32), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Live().Kinds[32], 2);
    EXPECT_FALSE(mDialog->AddLineStart);
}

TEST_F(FaceModelDialog, TwoClicksDrawALineOnce) {
    Face::FaceModelData model = Model({{9, 5}}, 1);
    model.Kinds[60] = model.Kinds[70] = 0;
    SetModel(model);
    frmFaceModel& d = Open();
    // An existing reverse line is not added again; drawing goes on from the first point.
    Click(OnDot(5));
    EXPECT_TRUE(d.AddLineStart);
    Click(OnDot(9));
    EXPECT_EQ(Live().Lines, (Lines{{9, 5}}));
    EXPECT_TRUE(d.AddLineStart);
    EXPECT_EQ(d.DownDotNo, 5);
    // A press on the start point itself adds nothing.
    Click(OnDot(5));
    EXPECT_EQ(Live().Lines, (Lines{{9, 5}}));
    // Moves over empty canvas leave the drawing on; the next point finishes it and takes the point in.
    Move(At(2, 2));
    EXPECT_EQ(d.MouseID, 3);
    Press(At(2, 2));
    EXPECT_TRUE(d.AddLineStart);
    Click(OnDot(60));
    EXPECT_EQ(Live().Lines, (Lines{{9, 5}, {5, 60}}));
    EXPECT_EQ(Live().Kinds[60], 1);
    EXPECT_FALSE(d.AddLineStart);
    // A line between two points outside the model takes both in.
    Click(OnDot(70));
    EXPECT_TRUE(d.AddLineStart);
    Face::FaceModelDot[71] = 0;
    Face::SendFaceModel();
    Click(OnDot(71));
    EXPECT_EQ(Live().Lines.back(), (std::pair<int16_t, int16_t>{70, 71}));
    EXPECT_EQ(Live().Kinds[70], 1);
    EXPECT_EQ(Live().Kinds[71], 1);
    EXPECT_EQ(EngineModel(), (SetModel(Live()), EngineModel()));
}

TEST_F(FaceModelDialog, TheRubberBandFollowsMovesThatBeginOverAPoint) {
    SetModel(Face::DefaultFaceModel());
    frmFaceModel& d = Open();
    Click(OnDot(19));
    ASSERT_TRUE(d.AddLineStart);
    Move(OnDot(41));
    CompareWithKept(d.pHand->grab().toImage(), QStringLiteral("FaceModelBand"));
    // Leaving the point redraws the model and the band once more; later moves over empty canvas
    // redraw nothing.
    Move(At(120, 20));
    EXPECT_EQ(d.MouseID, 3);
    const QImage left = d.pHand->grab().toImage();
    EXPECT_NE(left, QImage());
    Move(At(200, 30));
    EXPECT_EQ(d.pHand->grab().toImage(), left);
    // Reset keeps the drawing on with its start point.
    d.cmdReset->click();
    EXPECT_TRUE(d.AddLineStart);
    EXPECT_EQ(d.DownDotNo, 19);
}

// An integer face point within the engine's line tolerance of line (a, b) and on no point's square.
bool OnLine(const std::vector<float>& mean, float r, int a, int b, int& fx, int& fy) {
    const float ax = mean[size_t(a)], ay = mean[size_t(112 + a)], bx = mean[size_t(b)], by = mean[size_t(112 + b)];
    for (float t = 0.3f; t <= 0.7f; t += 0.02f) {
        const float x = ax + t * (bx - ax), y = ay + t * (by - ay);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int cx = int(x) + dx, cy = int(y) + dy;
                const float lx = bx - ax, ly = by - ay;
                const float dist = std::fabs((float(cx) - ax) * ly - (float(cy) - ay) * lx) / std::hypot(lx, ly);
                if (dist < 0.5f && Face::PickModelDot(mean, float(cx), float(cy), r) < 0) {
                    fx = cx;
                    fy = cy;
                    return true;
                }
            }
    }
    return false;
}

TEST_F(FaceModelDialog, ARightClickOnALineDeletesItAndRenumbersTheRest) {
    const Lines lines{{0, 16}, {19, 40}, {41, 56}, {57, 76}, {93, 101}};
    SetModel(Model(lines));
    frmFaceModel& d = Open();
    int fx = 0, fy = 0;
    ASSERT_TRUE(OnLine(Mean(), PickRadius(d), 41, 56, fx, fy));
    Move(At(fx, fy));
    ASSERT_EQ(d.EditLineNo, 2) << "line 3 of 5";
    EXPECT_EQ(d.EditDotNo, -1);
    Press(At(fx, fy), Qt::RightButton);
    EXPECT_EQ(Live().Lines, (Lines{{0, 16}, {19, 40}, {57, 76}, {93, 101}}));
    EXPECT_EQ(d.EditLineNo, -1);
    Move(At(fx, fy));
    EXPECT_EQ(d.EditLineNo, -1) << "the engine has the line no more";
    int gx = 0, gy = 0;
    ASSERT_TRUE(OnLine(Mean(), PickRadius(d), 57, 76, gx, gy));
    Move(At(gx, gy));
    EXPECT_EQ(d.EditLineNo, 2) << "line 4 is now line 3";
}

TEST_F(FaceModelDialog, AMissingOrDamagedPresetShowsAnEmptyThumbnail) {
    frmFaceModel::PresetSource = [](int index) {
        if (index == 1) return QByteArray();
        if (index == 2) return QByteArray(200, '\x07');
        return FaceModel1();
    };
    SetModel(Model({{1, 2}}));
    frmFaceModel& d = Open();
    QImage white(98, 98, QImage::Format_ARGB32);
    white.fill(Qt::white);
    auto inside = [&](int i) { return d.pLib[size_t(i)]->grab().toImage().copy(1, 1, 98, 98).convertToFormat(QImage::Format_ARGB32); };
    EXPECT_NE(inside(0), white);
    EXPECT_EQ(inside(1), white);
    EXPECT_EQ(inside(2), white);
    EXPECT_EQ(Live().Lines, (Lines{{1, 2}}));
    PressThumb(2);
    EXPECT_EQ(Live().Lines, (Lines{{1, 2}}));
    PressThumb(0);
    EXPECT_EQ(Face::FM_TotalCL, 110);
    frmFaceModel::PresetSource = nullptr;
}

TEST_F(FaceModelDialog, LoadShowsTheErrorOfAHostileFileAndSaveRemembersItsFile) {
    SetModel(Model({{1, 2}}));
    frmFaceModel& d = Open();
    const QString bad = WriteFile(QStringLiteral("bad.blo"), QByteArray(100, '\0'));
    QString text;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    d.LoadFrom(core::FolderItem(bad));
    EXPECT_TRUE(text.contains(bad)) << text.toStdString();
    EXPECT_EQ(Live().Lines, (Lines{{1, 2}}));
    const core::FolderItem file(mSandbox.Documents().Child(QStringLiteral("mine.blo")).NativePath());
    d.SaveTo(file);
    EXPECT_EQ(d.EditListFile.NativePath(), file.NativePath());
    EXPECT_EQ(QFileInfo(file.NativePath()).size(), 134);
    text.clear();
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    d.SaveTo(core::FolderItem(QStringLiteral("/nonexistent-folder/x.blo")));
    EXPECT_TRUE(text.contains(QStringLiteral("/nonexistent-folder/x.blo"))) << text.toStdString();
    EXPECT_EQ(d.EditListFile.NativePath(), file.NativePath()) << "a failed save keeps the last file";
}

TEST_F(FaceModelDialog, TheFileButtonsSaveAndLoadThroughTheirDialogs) {
    SetModel(Model({{1, 2}, {3, 4}}));
    frmFaceModel& d = Open();
    const QString path = mSandbox.Documents().Child(QStringLiteral("buttons.blo")).NativePath();
    // The first Save suggests "FaceModel.blo"; the dialog filters by the face-model type.
    QString suggested, filter;
    WhenShown<QFileDialog>([&](QFileDialog* f) {
        suggested = f->selectedFiles().value(0);
        filter = f->nameFilters().join(QStringLiteral(";;"));
        f->selectFile(path);
        QMetaObject::invokeMethod(f, "accept");
    });
    d.cmdFile[1]->click();
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("/FaceModel.blo"))) << suggested.toStdString();
    EXPECT_TRUE(filter.contains(QStringLiteral("*.blo"))) << filter.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 138);
    // Load brings it back after a Reset, and leaves the next Save's suggestion alone.
    d.cmdReset->click();
    WhenShown<QFileDialog>([&](QFileDialog* f) {
        f->selectFile(path);
        QMetaObject::invokeMethod(f, "accept");
    });
    d.cmdFile[0]->click();
    EXPECT_EQ(Live().Lines, (Lines{{1, 2}, {3, 4}}));
    WhenShown<QFileDialog>([&](QFileDialog* f) {
        suggested = f->selectedFiles().value(0);
        f->reject();
    });
    d.cmdFile[1]->click();
    EXPECT_EQ(suggested, path) << "the next Save suggests the file saved last";
}

TEST_F(FaceModelDialog, APressedPresetIsFramedInTheHighlightColourUntilReleased) {
    SetModel(Model({}));
    frmFaceModel& d = Open();
    CanvasAR* c = d.pLib[1];
    const QPointF p(40, 40);
    QMouseEvent press(QEvent::MouseButtonPress, p, c->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &press);
    const QColor highlight = d.palette().color(QPalette::Highlight);
    QImage shot = c->grab().toImage();
    // The frame's two pixels sit just inside the border, at drawable (1, 1) and (2, 2).
    EXPECT_EQ(QColor(shot.pixel(2, 2)), highlight);
    EXPECT_EQ(QColor(shot.pixel(3, 50)), highlight);
    EXPECT_TRUE(Live().Lines.empty()) << "the preset is taken at the release";
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 300), c->mapToGlobal(QPointF(300, 300)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c, &release);
    shot = c->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 2)), QColor(Qt::white));
    EXPECT_EQ(Live().Lines.size(), 36u) << "released outside the thumbnail, the preset still applies";
}

TEST_F(FaceModelDialog, LooksAsKept) {
    SetModel(Face::DefaultFaceModel());
    frmFaceModel& d = Open();
    CompareWithKept(d.grab().toImage(), QStringLiteral("FaceModelDialog"));
    for (int i = 0; i < 3; ++i) CompareWithKept(d.pLib[size_t(i)]->grab().toImage(), QStringLiteral("FaceModelPreset%1").arg(i + 1));
    // A hovered point is drawn in the marked style.
    Move(OnDot(50));
    CompareWithKept(d.pHand->grab().toImage(), QStringLiteral("FaceModelHover50"));
}

}  // namespace
}  // namespace facemodeltest
