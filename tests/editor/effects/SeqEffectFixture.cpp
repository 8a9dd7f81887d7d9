// The sequence effect window's bench (SeqEffectFixture.h).
#include "tests/editor/effects/SeqEffectFixture.h"

#include "editor/effects/frmCameraEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tests/editor/PinnedFont.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/OwnTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QUrl>

namespace seqeffecttest {
namespace {

// The main window's host reloads the open effect window when another sequence becomes current.
class EffectHost : public edittest::OffscreenEditHost {
public:
    using OffscreenEditHost::OffscreenEditHost;
    void ReloadSequenceEffects() override { frmCameraEffect::ReloadOpen(); }
};

}  // namespace

// The base needs the movie and the GL bench first, then two sequences of ten frames are laid out
// with the first one current. The flags are cleared last, because the tests take a changed flag as
// the sign of an edit made through the window.
void SeqEffectFixture::SetUp() {
    mHost = std::make_shared<EffectHost>(mGL);
    RealEditFixture::SetUp();
    // A fatal failure in the base's SetUp only returns from that function, so it has to be asked
    // for here before the movie is used.
    if (HasFatalFailure()) return;
    // Text sizes depend on the font, so it is fixed before a window is built.
    ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
        << "the packaged font fonts-dejavu-core is missing";
    Local::MORPH->Width(320);
    Local::MORPH->Height(240);
    Local::MORPH->SeqAdd(1);
    for (const auto& s : Local::MORPH->Seq) s->Frames(10);
    Local::MORPH->SeqSwitchOnly(0);
    // The frames are counted again once every sequence has its length.
    Local::MORPH->CalcFrames();
    Local::NoAutoChange = false;
    Local::EDIT->EditChange = false;
    mMain = std::make_unique<QWidget>();
    mMain->setGeometry(100, 60, 1024, 768);
}

// The windows are closed and deleted before the main window they were opened with. The globals
// outlive a test, so the loaded flags are reset by hand for the next one.
void SeqEffectFixture::TearDown() {
    if (frmCameraEffect* w = frmCameraEffect::Instance()) {
        w->close();
        delete w;
    }
    // A test may leave several camera editors open, at most one for each kind in this table; empty
    // entries are skipped.
    for (auto& w : Local::frmCamera) {
        if (w) {
            w->close();
            delete w.data();
        }
    }
    Local::CameraWindowLoaded = {};
    Local::SeqEffectWindowLoaded = false;
    mMain.reset();
    Local::NoAutoChange = false;
    RealEditFixture::TearDown();
}

core::FolderItem SeqEffectFixture::Picture(const QString& name, QColor from, QColor to, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x) {
        // The first column is exactly `from` and the last exactly `to`. From black to white over
        // 64 columns, column 32 gives 32 / 63 * 255, cut down to 129. A picture one column wide
        // would divide by zero, so it takes `from`.
        const double t = w > 1 ? double(x) / (w - 1) : 0.0;
        const QColor c(int(from.red() + (to.red() - from.red()) * t), int(from.green() + (to.green() - from.green()) * t),
                       int(from.blue() + (to.blue() - from.blue()) * t));
        for (int y = 0; y < h; ++y) image.setPixel(x, y, c.rgb());
    }
    const core::FolderItem file = mSandbox.Documents().Child(name);
    // QImage::save picks the format from the name's suffix, so the name needs one such as ".png".
    EXPECT_TRUE(image.save(file.NativePath()));
    return file;
}

void SeqEffectFixture::KeyFrames() {
    const QColor colours[2] = {QColor(200, 40, 40), QColor(40, 40, 200)};
    for (int32_t slot = 0; slot < 2; ++slot) {
        // Both ends of the gradient are the same colour, so each key picture is plain, and it has
        // the movie's size of 320 x 240.
        const core::FolderItem file = Picture(QStringLiteral("key%1.png").arg(slot), colours[slot], colours[slot], 320, 240);
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(frame->LoadSource(file, false, false, true));
        frame->CreateFrame();
        Local::NOWSEQ->SF[size_t(slot)] = frame;
    }
    Local::NOWSEQ->PopSF();
    Local::EDIT->InitCreatePreview(false);
    mHost->InitView();
    // Building the key frames is preparation, so it must not look like an edit to the test.
    Local::EDIT->EditChange = false;
}

