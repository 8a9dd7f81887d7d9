// The face extractor as a user meets it on the real engine off screen, with generated face pictures:
// the opening, replayed drags on the template with the preview following every step, the window's
// picture after a drag, the strip, the face choice, Apply One and Apply All read back from the key
// frames (the faces brought onto the template, a faceless source left alone), the face locator
// finding a source again under its new crop, Cancel during Apply All, closing by Cancel or the
// close box back on the sequence current at opening, and the Add-Ins command.
#include "tests/editor/face/FaceLocatorFixture.h"

#include "editor/app/EditorWiring.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceExtract.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/support/ReadableWalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <ostream>
#include <string>
#include <tuple>

namespace facetest {
namespace {

std::tuple<int, int, int, int> Tuple(const Local::RECTWH& r) { return {r.x, r.y, r.w, r.h}; }

// A key frame's crop zone as left, top, width, height.
std::tuple<int, int, int, int> CropOf(const clsFrame& f) {
    return {int(f.FramePosX()), int(f.FramePosY()), f.FrameWidth(), f.FrameHeight()};
}

class FaceExtractor : public FaceLocatorFixture {
protected:
    void SetUp() override {
        FaceLocatorFixture::SetUp();
        // Where the movie's size follows its pictures, an apply asks first; unless a test answers
        // itself, the size follows the pictures, as it did before the question.
        QObject::connect(&mSizeQuestion, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible() && SizeQuestionLeftToUs(*box))
                    if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
        });
        mSizeQuestion.start(10);
    }
    // The movie-size question, while this fixture answers it.
    bool SizeQuestionLeftToUs(const QMessageBox& box) const {
        return mFollowPictures && box.text().contains(QStringLiteral("Movie > Size"));
    }
    // The locator fixture's, but the size question stays the fixture's own (the two watchers would
    // otherwise race for it).
    QStringList AnswerMessages(QMessageBox::StandardButton answer, const std::function<void()>& run) {
        return FaceLocatorFixture::AnswerMessages(answer, run, [this](const QMessageBox& box) { return SizeQuestionLeftToUs(box); });
    }
    void TearDown() override {
        mSizeQuestion.stop();
        mExtractor.reset();
        FaceLocatorFixture::TearDown();
    }

    frmFaceExtractor& OpenExtractor() {
        mExtractor = std::make_unique<frmFaceExtractor>(mMain.get());
        mExtractor->show();
        QApplication::processEvents();
        return *mExtractor;
    }

    void Send(QWidget* w, QEvent::Type type, QPoint canvas, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF local(canvas.x() + 2, canvas.y() + 2);
        QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    // Hover, press, drag in steps (calling `step` after each) and release on the template.
    template <typename F>
    void DragTemplate(QPoint from, QPoint to, int steps, F&& step, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* p = mExtractor->pHand;
        Send(p, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(p, QEvent::MouseButtonPress, from, button, button);
        for (int i = 1; i <= steps; ++i) {
            Send(p, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button);
            step(i);
        }
        Send(p, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void DragTemplate(QPoint from, QPoint to, int steps = 4, Qt::MouseButton button = Qt::LeftButton) {
        DragTemplate(from, to, steps, [](int) {}, button);
    }
    void ClickStrip(int x) {
        Send(mExtractor->pClip, QEvent::MouseButtonPress, QPoint(x, 30), Qt::LeftButton, Qt::LeftButton);
        Send(mExtractor->pClip, QEvent::MouseButtonRelease, QPoint(x, 30), Qt::LeftButton, Qt::NoButton);
    }
    QImage Preview() const { return *mExtractor->pResult->Buffer(); }
    QPoint Handle(int i) const {
        const Local::POINTAPI p = mExtractor->Box.BlockPickPoint[size_t(i)];
        return QPoint(p.x, p.y);
    }
    // Answers every message box that shows while `run` runs, keeping its text.
    template <typename F> QString AnsweringMessages(F&& run) {
        QString message;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible() && !SizeQuestionLeftToUs(*box)) {
                    message += box->text();
                    box->accept();
                }
        });
        watcher.start(20);
        run();
        watcher.stop();
        return message;
    }
    // Answers every message box that shows while `run` runs with the button `answer`, keeping its text.
    template <typename F> QString Answering(QMessageBox::StandardButton answer, F&& run) {
        QString message;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible() && !SizeQuestionLeftToUs(*box)) {
                    message += box->text();
                    if (QAbstractButton* b = box->button(answer)) b->click();
                    else box->accept();
                }
        });
        watcher.start(20);
        run();
        watcher.stop();
        return message;
    }
    // The face the detector finds in key frame (seq, frame) now, in movie pixels.
    std::tuple<double, double, double> FaceInMovie(int seq, int frame) {
        const clsFrame& f = KeyFrame(seq, frame);
        int32_t x = 0, y = 0, w = 0, h = 0;
        Declares::libFDDetect(f.KFClass(), x, y, w, h);
        const double k = double(f.FrameWidth()) / double(Local::MORPH->Width());
        return {x / k, y / k, w / k};
    }
    clsFrame& KeyFrame(int seq, int frame) { return *Local::MORPH->Seq[size_t(seq)]->SF[size_t(frame)]; }
    // The key frame as the editor has it now: the edit frame for the current sequence.
    clsFrame& Now(int seq, int frame) {
        if (Local::NOWSEQ && Local::NOWSEQ->Index() == seq) return *Local::EF[size_t(frame)];
        return KeyFrame(seq, frame);
    }

    std::unique_ptr<frmFaceExtractor> mExtractor;
    QTimer mSizeQuestion;
    bool mFollowPictures = true;
};

TEST_F(FaceExtractor, OpensOnACentredTemplateAndPreviewsTheFirstSourceCropped) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceExtractor& w = OpenExtractor();
    const int W = Local::MORPH->Width(), H = Local::MORPH->Height();
    ASSERT_GT(W, 0);
    EXPECT_EQ(Tuple(w.FaceExtractRect), Tuple(Face::ExtractTemplate(W, H)));
    EXPECT_EQ(Tuple(w.Box.HandZone), Tuple(Face::ExtractHandZone(W, H, 258, 258)));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Face Extractor"));
    EXPECT_EQ(w.lblMode[0]->text(), QStringLiteral("Result"));
    EXPECT_EQ(w.lblMode[1]->text(), QStringLiteral("Template"));
    EXPECT_EQ(w.cmdApply[0]->text(), QStringLiteral("Apply to This"));
    EXPECT_EQ(w.cmdApply[1]->text(), QStringLiteral("Apply to All"));
    EXPECT_TRUE(w.cmdApply[1]->isDefault());
    ASSERT_EQ(w.Strip.SourceTotal, 2);
    EXPECT_EQ(w.Strip.SelectSource, 1);
    const Face::FACEBASE& e = Face::Entry(w.FDNo);
    ASSERT_TRUE(e.Detected);
    ASSERT_GE(e.FaceZone.w, 1);
    // The stored crop is the face box scaled onto the template, held on the picture.
    const Face::ExtractCrop crop = Face::ExtractCropByEyes(e, Face::MeanShape, w.FaceExtractRect, W, H);
    EXPECT_EQ(Tuple(w.ExtractZone[1]), Tuple(Face::ExtractZoneOf(crop, e.SourceSize, true)));
    // The preview shows the picture inside the border, centred on the canvas's back colour.
    const QImage p = Preview();
    const Local::RECTWH place = Face::ExtractPreviewPlace(crop, 256, 256, 1, 1);
    EXPECT_NE(p.pixel(place.x + place.w / 2, place.y + place.h / 2), p.pixel(1, 1));
    // The second source has not been visited: no detection yet.
    EXPECT_FALSE(Face::Entry(w.Strip.SourceData[2].FDNo).Detected);
    w.reject();
    EXPECT_TRUE(w.Closed());
    EXPECT_TRUE(Local::ChooseCancel);
}

