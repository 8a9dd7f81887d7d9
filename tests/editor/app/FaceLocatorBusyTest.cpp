// The face locator while it searches a 12-megapixel photo, in the running editor: the search runs beside
// the window's thread, so the window's timers fire and its paints are answered meanwhile, and the points
// are those of the detection and fit run in one go; a close asked during the search closes the window
// with nothing applied and nothing kept; Apply to All searches the other photo the same way, its
// progress in the window's note; and the face extractor, which searches the same way, and closed during
// Apply to All's fit crops nothing. The face mixer searches from the main window, no modal window
// holding the user: a later start's pictures and the session's end wait for its search as they wait
// for a modal window, and a drop on the main window is refused meanwhile.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/FaceLocatorDriver.h"

#include "editor/app/SingleInstance.h"
#include "editor/app/frmMainMenus.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceMixer.h"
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
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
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
        ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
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

    // Two large photos in the edit views, the preview made: the face mixer and extractor can open.
    void ImportTwoPhotos() {
        Import(LargePhoto(QStringLiteral("first.jpg"), QStringLiteral("A000014.jpg")), 1);
        Import(LargePhoto(QStringLiteral("second.jpg"), QStringLiteral("A000022.jpg")), 2);
        for (int i = 0; i < 50 && !Local::EDIT->PreviewCreated; ++i) RunEventsFor(20);
        ASSERT_TRUE(Local::EDIT->PreviewCreated);
    }

    // Add-Ins > Face Mixer with `step` run every few milliseconds until it has opened, its searches
    // included.
    void OpenMixer(const std::function<void()>& step) {
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, step);
        driver.start();
        App::MenuAction(QStringLiteral("mnuAddInsSub"), 5);
        driver.stop();
    }

    // Add-Ins > Face Extractor with `step` run every few milliseconds while it is open.
    void OpenExtractor(const std::function<void(frmFaceExtractor&)>& step) {
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (frmFaceExtractor* w = VisibleWindow<frmFaceExtractor>()) step(*w);
        });
        driver.start();
        App::MenuAction(QStringLiteral("mnuAddInsSub"), 3);
        driver.stop();
    }

    // A plain 160 x 120 picture in the work folder, to hand over or drop; empty when it cannot be saved.
    QString SmallPicture(const char* name) {
        const QString path = QString::fromStdString(work.File(name));
        QImage small(160, 120, QImage::Format_RGB32);
        small.fill(Qt::darkCyan);
        return small.save(path, "PNG") ? path : QString();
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
    int ticks = 0;
    PaintsWhileSearching counter;
    int32_t entry = -1;
    OpenExtractor([&](frmFaceExtractor& w) {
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
    OpenExtractor([&](frmFaceExtractor& w) {
        if (Face::SearchRunning() || !Face::Entry(w.FDNo).Located) return;
        located = true;
        w.reject();
    });
    EXPECT_TRUE(located);
    EXPECT_EQ(Face::Entry(entry).FaceTotal, 1);
}

TEST_F(FaceLocatorBusy, ALaterStartsPictureWaitsUntilTheFaceMixersSearchHasEnded) {
    ImportTwoPhotos();
    const QString handed = SmallPicture("handed.png");
    ASSERT_FALSE(handed.isEmpty());
    const core::FolderItem before = Local::EF[0]->File;

    App::SingleInstance later{core::FolderItem(QString::fromStdString(TemporaryFile("")).chopped(1))};
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    std::atomic<int> result{-1};
    std::thread hand;
    bool changedDuringSearch = false;
    OpenMixer([&] {
        if (!Face::SearchRunning()) return;
        if (!hand.joinable()) hand = std::thread([&] { result = later.HandOff({handed}, 5000) ? 1 : 0; });
        if (!Local::EF[0] || !(Local::EF[0]->File == before)) changedDuringSearch = true;
    });
    ASSERT_TRUE(hand.joinable()) << "no search was seen running";
    while (result < 0) RunEventsFor(10);
    hand.join();
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(changedDuringSearch) << "the picture was loaded beneath the search";
    for (int i = 0; i < 100 && !(Local::EF[0] && Local::EF[0]->File == core::FolderItem(handed)); ++i)
        RunEventsFor(20);
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->File, core::FolderItem(handed)) << "the later start's picture was not taken";
    if (frmFaceMixer::Instance()) frmFaceMixer::Instance()->close();
}

TEST_F(FaceLocatorBusy, TheSessionsEndDuringTheFaceMixersSearchWritesTheAutosaveAndAsksNothing) {
    ImportTwoPhotos();
    Answering<QMessageBox> question([](QMessageBox* box) {
        if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
        else box->accept();
    });
    bool ended = false;
    OpenMixer([&] {
        if (ended || !Face::SearchRunning()) return;
        ended = true;
        startup->EndSession();  // as the signal's notifier calls it
    });
    ASSERT_TRUE(ended) << "no search was seen running";
    for (int i = 0; i < 100 && !startup->MainWindow()->ShutDown(); ++i) RunEventsFor(20);
    EXPECT_TRUE(startup->MainWindow()->ShutDown()) << "the editor did not end";
    EXPECT_FALSE(question.shown) << "a question came at the session's end";
    const core::FolderItem autosave = clsEdit::AutoSaveFile();
    EXPECT_TRUE(!autosave.IsNull() && autosave.Exists()) << "the work was not kept in the autosave";
    RunTheQuitOut();
}

TEST_F(FaceLocatorBusy, APictureDroppedOnAnEditViewDuringTheFaceMixersSearchIsRefused) {
    ImportTwoPhotos();
    const QString dropped = SmallPicture("dropped.png");
    ASSERT_FALSE(dropped.isEmpty());
    const core::FolderItem before = Local::EF[0]->File;
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(dropped)});
    bool tried = false, taken = false;
    OpenMixer([&] {
        if (tried || !Face::SearchRunning()) return;
        tried = true;
        taken = DropOnEditView(0, carried);
    });
    ASSERT_TRUE(tried) << "no search was seen running";
    EXPECT_FALSE(taken) << "the edit view took a drop during the search";
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->File, before) << "the picture was replaced beneath the search";
    if (frmFaceMixer::Instance()) frmFaceMixer::Instance()->close();
    // Once the search has ended the view takes a drop again.
    RunEventsFor(50);
    EXPECT_TRUE(DropOnEditView(0, carried));
}

