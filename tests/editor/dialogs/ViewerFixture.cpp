// The image viewer's bench.
#include "tests/editor/dialogs/ViewerFixture.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/dialogs/ViewerFolders.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <QTimer>


namespace viewertest {

// Builds a private world for each viewer test and takes it down again afterwards. SetUp pins the
// style and font, opens the sandboxed settings and language tables, and points HOME and the mounts
// table into a temporary folder, keeping the old values for TearDown. The picture helpers write
// their files where a test asks, usually below that home. Open must come before MakeAllThumbs and
// CompareWithGolden, because both use mWindow without checking it.
void ViewerFixture::SetUp() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(11)))
        << "the packaged font fonts-dejavu-core is missing";
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    Local::PROF = mSandbox.Open();
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    mHome = core::FolderItem(QString::fromStdString(mDir.File("home")));
    ASSERT_TRUE(QDir().mkpath(mHome.NativePath()));
    mOldHome = qgetenv("HOME");
    qputenv("HOME", mHome.NativePath().toUtf8());
    mOldMounts = ViewerFolders::MountsFile();
    // MountsFile hands out a reference, so assigning to it redirects later reads. The fixture
    // creates no file of this name.
    ViewerFolders::MountsFile() = QString::fromStdString(mDir.File("no-mounts"));
    mMain = std::make_unique<QWidget>();
    mMain->setGeometry(100, 100, 1024, 768);
    Local::Neighbours.frmMAIN = mMain.get();
}

void ViewerFixture::TearDown() {
    // The viewer is a child of mMain, so it goes first: resetting mMain would delete it too and
    // leave mWindow dangling.
    delete mWindow;
    mWindow = nullptr;
    Local::Neighbours.frmMAIN = nullptr;
    mMain.reset();
    ViewerFolders::MountsFile() = mOldMounts;
    qputenv("HOME", mOldHome);
    Local::LAN.reset();
    Local::PROF.reset();
}

core::FolderItem ViewerFixture::Folder(const QString& relative) {
    const core::FolderItem folder(mHome.NativePath() + u'/' + relative);
    // EXPECT rather than ASSERT, since gtest's fatal checks return without a value and so fit only
    // void functions.
    EXPECT_TRUE(QDir().mkpath(folder.NativePath()));
    return folder;
}

core::FolderItem ViewerFixture::Picture(const core::FolderItem& folder, const QString& name, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    const core::FolderItem file = folder.Child(name);
    // The text after the last dot decides the format: "a.b.JPG" gives "jpg" and is saved as
    // "JPEG", while "x.png" is saved as "PNG".
    const QString ext = name.section(u'.', -1).toLower();
    EXPECT_TRUE(image.save(file.NativePath(), ext == QStringLiteral("jpg") ? "JPEG" : ext.toUpper().toLatin1().constData()))
        << name.toStdString();
    return file;
}

void ViewerFixture::Write(const core::FolderItem& file, const QByteArray& bytes) {
    QFile f(file.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

frmImageViewer& ViewerFixture::Open() {
    // A second call destroys the earlier window, so a reference from a previous Open must not be
    // used after it. On the first call the pointer is null and the delete does nothing.
    delete mWindow;
    mWindow = new frmImageViewer(mMain.get());
    mWindow->show();
    QApplication::processEvents();
    return *mWindow;
}

void ViewerFixture::MakeAllThumbs() {
    // The thumbnails come in through the event loop as the pool makes them; a stuck pool ends the
    // wait after a minute, and the test then fails on the cells still to come.
    QElapsedTimer waited;
    waited.start();
    while (mWindow->ThumbsLeft() > 0 && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(mWindow->ThumbsLeft(), 0) << "thumbnails still to come";
    QApplication::processEvents();
}

core::FolderItem ViewerFixture::LargePng(const core::FolderItem& folder, const QString& name, int w, int h) {
    // One colour compresses to little and writes fast; the engine still decodes every pixel.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 60));
    const core::FolderItem file = folder.Child(name);
    EXPECT_TRUE(image.save(file.NativePath(), "PNG", 90)) << name.toStdString();
    return file;
}

void ViewerFixture::CompareWithGolden(const QString& name) {
    // With the focus gone, no focus frame or blinking caret can make one grab differ from the
    // next.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QApplication::processEvents();
    // Thumbnails pass through the engine's scaling: a channel may differ by one.
    testsupport::ExpectLikeKept(mWindow->grab().toImage(), QStringLiteral(BV_DIALOG_GOLDEN_DIR), name, 1);
}

}  // namespace viewertest