TEST_F(FaceExtractor, ReopeningStartsOnTheFirstSourceNotYetDetected) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("F1"), QStringLiteral("")}});
    OpenExtractor().reject();
    frmFaceExtractor& second = OpenExtractor();
    EXPECT_EQ(second.Strip.SelectSource, 2);
    second.cmdPos[1]->click();
    second.reject();
    EXPECT_EQ(OpenExtractor().Strip.SelectSource, 1) << "every source was detected";
}

TEST_F(FaceExtractor, TemplateDragsFollowTheRulesAndEveryStepRecomputesThePreview) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceExtractor& w = OpenExtractor();
    const Local::RECTWH zone = w.Box.HandZone;
    // The bottom-right handle pulled up and left: the box stays square and shrinks.
    QImage before = Preview();
    Local::RECTWH rect = w.FaceExtractRect;
    int changed = 0;
    DragTemplate(Handle(4), Handle(4) - QPoint(60, 40), 4, [&](int) {
        const Face::ExtractCrop crop = Face::ExtractCropByEyes(Face::Entry(w.FDNo), Face::MeanShape, w.FaceExtractRect, Local::MORPH->Width(),
                                                            Local::MORPH->Height());
        EXPECT_EQ(Tuple(w.ExtractZone[1]), Tuple(Face::ExtractZoneOf(crop, Face::Entry(w.FDNo).SourceSize, true)));
        EXPECT_NE(Tuple(w.FaceExtractRect), Tuple(rect));
        rect = w.FaceExtractRect;
        const QImage now = Preview();
        if (now != before) ++changed;
        before = now;
    });
    EXPECT_EQ(changed, 4);
    EXPECT_EQ(w.Box.EditZone.w, w.Box.EditZone.h);
    // The release snaps the box to whole movie pixels.
    const float s = Face::FacePickBox::Scale(zone.w, Local::MORPH->Width());
    EXPECT_EQ(Tuple(w.Box.EditZone), Tuple(w.Box.ToCanvas(w.FaceExtractRect, s)));
    // A move far past the frame stops at its edge.
    const Local::RECTWH box = w.Box.EditZone;
    const QPoint inside(box.x + box.w / 2, box.y + box.h / 2);
    DragTemplate(inside, inside + QPoint(-400, -400));
    EXPECT_EQ(w.Box.EditZone.x, zone.x);
    EXPECT_EQ(w.Box.EditZone.y, zone.y);
    EXPECT_EQ(w.FaceExtractRect.x, 0);
    EXPECT_EQ(w.FaceExtractRect.y, 0);
    // A right-button gesture does nothing, whatever mode the last hover set.
    const Local::RECTWH kept = w.FaceExtractRect;
    const QImage shown = Preview();
    DragTemplate(inside, inside + QPoint(50, 50), 4, Qt::RightButton);
    EXPECT_EQ(Tuple(w.FaceExtractRect), Tuple(kept));
    EXPECT_EQ(Preview(), shown);
}

TEST_F(FaceExtractor, TheWindowAfterATemplateDrag) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    OpenExtractor();
    DragTemplate(Handle(0), Handle(0) + QPoint(30, 30));
    QApplication::processEvents();
    CompareWithKept(mExtractor->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                    QStringLiteral("FaceExtractorAfterDrag"));
}

// Apply All after a template drag: every key frame, rendered at the movie's size, is the kept
// picture to the pixel (the preview may be drawn from a reduced copy; the crops never are).
TEST_F(FaceExtractor, TheFacesAppliedAfterADragAreTheKeptPictures) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("F2"), QStringLiteral("F6")}});
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 4);
    DragTemplate(Handle(4), Handle(4) - QPoint(50, 40), 6);
    AnsweringMessages([&] { w.cmdApply[1]->click(); });
    ASSERT_TRUE(w.Closed());
    const int W = Local::MORPH->Width(), H = Local::MORPH->Height();
    QImage all(2 * W, 2 * H, QImage::Format_ARGB32);
    QPainter g(&all);
    for (int seq = 0; seq < 2; ++seq)
        for (int frame = 0; frame < 2; ++frame) {
            Declares::EnginePicture render(W, H);
            render.Image().fill(Qt::black);
            Declares::libImageSetViewHeight(H);
            Local::MORPH->SeqShowFrame(render, 0, 0, W, H, seq, frame);
            g.drawImage(frame * W, seq * H, render.Image());
        }
    g.end();
    CompareWithKept(all, QStringLiteral("FaceExtractorApplied"), 0);
}

TEST_F(FaceExtractor, TheStripSelectsScrollsAndStopsAtItsEnds) {
    Movie({{QStringLiteral("F0"), QStringLiteral("F1")}, {QStringLiteral("F2"), QStringLiteral("F3")},
           {QStringLiteral("F4"), QStringLiteral("F5")}, {QStringLiteral("F6"), QStringLiteral("F7")},
           {QStringLiteral("F8"), QStringLiteral("F9")}});
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 10);
    ASSERT_TRUE(w.scrP->isEnabled());
    w.cmdPos[0]->click();
    EXPECT_EQ(w.Strip.SelectSource, 1) << "no wrap-around";
    for (int i = 0; i < 7; ++i) w.cmdPos[1]->click();
    // Cell 8 reaches past the strip's right edge: its left edge goes to the middle.
    EXPECT_EQ(w.Strip.SelectSource, 8);
    const int W = w.pClip->ScaleWidth();
    EXPECT_EQ(w.scrP->value(), std::min(int(std::trunc(72.0 * 7 - W / 2.0)), w.scrP->maximum()));
    for (int i = 0; i < 5; ++i) w.cmdPos[1]->click();
    EXPECT_EQ(w.Strip.SelectSource, 10);
    // A press past the last cell does nothing; scrolling keeps the selection.
    const int v = w.scrP->value();
    ClickStrip(72 * 10 - v + 5);
    EXPECT_EQ(w.Strip.SelectSource, 10);
    w.scrP->setValue(0);
    EXPECT_EQ(w.Strip.SelectSource, 10);
    ClickStrip(72 + 10);
    EXPECT_EQ(w.Strip.SelectSource, 2);
}

TEST_F(FaceExtractor, TheFaceChoiceStoresAConfirmedBoxAndKeepsItOnCancel) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceExtractor& w = OpenExtractor();
    const Local::RECTWH was = Face::Entry(w.FDNo).FaceZone;
    const Local::RECTWH zone = w.ExtractZone[1];
    auto answer = [](bool ok, Local::RECTWH* chosen) {
        QTimer::singleShot(0, [ok, chosen] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<frmFaceSelector*>(top); s && s->isVisible()) {
                    if (chosen) Face::ChooseFaceZone.Zone = *chosen;
                    (ok ? s->cmdOK : s->cmdCancel)->click();
                }
        });
    };
    answer(false, nullptr);
    w.cmdEdit->click();
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_EQ(Tuple(Face::Entry(w.FDNo).FaceZone), Tuple(was));
    EXPECT_EQ(Tuple(w.ExtractZone[1]), Tuple(zone));
    // A double click on the preview opens the selector too; OK stores the box in key-frame pixels.
    const Face::FACEBASE& e = Face::Entry(w.FDNo);
    Local::RECTWH chosen = Face::Rect(e.FrameZone.x + 50, e.FrameZone.y + 60, 120, 120);
    answer(true, &chosen);
    const QPointF at(120, 120);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w.pResult->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(w.pResult, &dbl);
    EXPECT_EQ(Tuple(Face::Entry(w.FDNo).FaceZone), std::make_tuple(50, 60, 120, 120));
    EXPECT_NE(Tuple(w.ExtractZone[1]), Tuple(zone));
}

