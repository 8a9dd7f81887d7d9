// The face library's bench (FaceLibFixture.h).
#include "tests/editor/edit/StandInProjectHost.h"
#include "tests/editor/face/FaceLibFixture.h"

#include "editor/edit/EditProjectHost.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include <stdexcept>

namespace facelibtest {

namespace {

// Gives the face library tests their setup, their library files, and the clicks and wheel turns
// they send to the window. A face enters the library by the editor's own export: the picture goes
// into edit frame 0, ExportFaceLib runs, and the host below notes the saved name in the fixture's
// mSaved, which Face reads back. Open must come before the click, wheel and compare helpers, since
// they use mWindow unchecked.
class LibraryHost : public edittest::StandInProjectHost {
public:
    LibraryHost(bool& reopen, QString& saved) : mReopen(reopen), mSaved(saved) {}
    void ShowError(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
    void ShowFaceLibrary() override {
        // Copied before the branch, because the branch without a reopened window clears the
        // global.
        mSaved = Local::FaceLibLocateDest;
        if (mReopen) frmFaceLib::ShowNewFace(nullptr);
        else Local::FaceLibLocateDest.clear();
    }

private:
    bool& mReopen;
    QString& mSaved;
};

}  // namespace

void FaceLibFixture::SetUp() {
    RealEditFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
    // asked for here.
    if (HasFatalFailure()) return;
    // A fixed style and font keep the window's pixels independent of the desktop, which the kept
    // pictures rely on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(11)))
        << "the packaged font fonts-dejavu-core is missing";
    Edit::SetProjectHost(std::make_shared<LibraryHost>(mReopenOnSave, mSaved));
    mHost->InitView();
    ASSERT_TRUE(QDir().mkpath(Root().NativePath()));
    Local::FaceLibLocateDest.clear();
}

void FaceLibFixture::TearDown() {
    CloseWindow();
    // A window that opened without Open, as through ShowNewFace, is not in mWindow and would
    // outlive the test.
    if (frmFaceLib* other = frmFaceLib::Instance()) delete other;
    Local::FaceLibLocateDest.clear();
    Edit::SetProjectHost(nullptr);
    RealEditFixture::TearDown();
}

core::FolderItem FaceLibFixture::Root() const { return Local::PROF->FaceLibPath(); }

core::FolderItem FaceLibFixture::Sub(const QString& name) const {
    const core::FolderItem folder = Root().Child(name);
    EXPECT_TRUE(QDir().mkpath(folder.NativePath()));
    return folder;
}

core::FolderItem FaceLibFixture::Face(const QString& name, QColor colour, int w, int h, const core::FolderItem& folder) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // A darker band, so that a thumbnail shows which way up it is.
    for (int y = 0; y < h / 4; ++y)
        for (int x = 0; x < w; ++x) image.setPixelColor(x, y, colour.darker(160));
    const core::FolderItem picture = mSandbox.Documents().Child(name + QStringLiteral(".png"));
    EXPECT_TRUE(image.save(picture.NativePath()));
    EXPECT_TRUE(Local::EDIT->SetEditFrame(0, picture));
    // Emptied so that a name left by an earlier export can't pass for this one's.
    mSaved.clear();
    Local::EDIT->ExportFaceLib(0);
    const core::FolderItem saved = Root().Child(mSaved);
    EXPECT_TRUE(!mSaved.isEmpty() && saved.Exists()) << mSaved.toStdString();
    if (folder.NativePath().isEmpty() || folder == Root()) return saved;
    const core::FolderItem moved = folder.Child(saved.Name());
    // QFile::rename does not overwrite: a file of the same name already in the folder fails the
    // test.
    EXPECT_TRUE(QFile::rename(saved.NativePath(), moved.NativePath()));
    return moved;
}

// Exports once and writes the bytes count times, as name00.blb, name01.blb and so on; the exported
// file is removed first, so it doesn't add to the count.
void FaceLibFixture::Faces(const QString& name, int count, const core::FolderItem& folder) {
    const core::FolderItem one = Face(name, QColor(90, 140, 200), 48, 64, folder);
    const QByteArray bytes = Bytes(one);
    ASSERT_TRUE(QFile::remove(one.NativePath()));
    for (int i = 0; i < count; ++i)
        Write(folder.Child(name + QStringLiteral("%1.blb").arg(i, 2, 10, QLatin1Char('0'))), bytes);
}

QByteArray FaceLibFixture::Bytes(const core::FolderItem& file) {
    QFile f(file.NativePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void FaceLibFixture::Write(const core::FolderItem& file, const QByteArray& bytes) {
    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

frmFaceLib& FaceLibFixture::Open() {
    CloseWindow();
    frmFaceLib::ShowPalette(nullptr);
    mWindow = frmFaceLib::Instance();
    EXPECT_NE(mWindow, nullptr);
    // A reference must be returned, so a missing window can only end the test by throwing.
    if (!mWindow) throw std::runtime_error("the face library window did not open");
    mWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(mWindow, 2000));
    QApplication::processEvents();
    return *mWindow;
}

void FaceLibFixture::CloseWindow() {
    if (!mWindow) return;
    // The close may delete the window, at once or by a deferred delete, which is flushed next; the
    // QPointer is then null and the delete does nothing. Otherwise the delete ends the window
    // here.
    QPointer<frmFaceLib> closing = mWindow;
    mWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete closing.data();
    mWindow = nullptr;
}

void FaceLibFixture::ClickDir(int row) {
    // Rows are 20 pixels high: row 3 with the list scrolled by 40 is clicked at 3 * 20 + 5 - 40 =
    // 25.
    QTest::mouseClick(mWindow->panLibDir, Qt::LeftButton, {}, PaneAt(10, row * 20 + 5 - mWindow->scrLibDir->value()));
}

void FaceLibFixture::ClickFace(int x, int y) { QTest::mouseClick(mWindow->panLib, Qt::LeftButton, {}, PaneAt(x, y)); }

void FaceLibFixture::Wheel(QWidget* pane, int notches) {
    const QPoint at(50, 50);
    // Positive notches turn the wheel towards the user, scrolling down: 2 give an angle of -240.
    QWheelEvent wheel(QPointF(at), QPointF(pane->mapToGlobal(at)), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane, &wheel);
}

void FaceLibFixture::CompareWithKept(const QString& name) {
    // A focus mark or a blinking cursor would make the grabbed picture vary.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QApplication::processEvents();
    // Thumbnails pass through the engine's scaling: a channel may differ by one.
    testsupport::ExpectLikeKept(mWindow->grab().toImage(), QStringLiteral(BV_FACE_TEST_DIR "/kept"), name, 1);
}

}  // namespace facelibtest
