// Every undo step is one user action, in the running editor on a real X server and the real engine:
// after a crop, a load, a face tool's apply or a load that fails, the Edit menu's Undo item names the
// step just taken, and Edit > Undo gives back the project exactly as it was saved before it (read
// back by project_tool, with the views' zoom, the preview zoomed by the user at the start) with
// the movie's size and size mode, the step before it staying; Edit > Redo gives the action's result
// back. A point edit undone in the face locator leaves its zoom alone.
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include "editor/dialogs/frmCrop.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectContent.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/face/DrawnFace.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace apptest {
namespace {

// The movie's size and size mode as the editor holds them.
struct MovieSize {
    int32_t width = 0, height = 0, mode = 0;
    bool operator==(const MovieSize&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MovieSize& s) {
    return out << s.width << "x" << s.height << " (mode " << s.mode << ")";
}

// The user's ways to the actions, open to the table of cases below.
class UndoSteps : public ProgramWiring {
public:
    using AppSandbox::AnswerTheSetUp;
    using AppSandbox::messages;
    using AppSandbox::RunEventsFor;
    using AppSandbox::Start;
    using ProgramWiring::Picture;

    std::string UndoText() { return Bar().Item(QStringLiteral("mnuEditSub"), 0)->text().toStdString(); }
    static MovieSize Size() { return {Local::MORPH->Width(), Local::MORPH->Height(), Local::MORPH->SizeMode}; }