TEST_F(FaceExtractor, ApplyOneCropsEveryKeyFrameOfTheSourceAndMovesTheDotsWithThePicture) {
    // A -> B, B -> F1 with B in the same crop: the strip holds A, B, F1 and B shows in two key frames.
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("B"), QStringLiteral("F1")}});
    ASSERT_TRUE(KeyFrame(0, 1).DotAdd(150, 140, Local::Paired));
    ASSERT_TRUE(KeyFrame(1, 0).DotAdd(150, 140, Local::Paired));
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 3);
    EXPECT_EQ(w.Strip.EFIndex, (std::vector<int32_t>{1, 2, 2, 3}));
    const auto first = CropOf(KeyFrame(0, 0)), last = CropOf(KeyFrame(1, 1));
    const auto oldCrop = CropOf(KeyFrame(0, 1));
    w.cmdPos[1]->click();
    ASSERT_EQ(w.Strip.SelectSource, 2);
    const Local::RECTWH z = w.ExtractZone[2];
    ASSERT_TRUE(Face::UsableZone(z));
    const Face::FACEBASE before = Face::Entry(w.FDNo);
    w.cmdApply[0]->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(CropOf(KeyFrame(0, 1)), Tuple(z));
    EXPECT_EQ(CropOf(KeyFrame(1, 0)), Tuple(z));
    EXPECT_EQ(CropOf(KeyFrame(0, 0)), first);
    EXPECT_EQ(CropOf(KeyFrame(1, 1)), last);
    const float dx = float(std::get<0>(oldCrop) - z.x), dy = float(std::get<1>(oldCrop) - z.y);
    EXPECT_FLOAT_EQ(KeyFrame(0, 1).PT[0].x, 150 + dx);
    EXPECT_FLOAT_EQ(KeyFrame(0, 1).PT[0].y, 140 + dy);
    EXPECT_FLOAT_EQ(KeyFrame(1, 0).PT[0].x, 150 + dx);
    // The cache entry follows the crop: the face keeps its place on the picture.
    const Face::FACEBASE& after = Face::Entry(w.FDNo);
    EXPECT_EQ(Tuple(after.FrameZone), Tuple(z));
    EXPECT_EQ(after.FaceZone.x + after.FrameZone.x, before.FaceZone.x + before.FrameZone.x);
    EXPECT_EQ(after.FaceZone.y + after.FrameZone.y, before.FaceZone.y + before.FrameZone.y);
    // The opening's sequence is current again, the project changed, and the apply is one undo step.
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_TRUE(Local::EDIT->EditChange);
    EXPECT_TRUE(Local::EDIT->Undo.UndoEnabled());
    const int32_t entry = w.FDNo;
    w.reject();
    // Both face windows find the source again under its new crop, detected.
    frmFaceExtractor& again = OpenExtractor();
    EXPECT_EQ(again.Strip.SourceData[2].FDNo, entry);
    EXPECT_EQ(again.Strip.SelectSource, 3);
    again.reject();
    // Saved after the apply: its undo marks the project changed, its redo comes back to the save.
    ASSERT_TRUE(Local::EDIT->ProjectSave(mSandbox.Documents().Child(QStringLiteral("extracted.blp")), false));
    ASSERT_FALSE(Local::EDIT->EditChange);
    // Undo puts both key frames of the source back, in both sequences, pictures and dots; Redo
    // crops them again; the current sequence stays the one the user is on.
    Local::EDIT->Undo.DoUndo();
    EXPECT_TRUE(Local::EDIT->EditChange) << "the undo of the saved apply";
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    for (auto [seq, frame] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const clsFrame& f = Now(seq, frame);
        EXPECT_EQ(CropOf(f), oldCrop) << seq;
        EXPECT_FLOAT_EQ(f.PT[0].x, 150) << seq;
        EXPECT_FLOAT_EQ(f.PT[0].y, 140) << seq;
    }
    EXPECT_EQ(CropOf(Now(0, 0)), first);
    EXPECT_FALSE(Local::EDIT->Undo.UndoEnabled());
    ASSERT_TRUE(Local::EDIT->Undo.RedoEnabled());
    Local::EDIT->Undo.DoRedo();
    EXPECT_FALSE(Local::EDIT->EditChange) << "the redo back to the saved apply";
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_EQ(CropOf(Now(0, 1)), Tuple(z));
    EXPECT_EQ(CropOf(Now(1, 0)), Tuple(z));
    EXPECT_FLOAT_EQ(Now(1, 0).PT[0].x, 150 + dx);
}

TEST_F(FaceExtractor, CancelAfterApplyOneKeepsTheCropAndUndoTakesItBack) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    ASSERT_TRUE(Local::EF[0]->DotAdd(150, 140, Local::Paired));
    // Saved before the apply: the undo of the apply comes back to the save, its redo leaves it.
    ASSERT_TRUE(Local::EDIT->ProjectSave(mSandbox.Documents().Child(QStringLiteral("before.blp")), false));
    frmFaceExtractor& w = OpenExtractor();
    const auto before = CropOf(KeyFrame(0, 0)), other = CropOf(KeyFrame(0, 1));
    ASSERT_EQ(w.Strip.SelectSource, 1);
    w.cmdApply[0]->click();
    const auto applied = CropOf(Now(0, 0));
    ASSERT_NE(applied, before);
    w.cmdCancel->click();
    // What was applied stays applied when the window is cancelled.
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(CropOf(Now(0, 0)), applied);
    EXPECT_TRUE(Local::EDIT->EditChange);
    ASSERT_TRUE(Local::EDIT->Undo.UndoEnabled());
    Local::EDIT->Undo.DoUndo();
    EXPECT_FALSE(Local::EDIT->EditChange) << "the undo back to the save";
    EXPECT_EQ(CropOf(Now(0, 0)), before);
    EXPECT_EQ(CropOf(Now(0, 1)), other);
    EXPECT_FLOAT_EQ(Now(0, 0).PT[0].x, 150);
    EXPECT_FLOAT_EQ(Now(0, 0).PT[0].y, 140);
    Local::EDIT->Undo.DoRedo();
    EXPECT_TRUE(Local::EDIT->EditChange) << "the redo of the apply";
    EXPECT_EQ(CropOf(Now(0, 0)), applied);
}

TEST_F(FaceExtractor, ApplyToAllPutsTheEyesOfPhotosOfEverySizeOnTheTemplatesEyeMarks) {
    // Four faces of the evaluation list at four picture sizes: 600 x 600, 420 x 420, 450 x 600, 675 x 900.
    const std::pair<const char*, int> wanted[4] = {{"006_03", 600}, {"010_03", 420}, {"008f", 600}, {"019f", 900}};
    const QString folder = mSandbox.Documents().NativePath();
    Photo photos[4];
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(PhotoOf(QString::fromLatin1(wanted[i].first), wanted[i].second, folder, photos[i])) << wanted[i].first;
    Local::MORPH->SizeMode = 9;  // 640 x 480
    Movie({{photos[0].path, photos[1].path}, {photos[2].path, photos[3].path}});
    // Dots that the apply carries with the pictures and the undo brings back.
    for (int f = 0; f < 2; ++f) ASSERT_TRUE(Local::EF[size_t(f)]->DotAdd(100, 120, Local::Paired));
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 4);
    ASSERT_EQ(w.LastMovieWidth, 640);
    std::tuple<int, int, int, int> before[4];
    for (int i = 0; i < 4; ++i) before[i] = CropOf(KeyFrame(i / 2, i % 2));
    const Local::RECTWH tmpl = w.FaceExtractRect;
    const QString message = AnsweringMessages([&] { w.cmdApply[1]->click(); });
    EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    ASSERT_TRUE(w.Closed());
    // Every face stands at the template's place and scale: each pupil, carried through its key
    // frame's crop into the movie frame, lies within 2 % of the movie's width of its eye mark.
    const double g = tmpl.w / 256.0;
    const QPointF marks[2] = {{tmpl.x + Face::MeanShape[29] * g, tmpl.y + Face::MeanShape[29 + Face::kPoints] * g},
                              {tmpl.x + Face::MeanShape[40] * g, tmpl.y + Face::MeanShape[40 + Face::kPoints] * g}};
    std::set<int> widths;
    for (int i = 0; i < 4; ++i) {
        const clsFrame& f = Now(i / 2, i % 2);
        widths.insert(f.FrameWidth());
        const double k = double(f.FrameWidth()) / 640.0;
        EXPECT_NEAR(double(f.FrameWidth()) / f.FrameHeight(), 640.0 / 480.0, 0.02) << wanted[i].first;
        for (int e = 0; e < 2; ++e) {
            const QPointF eye((photos[i].pupils[e].x() - f.FramePosX()) / k, (photos[i].pupils[e].y() - f.FramePosY()) / k);
            EXPECT_NEAR(eye.x(), marks[e].x(), 0.02 * 640) << wanted[i].first << " pupil " << e;
            EXPECT_NEAR(eye.y(), marks[e].y(), 0.02 * 640) << wanted[i].first << " pupil " << e;
        }
    }
    EXPECT_EQ(widths.size(), 4u) << "each picture size takes a crop of its own size";
    // Undo brings back the pictures and the dots as they were before the apply, in both sequences.
    ASSERT_TRUE(Local::EDIT->Undo.UndoEnabled());
    Local::EDIT->Undo.DoUndo();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CropOf(Now(i / 2, i % 2)), before[i]) << wanted[i].first;
    for (int f = 0; f < 2; ++f) {
        EXPECT_FLOAT_EQ(Now(0, f).PT[0].x, 100);
        EXPECT_FLOAT_EQ(Now(0, f).PT[0].y, 120);
    }
}