TEST_F(FaceLocatorBusy, TheFaceExtractorClosedDuringApplyToAllsFitCropsNothing) {
    ImportTwoPhotos();
    struct Shown {
        int32_t w, h;
        float x, y;
        bool operator==(const Shown&) const = default;
    };
    auto shown = [](int f) {
        const clsFrame& frame = *Local::EF[size_t(f)];
        return Shown{frame.FrameWidth(), frame.FrameHeight(), frame.FramePosX(), frame.FramePosY()};
    };
    const Shown before[2] = {shown(0), shown(1)};
    // Any question that comes is answered so that the apply goes on.
    QStringList asked;
    QTimer answering;
    answering.setInterval(5);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (auto* box = VisibleWindow<QMessageBox>()) {
            asked << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
            else box->accept();
        }
    });
    answering.start();
    bool clicked = false, closed = false;
    OpenExtractor([&](frmFaceExtractor& w) {
        if (closed || w.Strip.SourceTotal != 2) return;
        const Face::FACEBASE& second = Face::Entry(w.Strip.SourceData[2].FDNo);
        if (!clicked && !Face::SearchRunning() && Face::Entry(w.FDNo).Located) {
            clicked = true;
            QMetaObject::invokeMethod(w.cmdApply[1], "click", Qt::QueuedConnection);  // Apply to All
        } else if (clicked && Face::SearchRunning() && second.Detected && !second.Located) {
            closed = true;  // during the fit of the second photo's face
            w.close();
        }
    });
    answering.stop();
    ASSERT_TRUE(closed) << "no fit was seen running after Apply to All";
    EXPECT_EQ(VisibleWindow<frmFaceExtractor>(), nullptr);
    EXPECT_TRUE(shown(0) == before[0]) << "the first picture was cropped after the close";
    EXPECT_TRUE(shown(1) == before[1]) << "the second picture was cropped after the close";
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
}  // namespace apptest
