// The face locator while it searches a 12-megapixel photo, in the running editor: the search runs beside
// the window's thread, so the window's timers fire and its paints are answered meanwhile, and the points
// are those of the detection and fit run in one go; a close asked during the search closes the window
// with nothing applied and nothing kept; Apply to All searches the other photo the same way, its
// progress in the window's note; and the face extractor, which searches the same way.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/FaceLocatorDriver.h"

#include "editor/app/frmMainMenus.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/face/PortraitMontage.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace apptest {
namespace {

// Counts the paints of the window it watches that come while a face search runs.
class PaintsWhileSearching : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && Face::SearchRunning()) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// What a watcher of the locator saw while the searches ran.
struct Watched {
    int ticks = 0;  // its timer's ticks while a search ran
    PaintsWhileSearching counter;
    QPointer<frmFaceLocator> window;
};

class FaceLocatorBusy : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartLikeTheProgram();
        AnswerTheSetUp(Wizard::Declined);
        ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(Local::EDIT && Local::MORPH);
    }
    void TearDown() override {
        if (Local::EDIT) Local::EDIT->Clear();  // nothing to offer for saving at closing
        EXPECT_TRUE(Close(frmMain::CloseKind::Window));
        AppSandbox::TearDown();
    }

    // A 4000 x 3000 photo holding one portrait, its face about 140 pixels wide.
    QString LargePhoto(const QString& name, const QString& portrait) {
        const QString picture = QString::fromStdString(work.File(name.toStdString()));
        const std::vector<QRectF> faces =
            facetest::Montage(picture, QSize(4000, 3000), {{portrait, 0.94, QPoint(1700, 1100)}});
        EXPECT_EQ(faces.size(), 1u) << "the portrait or its box is missing";
        return picture;
    }

    // Image > Import Image 1 or 2, the size question answered No so that the photo itself is worked on.
    void Import(const QString& picture, int image) {
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        bool picked = false;
        WhenShown<QFileDialog>([&picked, picture](QFileDialog* d) {
            picked = true;
            d->selectFile(picture);
            QMetaObject::invokeMethod(d, "accept");
        });
        App::MenuAction(QStringLiteral("mnuImageSub"), image == 1 ? 0 : 7);
        ASSERT_TRUE(picked && question.shown);
        ASSERT_TRUE(Local::EF[size_t(image - 1)]);
    }

    // Add-Ins > Face Locator with `step` run every few milliseconds while it is open, searches included;
    // the watcher's timer asks the window to repaint while a search runs.
    void OpenLocator(Watched& seen, const std::function<void(frmFaceLocator&)>& step) {
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            frmFaceLocator* w = VisibleWindow<frmFaceLocator>();
            if (!w) return;
            if (seen.window != w) {
                seen.window = w;
                w->installEventFilter(&seen.counter);
            }
            if (Face::SearchRunning()) {
                ++seen.ticks;
                w->update();
            }
            step(*w);
        });
        driver.start();
        App::MenuAction(QStringLiteral("mnuAddInsSub"), 4);  // Add-Ins > Face Locator...
        driver.stop();
    }

    testsupport::TempDir work;
};

TEST_F(FaceLocatorBusy, TheWindowPaintsDuringTheSearchAndThePointsAreThoseOfOneUninterruptedSearch) {
    Import(LargePhoto(QStringLiteral("large.jpg"), QStringLiteral("A000014.jpg")), 1);
    Watched seen;
    bool applied = false;
    Face::FACEBASE located;
    OpenLocator(seen, [&](frmFaceLocator& w) {
        if (applied || !w.FaceShown || Face::SearchRunning()) return;
        applied = true;
        located = w.Shown();
        w.cmdApply[0]->click();  // Apply to This
    });
    ASSERT_TRUE(applied) << "the locator did not come up with a fitted face";
    EXPECT_GT(seen.ticks, 0) << "no timer fired while the search ran";
    EXPECT_GT(seen.counter.paints, 0) << "no paint was answered while the search ran";
    EXPECT_EQ(located.FaceTotal, 1);
    EXPECT_FALSE(located.Guessed);

    // The same detection and fit in one go on the window's thread give the same box and points.
    const int64_t keyFrame = Local::EF[0]->KFClass();
    int32_t x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(Declares::libFDDetect(keyFrame, x, y, w, h), 1);
    EXPECT_EQ(located.FaceZone.x, x);
    EXPECT_EQ(located.FaceZone.y, y);
    EXPECT_EQ(located.FaceZone.w, w);
    EXPECT_EQ(located.FaceZone.h, h);
    Face::PrepareFaceFit(located, keyFrame);
    std::vector<float> points(located.DotXY.size(), 0.0f);
    Declares::libFFSearchKernel(points);
    EXPECT_TRUE(std::equal(points.begin(), points.end(), located.DotXY.begin()));
    EXPECT_EQ(Local::EF[0]->DotCount(), 112);
}