TEST_F(FaceExtractor, TheCatAndALandscapeShowThatTheirBoxIsAGuess) {
    const QString cat = QStringLiteral(BV_SAMPLES_DIR "/Cat.jpg"), meadow = QStringLiteral(BV_SAMPLES_DIR "/Meadow.jpg");
    if (!QFileInfo::exists(cat) || !QFileInfo::exists(meadow)) GTEST_SKIP() << "no samples in " << BV_SAMPLES_DIR;
    Movie({{cat, meadow}, {QStringLiteral("A"), QStringLiteral("B")}});
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 4);
    // The extractor: the cat and the meadow say that no face was found, naming the picture, and
    // point to the Choose a Face button; a drawn face says nothing.
    const struct {
        int source;
        const char* name;
    } guesses[] = {{1, "Cat.jpg"}, {2, "Meadow.jpg"}};
    for (const auto& g : guesses) {
        while (w.Strip.SelectSource != g.source) w.cmdPos[g.source > w.Strip.SelectSource ? 1 : 0]->click();
        const Face::FACEBASE& e = Face::Entry(w.FDNo);
        EXPECT_TRUE(e.Guessed || e.FaceZone.w < 1) << g.name;
        EXPECT_TRUE(w.lblFaceNote->isVisible()) << g.name;
        const QString note = w.lblFaceNote->text();
        EXPECT_TRUE(note.contains(QLatin1String(g.name)) && note.contains(QStringLiteral("Choose a Face")))
            << note.toStdString();
    }
    EXPECT_TRUE(Face::Entry(w.Strip.SourceData[1].FDNo).Guessed) << "the cat's box is the search's best guess";
    w.cmdPos[1]->click();
    ASSERT_EQ(w.Strip.SelectSource, 3);
    EXPECT_FALSE(w.lblFaceNote->isVisible());
    w.reject();
    mExtractor.reset();
    // The face locator says the same, and asks to move the points or pick the face.
    frmFaceLocator& locator = Open();
    for (const auto& g : guesses) {
        while (locator.Strip.SelectSource != g.source)
            Click(locator.cmdPos[g.source > locator.Strip.SelectSource ? 1 : 0]);
        EXPECT_TRUE(locator.lblFaceNote->isVisible()) << g.name;
        const QString note = locator.lblFaceNote->text();
        EXPECT_TRUE(note.contains(QLatin1String(g.name)) && note.contains(QStringLiteral("Choose a Face")))
            << note.toStdString();
    }
    const int cat1 = 1;
    while (locator.Strip.SelectSource != cat1) Click(locator.cmdPos[0]);
    EXPECT_TRUE(locator.lblFaceNote->text().contains(QStringLiteral("Move them"))) << locator.lblFaceNote->text().toStdString();
    while (locator.Strip.SelectSource != 3) Click(locator.cmdPos[1]);
    EXPECT_FALSE(locator.lblFaceNote->isVisible());
    Close();
}

// A butterfly, one of the pictures without a face on which the search once found one: the extractor
// and the locator find none there and say so, naming it; the drawn face beside it gives no note.
TEST_F(FaceExtractor, AButterflyIsNoFaceAndBothWindowsSaySo) {
    const QString name = QStringLiteral("opencv-doc__butterfly.jpg");
    const QString butterfly = QStringLiteral(BV_TEST_FACES_DIR "/negatives/") + name;
    ASSERT_TRUE(QFileInfo::exists(butterfly)) << butterfly.toStdString();
    Movie({{butterfly, QStringLiteral("A")}});
    // Each source in turn: whether its note shows, and what it and its tool tip say.
    const auto notes = [&](int total, const std::function<void(int)>& select, const std::function<int()>& fdNo,
                           QLabel* note) {
        std::vector<std::pair<bool, QString>> seen;
        for (int s = 1; s <= total; ++s) {  // the strip counts its sources from 1
            select(s);
            const Face::FACEBASE& e = Face::Entry(fdNo());
            seen.emplace_back(note->isVisible(), note->text() + QLatin1Char('|') + note->toolTip());
            if (seen.back().second.contains(name)) {
                EXPECT_TRUE(e.Guessed || e.FaceZone.w < 1) << "a box on the butterfly";
            }
        }
        return seen;
    };
    const auto expectOneNoteOnTheButterfly = [&](const std::vector<std::pair<bool, QString>>& seen, const char* where) {
        SCOPED_TRACE(where);
        int onButterfly = 0, others = 0;
        for (const auto& [shown, text] : seen) {
            if (!shown) continue;
            if (text.contains(name) && text.contains(QStringLiteral("Choose a Face"))) ++onButterfly;
            else ++others;
        }
        EXPECT_EQ(onButterfly, 1);
        EXPECT_EQ(others, 0) << "the drawn face has a note too";
    };
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 2);
    expectOneNoteOnTheButterfly(
        notes(
            w.Strip.SourceTotal,
            [&](int s) {
                while (w.Strip.SelectSource != s) w.cmdPos[s > w.Strip.SelectSource ? 1 : 0]->click();
            },
            [&] { return w.Strip.SourceData[size_t(w.Strip.SelectSource)].FDNo; }, w.lblFaceNote),
        "Face Extractor");
    w.reject();
    mExtractor.reset();
    frmFaceLocator& locator = Open();
    expectOneNoteOnTheButterfly(
        notes(
            locator.Strip.SourceTotal,
            [&](int s) {
                while (locator.Strip.SelectSource != s) Click(locator.cmdPos[s > locator.Strip.SelectSource ? 1 : 0]);
            },
            [&] { return locator.Strip.SourceData[size_t(locator.Strip.SelectSource)].FDNo; }, locator.lblFaceNote),
        "Face Locator");
    Close();
}