frmCameraEffect& SeqEffectFixture::Open() {
    frmCameraEffect::ShowPalette(mMain.get());
    frmCameraEffect* w = frmCameraEffect::Instance();
    if (!w) throw std::runtime_error("the window did not open");
    return *w;
}

// Valid only while the window is open: the instance is dereferenced without a check, so call Open
// first.
frmCameraEffect& SeqEffectFixture::Window() const { return *frmCameraEffect::Instance(); }

// A check box is clicked on its box, which takes the click whatever its caption's length; any other
// control in its middle.
void SeqEffectFixture::Click(QWidget* w, Qt::MouseButton button) {
    QPoint at(w->width() / 2, w->height() / 2);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        // The style is asked where the box lies, since the middle of a wide check box can fall
        // beyond its caption.
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    QTest::mouseClick(w, button, Qt::NoModifier, at);
}

// A real double click reaches a widget as a complete click followed by the double click, so
// handlers for the single click get their turn here too.
void SeqEffectFixture::DoubleClick(QWidget* w) {
    const QPoint at(w->width() / 2, w->height() / 2);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

void SeqEffectFixture::Drop(QWidget* w, const QString& path) {
    QMimeData data;
    if (!path.isEmpty()) data.setUrls({QUrl::fromLocalFile(path)});
    else data.setText(QStringLiteral("no file"));
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // As in a real drag, a widget that refuses the drag gets no drop. Nothing is reported, so the
    // caller has to check the outcome.
    if (!enter.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

// The focus events are sent directly, so the field gets them even when its window is not the
// active one. Ctrl+A selects the old text, which the first key then replaces, and leaving the
// field makes it take the value over.
void SeqEffectFixture::Type(QWidget* field, const QString& text) {
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(field, &in);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

void SeqEffectFixture::Drag(QSlider* slider, int value) {
    // The user drags the knob: every position on the way is reported.
    slider->setSliderDown(true);
    // From 50 to 20 the knob passes 49, 48 and so on, thirty positions in all. The target has to
    // lie within the slider's range: a position beyond it is held at the limit, and the loop would
    // never reach the value.
    const int step = value >= slider->value() ? 1 : -1;
    while (slider->value() != value) slider->setSliderPosition(slider->value() + step);
    slider->setSliderDown(false);
}

void SeqEffectFixture::NextFileDialog(const QString& path) {
    // The path is captured by value because the lambda runs only when the dialog is shown, after
    // this function has returned.
    WhenShown<QFileDialog>([path](QFileDialog* d) {
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(d, "reject");
            return;
        }
        d->selectFile(path);
        // QFileDialog's accept is protected, so it is invoked by its name.
        QMetaObject::invokeMethod(d, "accept");
    });
}

QJsonObject SeqEffectFixture::SavedDump() {
    // Saving may change the flag, so it is put back afterwards and a dump in the middle of a test
    // leaves the flag as it was.
    const bool changed = Local::EDIT->EditChange;
    // Each save gets a new name, saved1.blp, saved2.blp and so on, so a dump never reads a file
    // left by an earlier save.
    const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("saved%1.blp").arg(++mSaves));
    EXPECT_TRUE(Local::EDIT->ProjectSave(file, false));
    Local::EDIT->EditChange = changed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), mSandbox.Data().NativePath());
    const testsupport::OwnToolRun tool =
        testsupport::RunOwnTool(QStringLiteral(BV_PROJECT_TOOL), {QStringLiteral("--dump"), file.NativePath()}, env, 60000);
    EXPECT_TRUE(tool.finished);
    EXPECT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    // Output that is not valid JSON gives an empty object here, and the callers then get empty
    // lists.
    return QJsonDocument::fromJson(tool.out).object();
}

QJsonArray SeqEffectFixture::SavedLayers(int sequence) {
    const QJsonObject dump = SavedDump();
    return dump[QStringLiteral("sequences")].toArray()[sequence].toObject()[QStringLiteral("layerSettings")].toArray();
}

QJsonArray SeqEffectFixture::SavedMovieLayers() {
    const QJsonObject dump = SavedDump();
    return dump[QStringLiteral("movie")].toObject()[QStringLiteral("layerSettings")].toArray();
}

QImage SeqEffectFixture::Render() {
    // The preview is drawn first; the picture returned is the one the host holds after that.
    Local::MORPH->Preview();
    return mHost->shot;
}

}  // namespace seqeffecttest
