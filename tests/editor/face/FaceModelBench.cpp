// The face model dialog's bench on the real engine.
#include "tests/editor/face/FaceModelBench.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/face/Face.h"
#include "editor/face/FaceModelEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include <cmath>

namespace facemodeltest {

namespace {

// Pixels per face-space unit, about 2.008, so 256 units fill the 514-pixel picture in EngineModel.
// At and OnDot fall back on it while no dialog is open.
constexpr float kScale = 514.0f / 256.0f;

void SendMouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers keys) {
    // Callers pass positions as the canvas's handlers count them; the widget's own are 2 pixels
    // further right and down, so (40, 40) goes out as (42, 42).
    const QPointF local(p.x() + 2, p.y() + 2);
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held, keys);
    // sendEvent delivers synchronously, so the handlers have run by the time a helper returns and
    // a test can check the result at once.
    QApplication::sendEvent(w, &event);
}

}  // namespace

void FaceModelBench::SetUp() {
    // A failed ASSERT here leaves SetUp and skips the test body, but TearDown still runs.
    ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
        << "the packaged font fonts-dejavu-core is missing";
    // Must precede the engine calls below, which need the library's path.
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    Local::PROF = mSandbox.Open();
    ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    Local::ChooseCancel = false;
    // The engine's dot pictures, as the editor makes them at start.
    Declares::libDotStyleMake();
    Face::InitFaceEngine();
    ASSERT_TRUE(Face::FaceEngineInited);
}

void FaceModelBench::TearDown() {
    // The dialog goes first, while the engine, language tables and settings it was opened over
    // still exist. The rest is process-wide state, cleared so that the next test starts without
    // it.
    mDialog.reset();
    Face::QuitFaceEngine();
    Local::LAN.reset();
    Local::PROF.reset();
    Local::ResourcesFolder(core::FolderItem());
    Declares::EngineLibraryFile(QString());
}

Face::FaceModelData FaceModelBench::Live() { return Face::CurrentFaceModel(); }

QImage FaceModelBench::EngineModel() {
    Declares::EnginePicture picture(514, 514);
    picture.Image().fill(Qt::white);
    const std::vector<float> shape(Face::MeanShape.begin(), Face::MeanShape.end());
    Declares::libFaceGraphDrawBegin(picture, 514);
    Declares::libFFDrawFaceModel(picture, shape, kScale, 0, 0, -1, -1, 0xFF0000FFu, 0xFFFF0000u);
    Declares::libFaceGraphDrawEnd(picture);
    // A deep copy, because the picture that owns the pixels is destroyed on return.
    return picture.Image().copy();
}

void FaceModelBench::SetModel(const Face::FaceModelData& model) {
    Face::FaceModelDot = model.Kinds;
    // The line buffer and its separate count have to agree, and both must be filled before
    // SendFaceModel hands the model over.
    Face::FM_CLBuf.clear();
    for (const auto& [a, b] : model.Lines) Face::FM_CLBuf.push_back({a, b, 0});
    Face::FM_TotalCL = int32_t(model.Lines.size());
    Face::SendFaceModel();
}

Face::FaceModelData FaceModelBench::Model(std::vector<std::pair<int16_t, int16_t>> lines, uint8_t kind) {
    Face::FaceModelData model;
    // One kind for each of the 112 face points, all the same.
    model.Kinds.assign(112, kind);
    model.Lines = std::move(lines);
    return model;
}

frmFaceModel& FaceModelBench::Open() {
    mDialog = std::make_unique<frmFaceModel>();
    mDialog->show();
    // Lets the events queued by show() run before the test sends input.
    QCoreApplication::processEvents();
    return *mDialog;
}

QPoint FaceModelBench::At(int fx, int fy) const {
    const double scale = mDialog ? double(mDialog->SHOW_SCALE) : double(kScale);
    // Rounding up makes the way back truncate to the same point: at scale 2.0078, 100 becomes
    // 200.78, then 201, and 201 / 2.0078 = 100.1. Rounding down would give 200 and land in 99.
    // This needs a scale of at least 1.
    return QPoint(int(std::ceil(double(fx) * scale)), int(std::ceil(double(fy) * scale)));
}

QPoint FaceModelBench::OnDot(int i) const {
    // MeanShape holds the 112 x values first, then the 112 y values, so i must lie in 0 to 111.
    const float x = Face::MeanShape[size_t(i)], y = Face::MeanShape[size_t(112 + i)];
    // Four canvas pixels expressed in face units, about 1.99 at kScale.
    const float r = float(4.0 / (mDialog ? double(mDialog->SHOW_SCALE) : double(kScale)));
    const std::vector<float> shape(Face::MeanShape.begin(), Face::MeanShape.end());
    // Tries the nine integer points around the rounded dot, row by row, and takes the first that
    // picks i itself, since a close neighbour may win at some of them.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int fx = int(std::lround(x)) + dx, fy = int(std::lround(y)) + dy;
            if (Face::PickModelDot(shape, float(fx), float(fy), r) == i) return At(fx, fy);
        }
    // Records the failure without stopping the test; the caller still gets a position.
    ADD_FAILURE() << "point " << i << " cannot be picked alone";
    return At(int(x), int(y));
}

void FaceModelBench::Move(QPoint p) { SendMouse(mDialog->pHand, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier); }

// Sends no move first, so any hover state is what the last Move left. The dialog must be open.
void FaceModelBench::Press(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    SendMouse(mDialog->pHand, QEvent::MouseButtonPress, p, button, button, keys);
    // Qt leaves the released button out of the held set, hence NoButton here.
    SendMouse(mDialog->pHand, QEvent::MouseButtonRelease, p, button, Qt::NoButton, keys);
}

void FaceModelBench::Click(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
    Move(p);
    Press(p, button, keys);
}

void FaceModelBench::PressThumb(int index) {
    CanvasAR* c = mDialog->pLib[size_t(index)];
    SendMouse(c, QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    SendMouse(c, QEvent::MouseButtonRelease, QPoint(40, 40), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

QString FaceModelBench::WriteFile(const QString& name, const QByteArray& bytes) const {
    const QString path = mSandbox.Documents().Child(name).NativePath();
    QFile file(path);
    // EXPECT, as ASSERT cannot be used in a function that returns a value. Truncate replaces an
    // earlier file of the same name, and the QFile destructor flushes and closes before the caller
    // reads the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    return path;
}

void FaceModelBench::CompareWithKept(const QImage& picture, const QString& name) {
    // BV_FACE_TEST_DIR must be a string literal, as it is joined to "/kept" at compile time.
    testsupport::ExpectLikeKept(picture, QStringLiteral(BV_FACE_TEST_DIR "/kept"), name, 1);
}

}  // namespace facemodeltest