// A picture with a long name and no face: the note of the extractor and of the locator keeps every
// line inside its box and the whole note in its tool tip. The extractor's note, free to grow, wraps
// the name whole; the locator's, in the column beside its canvas, has no room for this one and
// shortens it in its middle.
TEST_F(FaceExtractor, TheNoFaceNoteFitsALongNameInBothWindows) {
    const QString cat = QStringLiteral(BV_SAMPLES_DIR "/Cat.jpg");
    if (!QFileInfo::exists(cat)) GTEST_SKIP() << "no samples in " << BV_SAMPLES_DIR;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("Cat_photographed_in_the_garden_on_a_sunny_afternoon_second_take.jpg");
    ASSERT_TRUE(QFile::copy(cat, dir.filePath(name)));
    Movie({{dir.filePath(name), QStringLiteral("B")}});
    const auto check = [&](QWidget* window, const QLabel* note, const QString& where, bool whole,
                           std::initializer_list<const QWidget*> pictures) {
        ASSERT_TRUE(note->isVisible()) << where.toStdString();
        for (const QWidget* picture : pictures)
            EXPECT_FALSE(note->geometry().intersects(picture->geometry())) << where.toStdString() << ": the note covers " << picture->objectName().toStdString();
        const QStringList faults = testsupport::UnreadableTexts(window, where);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        QString shown = note->text();
        shown.remove(QChar(0x200B));  // where a line may break inside the name
        if (whole) {
            EXPECT_TRUE(shown.contains(QLatin1Char('"') + name + QLatin1Char('"'))) << shown.toStdString();
        } else {
            // the name's two ends, the middle left out
            EXPECT_TRUE(shown.contains(QStringLiteral("\"Cat")) && shown.contains(QStringLiteral("jpg\"")) &&
                        shown.contains(QChar(0x2026)) && !shown.contains(name))
                << shown.toStdString();
        }
        EXPECT_TRUE(note->toolTip().contains(name)) << note->toolTip().toStdString();
        EXPECT_TRUE(note->toolTip().contains(QStringLiteral("Choose a Face")));
    };
    frmFaceExtractor& w = OpenExtractor();
    while (w.Strip.SelectSource != 1) w.cmdPos[0]->click();
    check(&w, w.lblFaceNote, QStringLiteral("Face Extractor"), true, {w.pHand, w.pResult, w.pClip});
    // Without a note the window closes the note's band again.
    const QRect strip = w.pClip->geometry();
    w.cmdPos[1]->click();
    EXPECT_FALSE(w.lblFaceNote->isVisible());
    EXPECT_EQ(w.height(), frmFaceExtractor::kHeight);
    EXPECT_EQ(w.pClip->geometry(), QRect(20, 307, 529, 89));
    EXPECT_EQ(w.cmdCancel->geometry().top(), 404);
    w.cmdPos[0]->click();
    EXPECT_EQ(w.pClip->geometry(), strip);
    w.reject();
    mExtractor.reset();
    frmFaceLocator& locator = Open();
    while (locator.Strip.SelectSource != 1) Click(locator.cmdPos[0]);
    check(&locator, locator.lblFaceNote, QStringLiteral("Face Locator"), false, {locator.pHand, locator.pClip});
    Close();
}

// Apply to This on a picture where no face was found asks before it crops on the guess: No leaves
// the key frame as it was, Yes crops it.
TEST_F(FaceExtractor, ApplyToThisOnAGuessAsksFirst) {
    const QString cat = QStringLiteral(BV_SAMPLES_DIR "/Cat.jpg");
    if (!QFileInfo::exists(cat)) GTEST_SKIP() << "no samples in " << BV_SAMPLES_DIR;
    Movie({{cat, QStringLiteral("B")}});
    frmFaceExtractor& w = OpenExtractor();
    while (w.Strip.SelectSource != 1) w.cmdPos[0]->click();
    ASSERT_TRUE(Face::Entry(w.FDNo).Guessed);
    const auto before = CropOf(Now(0, 0));
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString asked;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(answer) || SizeQuestionLeftToUs(*box)) return;
            asked = box->text();
            box->button(answer)->click();
        });
        watcher.start(20);
        w.cmdApply[0]->click();
        watcher.stop();
        EXPECT_TRUE(asked.contains(QStringLiteral("Cat.jpg")) && asked.contains(QStringLiteral("guess")))
            << "asked: " << asked.toStdString();
        if (answer == QMessageBox::No)
            EXPECT_EQ(CropOf(Now(0, 0)), before) << "cropped on a guess after No";
        else
            EXPECT_NE(CropOf(Now(0, 0)), before) << "Yes did not crop";
    }
}

// Apply to All on a portrait and a butterfly the window never showed: a face is looked for on every
// picture first, and one question names every key frame of the butterfly (only a guess was found
// there) and of the picture without any face. No leaves those key frames exactly as they were and
// crops the portrait; Yes crops the butterfly's too; the faceless picture keeps its crop either way.
TEST_F(FaceExtractor, ApplyToAllNamesTheKeyFramesWithoutAFoundFaceAndAsksFirst) {
    const QString butterfly = QStringLiteral(BV_TEST_FACES_DIR "/negatives/opencv-doc__butterfly.jpg");
    const QString portrait = QStringLiteral(BV_TEST_FACES_DIR "/portraits/A000014.jpg");
    // What the project keeps of a key frame that a crop changes.
    const auto record = [](const clsFrame& f) {
        const Local::CROP_PARAM& c = f.mCrop;
        return std::make_tuple(c.Zone.x1, c.Zone.y1, c.Zone.x2, c.Zone.y2, c.Rotate, c.Flip, c.Aspect, f.DotCount(),
                               f.LineCount());
    };
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::No ? "No" : "Yes");
        Movie({{portrait, butterfly}, {QStringLiteral("S"), butterfly}});
        const auto before = std::make_tuple(record(Now(0, 0)), record(Now(0, 1)), record(Now(1, 0)),
                                            record(Now(1, 1)));
        frmFaceExtractor& w = OpenExtractor();
        ASSERT_EQ(w.Strip.SourceTotal, 4);  // the butterfly twice, one face-cache entry
        const Face::FACEBASE& moth = Face::Entry(w.Strip.SourceData[2].FDNo);
        ASSERT_FALSE(moth.Detected) << "the butterfly was shown";
        const QStringList asked = AnswerMessages(answer, [&] { w.cmdApply[1]->click(); });
        EXPECT_FALSE(w.isVisible());
        ASSERT_TRUE(moth.Guessed && moth.FaceZone.w >= 1) << "the search found a face on the butterfly";
        ASSERT_EQ(asked.size(), 1) << asked.join(QStringLiteral("\n---\n")).toStdString();
        const QString seq1 = Local::MORPH->Seq[0]->Description, seq2 = Local::MORPH->Seq[1]->Description;
        EXPECT_TRUE(asked.front().contains(
            QStringLiteral("\"opencv-doc__butterfly.jpg\" (%1, Image 2; %2, Image 2)").arg(seq1, seq2)))
            << asked.front().toStdString();
        EXPECT_TRUE(asked.front().contains(QStringLiteral("\"S.png\" (%1, Image 1)").arg(seq2))) << asked.front().toStdString();
        EXPECT_FALSE(asked.front().contains(QStringLiteral("A000014"))) << asked.front().toStdString();
        EXPECT_NE(record(Now(0, 0)), std::get<0>(before)) << "the portrait was not cropped";
        EXPECT_EQ(record(Now(1, 0)), std::get<2>(before)) << "the faceless picture was cropped";
        if (answer == QMessageBox::No) {
            EXPECT_EQ(record(Now(0, 1)), std::get<1>(before)) << "cropped on a guess after No";
            EXPECT_EQ(record(Now(1, 1)), std::get<3>(before)) << "cropped on a guess after No";
        } else {
            EXPECT_NE(record(Now(0, 1)), std::get<1>(before));
            EXPECT_NE(record(Now(1, 1)), std::get<3>(before));
        }
        mExtractor.reset();
        Face::ClearFaceData();
        Local::MORPH->Clear();
    }
}