    // The project as File > Save writes it, read back by project_tool: the movie and every sequence,
    // each with the zoom and the shown part of its three views as the program's reader reads them.
    QJsonObject Project() {
        const core::FolderItem file(QString::fromStdString(data.File("state" + std::to_string(++mSaves) + ".blp")));
        if (!Local::EDIT->ProjectSave(file, false)) {
            ADD_FAILURE() << "the project was not saved";
            return {};
        }
        const testsupport::CommandResult dump = testsupport::RunCommand({BV_PROJECT_TOOL, "--dump", file.NativePath().toStdString()});
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        const QJsonObject all = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
        QJsonArray sequences = all["sequences"].toArray();
        ProjectContent content;
        EXPECT_EQ(OpenProjectContent(file, content), ProjectError::None);
        for (qsizetype k = 0; k < sequences.size() && size_t(k) < content.Sequences.size(); ++k) {
            const StoredSequence& s = *content.Sequences[size_t(k)];
            // The zoom the user chose for each view: its mode and a free zoom's factor. (A fitting
            // mode's factor follows the window and the picture; where a view is scrolled to follows
            // the picture's and the movie's size, which these steps change.)
            QJsonArray views;
            for (size_t i = 0; i < 3; ++i) {
                QJsonObject view{{"mode", s.EditViewMode[i]}};
                if (s.EditViewMode[i] == 14) view.insert("scale", double(s.EditViewScale[i]));
                views.append(view);
            }
            QJsonObject sequence = sequences[k].toObject();
            sequence.insert("views", views);
            sequences[k] = sequence;
        }
        return {{"movie", all["movie"]}, {"sequences", sequences}};
    }
    static std::string Text(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

    // A drawn face of w x h in the sandbox, its centre in the middle; its path.
    QString FacePicture(const std::string& name, int w, int h) {
        const QString path = QString::fromStdString(data.File(name));
        EXPECT_TRUE(facetest::DrawnFace(w, h, w / 2, h / 2, std::min(w, h) / 4).save(path, "PNG"));
        return path;
    }
    // A file of that name whose bytes are no picture, and no dot data: a dot takes a line of two fields.
    QString Broken(const std::string& name) {
        const QString path = QString::fromStdString(data.File(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("broken\n");
        return path;
    }

    // Image > Import Image 1... or 2..., the file picked in the open dialog; every message answered.
    void Import(int image, const QString& file) {
        bool picked = false;
        WhenShown<QFileDialog>([&picked, file](QFileDialog* d) {
            picked = true;
            d->selectFile(file);
            QMetaObject::invokeMethod(d, "accept");
        });
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            if (auto* box = VisibleWindow<QMessageBox>()) {
                messages << box->text();
                box->accept();
            }
        });
        answer.start();
        Choose("mnuImageSub", image == 1 ? 0 : 7);
        RunEventsFor(100);
        answer.stop();
        EXPECT_TRUE(picked) << "the open dialog of image " << image << " did not come up";
    }
    // Image > Crop... of image 1: the 1 : 1 preset, OK.
    void CropSquare() { ASSERT_TRUE(apptest::CropSquare([this] { Choose("mnuImageSub", 1); })) << "the crop dialog did not come up"; }
    // Add-Ins > Face Locator..., once the first face is fitted the apply button `button` (0 Apply
    // to This, 1 Apply to All, 2 Add to This, 3 Add to All).
    void FaceLocator(int button) {
        ASSERT_TRUE(DriveFaceWindow<frmFaceLocator>([button](frmFaceLocator& w) { w.cmdApply[size_t(button)]->click(); },
                                                    [this] { Choose("mnuAddInsSub", 4); }))
            << "the face locator did not come up with a fitted face";
    }
    // Add-Ins > Face Extractor..., Apply All.
    void FaceExtractor() {
        ASSERT_TRUE(DriveFaceWindow<frmFaceExtractor>([](frmFaceExtractor& w) { w.cmdApply[1]->click(); },
                                                      [this] { Choose("mnuAddInsSub", 3); }))
            << "the face extractor did not come up";
    }

    // Two faces as launch documents.
    void StartWithTwoFaces() {
        AnswerTheSetUp();
        ASSERT_EQ(Start({FacePicture("first.png", 300, 360), FacePicture("second.png", 360, 300)}), -1)
            << messages.join(QStringLiteral("; ")).toStdString();
        RunEventsFor(300);
        ASSERT_TRUE(Local::EDIT && Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    }
    // Two sequences: the first of two faces, then Sequence > Add Sequence, which starts the second on
    // the first's image 2 and makes it current. The movie keeps the size the first sequence's image 1
    // gave it.
    void StartWithTwoSequences() {
        StartWithTwoFaces();
        Choose("mnuSeqSub", 0);
        ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    }

    // Two notches of the wheel towards the user on the middle of the preview, as Qt delivers them
    // to the preview's surface: the preview zooms in, which no undo step is to take back. (With one
    // picture there is no preview yet.)
    void ZoomThePreview() {
        if (!Local::EDIT->PreviewCreated) return;
        QWidget& main = *startup->MainWindow();
        const QPoint at = startup->MainWindow()->PB->mapTo(&main, InEditView(2));
        QWidget* surface = main.childAt(at);
        ASSERT_TRUE(surface) << "no preview under the middle of its window";
        const float before = Local::NOWSEQ->ViewScale();
        for (int k = 0; k < 2; ++k) {
            const QPointF local = surface->mapFrom(&main, QPointF(at));
            QWheelEvent wheel(local, surface->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(surface, &wheel);
        }
        QApplication::processEvents();
        ASSERT_NE(Local::NOWSEQ->ViewScale(), before) << "the wheel did not zoom the preview";
    }

    int mSaves = 0;
};

struct Case {
    const char* id;
    std::function<void(UndoSteps&)> start;     // the project the user starts from
    std::function<void(UndoSteps&)> previous;  // the step the user takes before the action
    std::function<void(UndoSteps&)> act;
    const char* undo;  // the Undo item after the action; none for an action that comes to nothing
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.id; }

void OnePicture(UndoSteps& t) {
    t.AnswerTheSetUp();
    ASSERT_EQ(t.Start({t.Picture("a.png", 160, 120)}), -1);
    t.RunEventsFor(300);
}
void OneFace(UndoSteps& t) {
    t.AnswerTheSetUp();
    ASSERT_EQ(t.Start({t.FacePicture("first.png", 300, 360)}), -1);
    t.RunEventsFor(300);
}

const Case kCases[] = {
    {"FaceLocatorApplyToAllAfterACrop", [](UndoSteps& t) { t.StartWithTwoFaces(); }, [](UndoSteps& t) { t.CropSquare(); },
     [](UndoSteps& t) { t.FaceLocator(1); }, "Undo Face Locator"},
    {"FaceLocatorAddToThisAfterALoad", OneFace, [](UndoSteps& t) { t.Import(2, t.FacePicture("second.png", 360, 300)); },
     [](UndoSteps& t) { t.FaceLocator(2); }, "Undo Face Locator"},
    // The crop of the picture the movie takes its size from, in the second sequence, whose first
    // picture did not give the movie its size.
    {"CropInTheSecondSequence", [](UndoSteps& t) { t.StartWithTwoSequences(); },
     [](UndoSteps& t) { t.Import(2, t.FacePicture("third.png", 320, 280)); }, [](UndoSteps& t) { t.CropSquare(); },
     "Undo Crop (image 1)"},
    {"FaceExtractorApplyAllOverTwoSequences", [](UndoSteps& t) { t.StartWithTwoSequences(); },
     [](UndoSteps& t) { t.Import(2, t.FacePicture("third.png", 320, 280)); }, [](UndoSteps& t) { t.FaceExtractor(); },
     "Undo Face Extractor"},
    {"APictureThatCannotBeReadInPlaceOfImage2", OnePicture,
     [](UndoSteps& t) { t.Import(2, t.Picture("b.png", 200, 100)); },
     [](UndoSteps& t) {
         t.messages.clear();
         t.Import(2, t.Broken("broken.png"));
         EXPECT_FALSE(t.messages.isEmpty()) << "the user was not told";
     },
     nullptr},
    {"DotDataThatCannotBeReadOntoImage2", OnePicture, [](UndoSteps& t) { t.Import(2, t.Picture("b.png", 200, 100)); },
     [](UndoSteps& t) { t.Import(2, t.Broken("broken.bld")); }, nullptr},
};

// The project, its movie size and the Undo item at one moment.
struct Moment {
    std::string project;
    MovieSize size;
    std::string undo;
};

class UndoStep : public UndoSteps, public ::testing::WithParamInterface<Case> {
protected:
    Moment Now() { return {Text(Project()), Size(), UndoText()}; }
    void ExpectAt(const Moment& m, const char* what) {
        SCOPED_TRACE(what);
        const Moment now = Now();
        EXPECT_EQ(now.project, m.project);
        EXPECT_EQ(now.size, m.size);
        EXPECT_EQ(now.undo, m.undo);
    }
};

TEST_P(UndoStep, IsOneUserActionAndItsUndoGivesBackTheProjectBeforeIt) {
    const Case& c = GetParam();
    c.start(*this);
    if (HasFatalFailure()) return;
    ZoomThePreview();
    if (HasFatalFailure()) return;
    const Moment first = Now();
    c.previous(*this);
    if (HasFatalFailure()) return;
    const Moment before = Now();
    ASSERT_NE(before.project, first.project) << "the step before changed nothing";

    c.act(*this);
    if (HasFatalFailure()) return;
    if (!c.undo) {
        // Nothing came of it, and no step: Undo takes back the step before.
        ExpectAt(before, "after the action that failed");
        Choose("mnuEditSub", 0);
        ExpectAt(first, "after Undo");
        Local::EDIT->Clear();
        return;
    }
    const Moment after = Now();
    EXPECT_EQ(after.undo, c.undo);
    EXPECT_NE(after.project, before.project) << "the action changed nothing";

    // Undo gives back the project before the action and keeps the step before it; a second Undo
    // gives back the project before that step: the history held its state whole.
    Choose("mnuEditSub", 0);
    ExpectAt(before, "after Undo");
    Choose("mnuEditSub", 0);
    ExpectAt(first, "after a second Undo");
    // Redo gives back the action's result.
    Choose("mnuEditSub", 1);
    Choose("mnuEditSub", 1);
    ExpectAt(after, "after Redo");
    Local::EDIT->Clear();  // nothing to offer for saving at closing
}

// No instance name, so the runs keep the suite's name.
INSTANTIATE_TEST_SUITE_P(, UndoStep, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.id); });

// A point dragged on the face locator's zoomed canvas, then undone: the points go back, the zoom and
// the shown square stay as the user set them.
TEST_F(UndoSteps, UndoOfAFaceLocatorPointEditKeepsItsZoom) {
    StartWithTwoFaces();
    Face::Shape fitted{}, undone{};
    Face::ViewRect zoomed{}, shown{};
    float zoomedScale = 0, shownScale = 0;
    bool edited = false;
    ASSERT_TRUE(DriveFaceWindow<frmFaceLocator>(
        [&](frmFaceLocator& w) {
            w.cmdZoom[0]->click();
            w.cmdZoom[0]->click();
            zoomed = w.View.PScale;
            zoomedScale = w.View.ViewScale;
            fitted = w.Shown().DotXY;
            // The first eye's point, dragged on the canvas as a hand drags it.
            constexpr int kEyePoint = 34;
            const float side = float(w.pHand->ScaleWidth());
            const QPoint from(int(std::lround((fitted[kEyePoint] - zoomed.left) / zoomed.width * side)),
                              int(std::lround((fitted[Face::kPoints + kEyePoint] - zoomed.top) / zoomed.height * side)));
            auto send = [&w](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
                const QPointF local(p.x() + 2, p.y() + 2);
                QMouseEvent event(type, local, w.pHand->mapToGlobal(local), button, held, Qt::NoModifier);
                QApplication::sendEvent(w.pHand, &event);
            };
            send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
            send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i <= 4; ++i) send(QEvent::MouseMove, from + QPoint(2 * i, 2 * i), Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, from + QPoint(8, 8), Qt::LeftButton, Qt::NoButton);
            edited = w.Shown().DotXY != fitted && w.cmdUndo[0]->isEnabled();
            w.cmdUndo[0]->click();
            undone = w.Shown().DotXY;
            shown = w.View.PScale;
            shownScale = w.View.ViewScale;
            w.cmdCancel->click();
        },
        [this] { Choose("mnuAddInsSub", 4); }))
        << "the face locator did not come up with a fitted face";
    ASSERT_TRUE(edited) << "the drag moved no point";
    EXPECT_EQ(undone, fitted) << "the points did not go back";
    ASSERT_LT(zoomedScale, 1.0f) << "the canvas did not zoom";
    EXPECT_EQ(shownScale, zoomedScale);
    EXPECT_EQ(shown, zoomed);
    EXPECT_EQ(UndoText(), "Undo Load Image (image 2)") << "the locator's own undo is no step of the editor";
    Local::EDIT->Clear();
}

}  // namespace
}  // namespace apptest