TEST_F(FaceLocatorBusy, ClosingTheWindowDuringTheSearchAppliesAndKeepsNothing) {
    Import(LargePhoto(QStringLiteral("large.jpg"), QStringLiteral("A000014.jpg")), 1);
    struct Way {
        const char* name;
        std::function<void(frmFaceLocator&)> close;
    };
    const Way ways[] = {
        {"the title bar's close box", [](frmFaceLocator& w) {
             QCloseEvent close;
             QCoreApplication::sendEvent(w.windowHandle(), &close);
         }},
        {"a close of the window", [](frmFaceLocator& w) { w.close(); }},
        {"Cancel's ending", [](frmFaceLocator& w) { w.reject(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Watched seen;
        bool closed = false;
        int32_t entry = -1;
        OpenLocator(seen, [&](frmFaceLocator& w) {
            if (!Face::SearchRunning() || closed) return;
            closed = true;
            entry = w.FDNo;
            w.cmdApply[0]->click();  // held off like every input
            way.close(w);
        });
        ASSERT_TRUE(closed) << "no search was seen running";
        EXPECT_EQ(VisibleWindow<frmFaceLocator>(), nullptr);
        EXPECT_EQ(Local::EF[0]->DotCount(), 0) << "the late result was applied";
        ASSERT_GE(entry, 0);
        EXPECT_FALSE(Face::Entry(entry).Detected) << "the late result was kept";
        EXPECT_FALSE(Face::Entry(entry).Located);
    }

    // Opened again, the locator searches anew and applies.
    const LocatedFace again = LocateAndApplyToThis();
    EXPECT_TRUE(again.applied);
    EXPECT_EQ(again.found, 1);
    EXPECT_EQ(Local::EF[0]->DotCount(), 112);
}

TEST_F(FaceLocatorBusy, ApplyToAllSearchesTheOtherPhotoWithItsProgressShownAndTheWindowPainting) {
    Import(LargePhoto(QStringLiteral("first.jpg"), QStringLiteral("A000014.jpg")), 1);
    Import(LargePhoto(QStringLiteral("second.jpg"), QStringLiteral("A000022.jpg")), 2);
    Watched seen;
    bool clicked = false;
    int ticksBefore = 0, paintsBefore = 0;
    QStringList notes;  // the window's note while Apply to All searched
    OpenLocator(seen, [&](frmFaceLocator& w) {
        if (!clicked && w.FaceShown && !Face::SearchRunning()) {
            clicked = true;
            ticksBefore = seen.ticks;
            paintsBefore = seen.counter.paints;
            // Apply to All, pressed from the event loop: a timer does not fire again inside its own tick.
            QMetaObject::invokeMethod(w.cmdApply[1], "click", Qt::QueuedConnection);
        } else if (clicked && Face::SearchRunning() && w.lblFaceNote->isVisible()) {
            notes << w.lblFaceNote->toolTip();
        }
    });
    ASSERT_TRUE(clicked) << "the locator did not come up with a fitted face";
    EXPECT_GT(seen.ticks, ticksBefore) << "no timer fired while Apply to All searched";
    EXPECT_GT(seen.counter.paints, paintsBefore) << "no paint was answered while Apply to All searched";
    ASSERT_FALSE(notes.isEmpty());
    EXPECT_TRUE(notes.front().contains(QStringLiteral("Looking for faces"))) << notes.front().toStdString();
    EXPECT_EQ(Local::EF[0]->DotCount(), 112);
    EXPECT_EQ(Local::EF[1]->DotCount(), 112);
}

TEST_F(FaceLocatorBusy, TheFaceExtractorPaintsDuringItsSearchAndClosedMeanwhileKeepsNothing) {
    Import(LargePhoto(QStringLiteral("first.jpg"), QStringLiteral("A000014.jpg")), 1);
    Import(LargePhoto(QStringLiteral("second.jpg"), QStringLiteral("A000022.jpg")), 2);
    // Add-Ins > Face Extractor with `step` run every few milliseconds while it is open.
    auto openExtractor = [](const std::function<void(frmFaceExtractor&)>& step) {
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (frmFaceExtractor* w = VisibleWindow<frmFaceExtractor>()) step(*w);
        });
        driver.start();
        App::MenuAction(QStringLiteral("mnuAddInsSub"), 3);
        driver.stop();
    };
    int ticks = 0;
    PaintsWhileSearching counter;
    int32_t entry = -1;
    openExtractor([&](frmFaceExtractor& w) {
        if (entry < 0) w.installEventFilter(&counter);
        if (!Face::SearchRunning()) return;
        entry = w.FDNo;
        if (++ticks == 1) w.update();
        if (ticks == 3) w.close();
    });
    EXPECT_GE(ticks, 3) << "the search did not let the timer fire";
    EXPECT_GT(counter.paints, 0) << "no paint was answered while the search ran";
    EXPECT_EQ(VisibleWindow<frmFaceExtractor>(), nullptr);
    ASSERT_GE(entry, 0);
    EXPECT_FALSE(Face::Entry(entry).Detected) << "the late result was kept";

    // Opened again, it searches anew and fits the face.
    bool located = false;
    openExtractor([&](frmFaceExtractor& w) {
        if (Face::SearchRunning() || !Face::Entry(w.FDNo).Located) return;
        located = true;
        w.reject();
    });
    EXPECT_TRUE(located);
    EXPECT_EQ(Face::Entry(entry).FaceTotal, 1);
}

}  // namespace
}  // namespace apptest