// While Apply to All looks for the faces of pictures not shown yet, each window shows the busy cursor,
// selects in its strip the picture being searched and says in its note how far it has come.
TEST_F(FaceExtractor, ApplyToAllShowsWhichPictureItSearches) {
    struct Seen {
        QString note;
        int selected = 0;
        bool busy = false;
    };
    // Presses Apply to All with a watcher that looks once, at the first repaint of the search.
    const auto watch = [](QAbstractButton* apply, const std::function<QString()>& note,
                          const std::function<int()>& selected) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            seen.note = note();
            seen.selected = selected();
            seen.busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        apply->click();
        return seen;
    };
    const std::vector<std::array<QString, 2>> movie = {{QStringLiteral("A"), QStringLiteral("B")},
                                                       {QStringLiteral("F1"), QStringLiteral("F2")}};
    for (const char* window : {"Face Locator", "Face Extractor"}) {
        SCOPED_TRACE(window);
        Movie(movie);
        Seen seen;
        if (std::string(window) == "Face Locator") {
            frmFaceLocator& w = Open();
            ASSERT_EQ(w.Strip.SelectSource, 1);
            seen = watch(
                w.cmdApply[1], [&] { return w.lblFaceNote->isVisible() ? w.lblFaceNote->text() : QString(); },
                [&] { return w.Strip.SelectSource; });
            mWindow.reset();
        } else {
            frmFaceExtractor& w = OpenExtractor();
            ASSERT_EQ(w.Strip.SelectSource, 1);
            seen = watch(
                w.cmdApply[1], [&] { return w.lblFaceNote->isVisible() ? w.lblFaceNote->text() : QString(); },
                [&] { return w.Strip.SelectSource; });
            mExtractor.reset();
        }
        // Sources 2 to 4 had not been searched; the first of them is.
        EXPECT_TRUE(seen.note.contains(QStringLiteral("Looking for faces")) && seen.note.contains(QStringLiteral("1/3")))
            << seen.note.toStdString();
        EXPECT_EQ(seen.selected, 2);
        EXPECT_TRUE(seen.busy);
        EXPECT_FALSE(QApplication::overrideCursor()) << "the busy cursor stayed";
        Face::ClearFaceData();
        Local::MORPH->Clear();
    }
}

// Where the crop of an apply falls: inside the picture (the template box moved to the frame's
// top-left corner), or past the picture's left edge (the centred template).
struct CropPlace {
    const char* name;
    bool templateInTheCorner;
};
const CropPlace kCropPlaces[] = {{"InsideThePicture", true}, {"PastTheLeftEdge", false}};
void PrintTo(const CropPlace& place, std::ostream* out) { *out << place.name; }

class FaceExtractorThenLocator : public FaceExtractor, public ::testing::WithParamInterface<CropPlace> {};

TEST_P(FaceExtractorThenLocator, TheLocatorFindsTheSourceAndItsChosenFaceUnderTheNewCrop) {
    // T holds a small face on the left and a larger one on the right: detection alone would choose
    // the larger, so a chosen small face shows that nothing was detected again.
    Movie({{QStringLiteral("T"), QStringLiteral("B")}});
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SelectSource, 1);
    const int32_t entry = w.FDNo;
    const Face::FACEBASE& e = Face::Entry(entry);
    ASSERT_GE(e.FaceTotal, 2);
    Local::RECTWH left{};
    for (int32_t i = 0; i < e.FaceTotal; ++i) {
        const Local::RECTWH& r = e.FaceRectList[size_t(i)];
        if (r.x + r.w / 2 < 200 && (left.w == 0 || r.w < left.w)) left = r;
    }
    ASSERT_GT(left.w, 0);
    ASSERT_LT(left.w, e.FaceZone.w) << "the detector's own choice is the larger face";
    QTimer::singleShot(0, [left] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmFaceSelector*>(top); s && s->isVisible()) {
                Face::ChooseFaceZone.Zone = left;
                s->cmdOK->click();
            }
    });
    w.cmdEdit->click();
    ASSERT_FALSE(Local::ChooseCancel);
    ASSERT_EQ(Tuple(e.FaceZone), std::make_tuple(left.x - e.FrameZone.x, left.y - e.FrameZone.y, left.w, left.h));
    if (GetParam().templateInTheCorner) {
        const Local::RECTWH box = w.Box.EditZone;
        const QPoint inside(box.x + box.w / 2, box.y + box.h / 2);
        DragTemplate(inside, inside + QPoint(-400, -400));
        ASSERT_EQ(w.FaceExtractRect.x, 0);
    }
    const Local::RECTWH crop = w.ExtractZone[1];
    ASSERT_TRUE(Face::UsableZone(crop));
    // The picture is 480 x 280, the small face's box starts a few pixels from its left edge, 47 down.
    if (GetParam().templateInTheCorner) {
        ASSERT_GT(crop.x, 0);
        ASSERT_LT(crop.x + crop.w, 480);
    } else {
        ASSERT_LT(crop.x, 0) << "the crop keeps the movie's shape past the picture's edge";
    }
    ASSERT_GT(crop.y, 0);
    w.cmdApply[0]->click();
    ASSERT_EQ(CropOf(KeyFrame(0, 0)), Tuple(crop));
    const int32_t entries = Face::FaceDataTotal;
    w.reject();
    mExtractor.reset();

    // The locator takes the same entry for the source, detected, with the chosen face measured
    // from the new crop corner, and fits its points on that face: their middle, carried back into
    // the picture, is the small face's middle (drawn at 100, 140 with a half height of 56).
    frmFaceLocator& locator = Open();
    EXPECT_EQ(Face::FaceDataTotal, entries) << "no entry was added for the cropped key frame";
    ASSERT_EQ(locator.Strip.SourceTotal, 2);
    // The extractor fitted source 1's face already: the locator starts on the source it has not fitted.
    ASSERT_EQ(locator.Strip.SelectSource, 2);
    Click(locator.cmdPos[0]);
    ASSERT_EQ(locator.Strip.SelectSource, 1);
    EXPECT_EQ(locator.FDNo, entry);
    const Face::FACEBASE& shown = locator.Shown();
    EXPECT_TRUE(shown.Detected);
    EXPECT_TRUE(shown.Located);
    EXPECT_EQ(Tuple(shown.FrameZone), Tuple(crop));
    const Local::RECTWH face = shown.FaceZone;
    EXPECT_EQ(Tuple(face), std::make_tuple(left.x - crop.x, left.y - crop.y, left.w, left.h));
    double fx = 0, fy = 0;
    for (int32_t i = 0; i < Face::kPoints; ++i) {
        fx += double(shown.DotXY[size_t(i)]) / Face::kPoints;
        fy += double(shown.DotXY[size_t(Face::kPoints + i)]) / Face::kPoints;
    }
    const double x = crop.x + face.x + face.w * fx / 256.0, y = crop.y + face.y + face.w * fy / 256.0;
    EXPECT_NEAR(x, 100, 56 * 0.3);
    EXPECT_NEAR(y, 140, 56 * 0.3);
}

INSTANTIATE_TEST_SUITE_P(Crops, FaceExtractorThenLocator, ::testing::ValuesIn(kCropPlaces),
                         [](const ::testing::TestParamInfo<CropPlace>& run) { return std::string(run.param.name); });

TEST_F(FaceExtractor, ApplyAllBringsEveryFaceOntoTheTemplateAndLeavesAFacelessSourceAlone) {
    // A 640 x 480 movie; crops may reach beyond the picture, so every crop keeps the movie's shape.
    Local::MORPH->SizeMode = 9;
    Local::PROF->CropAllowOutside(true);
    Movie({{QStringLiteral("A"), QStringLiteral("S")}, {QStringLiteral("F2"), QStringLiteral("F6")}});
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 4);
    const auto faceless = CropOf(KeyFrame(0, 1));
    ASSERT_EQ(w.LastMovieWidth, 640);
    // A smaller template, off centre: the bottom-right handle pulled up and left.
    DragTemplate(Handle(4), Handle(4) - QPoint(60, 60));
    const Local::RECTWH tmpl = w.FaceExtractRect;
    ASSERT_LT(tmpl.w, 400);
    const QString message = AnsweringMessages([&] { w.cmdApply[1]->click(); });
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Closed());
    EXPECT_TRUE(message.contains(QStringLiteral("\"S.png\""))) << message.toStdString();
    EXPECT_EQ(message.count(QStringLiteral("No face")), 1) << message.toStdString();
    EXPECT_EQ(CropOf(KeyFrame(0, 1)), faceless);
    const Face::FACEBASE& none = Face::Entry(w.Strip.SourceData[2].FDNo);
    EXPECT_EQ(none.FrameZone.x, std::get<0>(faceless));
    EXPECT_EQ(none.FrameZone.w, std::get<2>(faceless));
    // Each drawn face's eyes, carried through its key frame's crop into the movie frame, stand on the
    // template's eye marks: the face guide's pupils in the template box.
    const double g = tmpl.w / 256.0;
    const QPointF marks[2] = {{tmpl.x + Face::MeanShape[29] * g, tmpl.y + Face::MeanShape[29 + Face::kPoints] * g},
                              {tmpl.x + Face::MeanShape[40] * g, tmpl.y + Face::MeanShape[40 + Face::kPoints] * g}};
    struct Drawn {
        int seq, frame, cx, cy, r;  // as the fixture draws "A", "F2" and "F6"
    } drawn[] = {{0, 0, 170, 150, 90}, {1, 0, 150, 150, 80}, {1, 1, 170, 150, 80}};
    for (const Drawn& d : drawn) {
        const auto [seq, frame] = std::pair{d.seq, d.frame};
        const clsFrame& f = KeyFrame(seq, frame);
        EXPECT_NEAR(double(f.FrameWidth()) / f.FrameHeight(), double(Local::MORPH->Width()) / Local::MORPH->Height(), 0.02);
        const double k = double(f.FrameWidth()) / Local::MORPH->Width();
        for (int side : {-1, 1}) {
            const QPointF eye((d.cx + side * 0.34 * d.r - f.FramePosX()) / k, (d.cy - 0.18 * d.r - f.FramePosY()) / k);
            const QPointF& mark = marks[side < 0 ? 0 : 1];
            EXPECT_NEAR(eye.x(), mark.x(), 0.02 * 640) << seq << "," << frame << " eye " << side;
            EXPECT_NEAR(eye.y(), mark.y(), 0.02 * 640) << seq << "," << frame << " eye " << side;
        }
        // Rendered at the movie's size: skin in the middle of the template box, the wall beside it.
        Declares::EnginePicture render(640, 480);
        render.Image().fill(Qt::black);
        Declares::libImageSetViewHeight(480);
        Local::MORPH->SeqShowFrame(render, 0, 0, 640, 480, seq, frame);
        const QImage& r = render.Image();
        EXPECT_GT(qRed(r.pixel(tmpl.x + tmpl.w / 2, tmpl.y + tmpl.h / 2)), 170) << seq << "," << frame;
        const QRgb beside = r.pixel(std::max(tmpl.x - 4, 0), tmpl.y + tmpl.h / 2);
        EXPECT_LT(qRed(beside), 165) << seq << "," << frame;
        EXPECT_GT(qRed(beside), 120) << seq << "," << frame;
    }
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_TRUE(Local::EDIT->Undo.UndoEnabled()) << "the apply is one undo step";
}

TEST_F(FaceExtractor, ApplyOneOnAFacelessSourceChangesNothingAndNamesIt) {
    Movie({{QStringLiteral("A"), QStringLiteral("S")}});
    frmFaceExtractor& w = OpenExtractor();
    w.cmdPos[1]->click();
    ASSERT_EQ(w.Strip.SelectSource, 2);
    const Face::FACEBASE before = Face::Entry(w.FDNo);
    ASSERT_LT(before.FaceZone.w, 1);
    const auto crop = CropOf(KeyFrame(0, 1));
    const QString message = AnsweringMessages([&] { w.cmdApply[0]->click(); });
    // The user is told, with the source's name.
    EXPECT_TRUE(message.contains(QStringLiteral("No face")) && message.contains(QStringLiteral("\"S.png\"")))
        << message.toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(CropOf(KeyFrame(0, 1)), crop);
    const Face::FACEBASE& after = Face::Entry(w.FDNo);
    EXPECT_EQ(Tuple(after.FrameZone), Tuple(before.FrameZone));
    EXPECT_EQ(Tuple(after.FaceZone), Tuple(before.FaceZone));
    EXPECT_EQ(w.Skipped, std::vector<int32_t>{2});
}

TEST_F(FaceExtractor, CancelDuringApplyAllFinishesTheRunningSequenceThenStops) {
    Local::MORPH->SizeMode = 9;  // a size of its own: no question before the run
    Movie({{QStringLiteral("F1"), QStringLiteral("F2")}, {QStringLiteral("F3"), QStringLiteral("F4")},
           {QStringLiteral("F5"), QStringLiteral("F6")}});
    frmFaceExtractor& w = OpenExtractor();
    const auto later = CropOf(KeyFrame(1, 0)), last = CropOf(KeyFrame(2, 1));
    bool applying = false;
    QTimer::singleShot(0, [&] {
        applying = w.Applying();
        w.cmdCancel->click();
    });
    w.cmdApply[1]->click();
    EXPECT_TRUE(applying);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(CropOf(KeyFrame(0, 0)), Tuple(w.ExtractZone[1]));
    EXPECT_EQ(CropOf(KeyFrame(0, 1)), Tuple(w.ExtractZone[2]));
    EXPECT_EQ(CropOf(KeyFrame(1, 0)), later);
    EXPECT_EQ(CropOf(KeyFrame(2, 1)), last);
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
}

TEST_F(FaceExtractor, ACancelledFaceSelectorBeforeApplyAllDoesNotStopIt) {
    Movie({{QStringLiteral("F1"), QStringLiteral("F2")}, {QStringLiteral("F3"), QStringLiteral("F4")}});
    frmFaceExtractor& w = OpenExtractor();
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmFaceSelector*>(top); s && s->isVisible()) s->cmdCancel->click();
    });
    w.cmdEdit->click();
    ASSERT_TRUE(Local::ChooseCancel);
    w.cmdApply[1]->click();
    EXPECT_FALSE(w.isVisible());
    for (int s = 0; s < 2; ++s)
        for (int f = 0; f < 2; ++f) EXPECT_EQ(CropOf(KeyFrame(s, f)), Tuple(w.ExtractZone[size_t(2 * s + f + 1)])) << s << f;
}

// The two ways of closing the window: its Cancel button and the title bar's close box.
struct CloseWay {
    const char* name;
    void (*close)(frmFaceExtractor&);
};
const CloseWay kCloseWays[] = {
    {"Cancel", [](frmFaceExtractor& w) { w.cmdCancel->click(); }},
    {"CloseBox", [](frmFaceExtractor& w) { w.close(); }},
};
void PrintTo(const CloseWay& way, std::ostream* out) { *out << way.name; }

class FaceExtractorClosing : public FaceExtractor, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(FaceExtractorClosing, MakesTheSequenceCurrentAtOpeningCurrentAgain) {
    Movie({{QStringLiteral("F1"), QStringLiteral("F2")}, {QStringLiteral("F3"), QStringLiteral("F4")},
           {QStringLiteral("F5"), QStringLiteral("F6")}});
    Local::EDIT->SeqJumpTo(2, false);
    ASSERT_EQ(Local::NOWSEQ->Index(), 2);
    ASSERT_EQ(Local::EF[0], Local::MORPH->Seq[2]->SF[0]);
    frmFaceExtractor& w = OpenExtractor();
    ASSERT_EQ(w.Strip.SourceTotal, 6);
    // The first source not yet detected is in sequence 0; on to the second, applied there, and on
    // into sequence 1.
    EXPECT_EQ(w.Strip.SelectSource, 1);
    w.cmdPos[1]->click();
    ASSERT_EQ(w.Strip.SelectSource, 2);
    const Local::RECTWH crop = w.ExtractZone[2];
    w.cmdApply[0]->click();
    EXPECT_EQ(CropOf(KeyFrame(0, 1)), Tuple(crop));
    EXPECT_EQ(Local::NOWSEQ->Index(), 2) << "the apply returns to the sequence current at opening";
    w.cmdPos[1]->click();
    w.cmdPos[1]->click();
    ASSERT_EQ(w.Strip.SelectSource, 4);
    ASSERT_EQ(w.Strip.SourceData[4].SeqNo, 1);
    GetParam().close(w);
    EXPECT_TRUE(w.Closed());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_EQ(Local::NOWSEQ, Local::MORPH->Seq[2]);
    EXPECT_EQ(Local::EF[0], Local::MORPH->Seq[2]->SF[0]);
    EXPECT_EQ(Local::EF[1], Local::MORPH->Seq[2]->SF[1]);
}

INSTANTIATE_TEST_SUITE_P(Ways, FaceExtractorClosing, ::testing::ValuesIn(kCloseWays),
                         [](const ::testing::TestParamInfo<CloseWay>& run) { return std::string(run.param.name); });

TEST_F(FaceExtractor, AMovieWithoutPicturesOpensWithNothingToDo) {
    frmFaceExtractor& w = OpenExtractor();
    EXPECT_EQ(w.Strip.SourceTotal, 0);
    EXPECT_FALSE(w.pHand->isEnabled());
    EXPECT_FALSE(w.cmdEdit->isEnabled());
    EXPECT_FALSE(w.cmdApply[1]->isEnabled());
    EXPECT_FALSE(w.scrP->isEnabled());
    // A double click on the empty preview reaches no face-cache entry.
    w.pResult_DoubleClick(10, 10);
    EXPECT_EQ(Face::FaceDataTotal, 0);
}

TEST_F(FaceExtractor, AddInsFaceExtractorOpensOnlyWithAPreview) {
    App::WireEditorParts();
    Local::EDIT->PreviewCreated = false;
    const QString refused = AnsweringMessages([] { Local::EDIT->MenuAddinFunc(3); });
    EXPECT_EQ(refused, QStringLiteral("Load both pictures of a sequence first."));
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    ASSERT_TRUE(Local::EDIT->PreviewCreated);
    int32_t sources = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<frmFaceExtractor*>(top); window && window->isVisible()) {
                sources = window->Strip.SourceTotal;
                window->reject();
            }
    });
    Local::EDIT->MenuAddinFunc(3);
    EXPECT_EQ(sources, 2);
    Edit::CommandHooks() = Edit::EditCommandHooks();
}


// A 600 x 600 movie whose size follows image 1, of photos of three sizes: a 600 x 600 photo, two
// small 225 x 275 portraits, and a photo set past the top-left corner of a wider picture, so that its
// face stands near the edge. Apply to All asks before the crops change the movie's size, and the
// movie ends at the size the answer gives.
TEST_F(FaceExtractor, ApplyToAllKeepsOrFollowsTheMovieSizeAsTheUserAnswers) {
    const QString shape = QStringLiteral(BV_TEST_FACES_DIR "/shape/"), portraits = QStringLiteral(BV_TEST_FACES_DIR "/portraits/");
    QImage corner(520, 400, QImage::Format_RGB32);
    corner.fill(QColor(90, 110, 90));
    {
        QPainter p(&corner);
        p.drawImage(-170, -150, QImage(shape + QStringLiteral("010_03.jpg")));
    }
    const QString edge = mSandbox.Documents().NativePath() + QStringLiteral("/corner.png");
    ASSERT_TRUE(corner.save(edge));
    const std::vector<std::array<QString, 2>> movie = {{shape + QStringLiteral("006_03.jpg"), portraits + QStringLiteral("A000014.jpg")},
                                                       {edge, portraits + QStringLiteral("A000055.jpg")}};
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        int mode;           // the size mode afterwards
        bool cropped;       // the key frames took the crops
        bool keptSize;      // the movie stays 600 x 600
    } cases[] = {{"keep", QMessageBox::Yes, 3, true, true},
                 {"follow", QMessageBox::No, 0, true, false},
                 {"cancel", QMessageBox::Cancel, 0, false, true}};
    mFollowPictures = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Local::MORPH->SizeMode = 0;
        Movie(movie);
        ASSERT_EQ(Local::MORPH->Width(), 600);
        ASSERT_EQ(Local::MORPH->Height(), 600);
        std::tuple<int, int, int, int> before[4];
        for (int i = 0; i < 4; ++i) before[i] = CropOf(KeyFrame(i / 2, i % 2));
        frmFaceExtractor& w = OpenExtractor();
        ASSERT_EQ(w.Strip.SourceTotal, 4);
        const QString message = Answering(c.answer, [&] { w.cmdApply[1]->click(); });
        EXPECT_TRUE(message.contains(QStringLiteral("Same as Image 1"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("from 600 x 600 to "))) << message.toStdString();
        EXPECT_EQ(Local::MORPH->SizeMode, c.mode);
        if (!c.cropped) {
            EXPECT_FALSE(w.Closed()) << "Cancel leaves the window open";
            for (int i = 0; i < 4; ++i) EXPECT_EQ(CropOf(Now(i / 2, i % 2)), before[i]) << i;
            EXPECT_EQ(Local::MORPH->Width(), 600);
            w.reject();
            EXPECT_EQ(Local::NOWSEQ->Index(), 0);
            mExtractor.reset();
            Local::EDIT->Clear();
            continue;
        }
        ASSERT_TRUE(w.Closed());
        EXPECT_EQ(Local::NOWSEQ->Index(), 0);
        // Every crop has the template's (the movie's) proportions, the small portraits' too.
        for (int i = 0; i < 4; ++i) {
            const clsFrame& f = Now(i / 2, i % 2);
            EXPECT_NE(CropOf(f), before[i]) << i;
            EXPECT_NEAR(f.FrameWidth(), f.FrameHeight(), 1) << i;
        }
        const clsFrame& first = Now(0, 0);
        if (c.keptSize) {
            EXPECT_EQ(Local::MORPH->Width(), 600);
            EXPECT_EQ(Local::MORPH->Height(), 600);
        } else {
            // The size follows image 1 of the sequence the user is on, as Movie > Size says.
            EXPECT_EQ(Local::MORPH->Width(), first.FrameWidth());
            EXPECT_EQ(Local::MORPH->Height(), first.FrameHeight());
        }
        // The face near the edge: its crop reaches past the picture's top-left corner, and the part
        // past the edge is transparent: the view's transparency backdrop (neutral greys) shows there.
        const clsFrame& near = Now(1, 0);
        ASSERT_LT(near.FramePosX(), 0);
        const int W = Local::MORPH->Width(), H = Local::MORPH->Height();
        Declares::EnginePicture render(W, H);
        render.Image().fill(Qt::black);
        Declares::libImageSetViewHeight(H);
        Local::MORPH->SeqShowFrame(render, 0, 0, W, H, 1, 0);
        const QImage& r = render.Image();
        const double k = double(near.FrameWidth()) / W;
        const int past = int(-near.FramePosX() / k);  // movie pixels left of the picture
        ASSERT_GE(past, 4);
        for (int y : {H / 4, H / 2, 3 * H / 4}) {
            const QRgb p = r.pixel(past / 2, y);
            EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 150) << "past the edge at " << y;
        }
        // Beside it, the composed picture's own backdrop (90, 110, 90), which is no grey.
        const QRgb on = r.pixel(past + 2, 3 * H / 4);
        EXPECT_NE(qRed(on), qGreen(on)) << "on the picture";
        mExtractor.reset();
        Local::EDIT->Clear();
    }
}

}  // namespace
}  // namespace facetest
