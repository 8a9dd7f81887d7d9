// The project half's bench.
#include "tests/editor/edit/ProjectLifeFixture.h"

#include "editor/edit/EditCommandHooks.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace edittest {

// Builds on the editor bench for tests that save, autosave and recover projects. SetUp puts a
// recording project host and the two save hooks into the editor's globals, then points the
// settings at the sandbox's documents folder; TearDown takes them out again before the base class
// does its own. ChainProject then fills the movie through PictureFrame and wipes the traces of
// building it.
void ProjectLifeFixture::SetUp() {
    EditFixture::SetUp();
    Edit::SetProjectHost(mProject);
    // The save command's dialog and save, as the program's start-up connects them: the dialog
    // answered by the stand-in host, the save the editor's own.
    Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    hooks.ChooseProjectToSave = [this](const core::FolderItem& folder, const QString& name) {
        return mProject->AskSaveFile(folder, name, Local::GetProjectFileFilter(), QStringLiteral("Save"));
    };
    hooks.ProjectSave = [this](const core::FolderItem& file, bool autosave) { return Edit().ProjectSave(file, autosave); };
    QDir().mkpath(Documents().NativePath());
    Local::PROF->AutoRecover(true);
    Local::PROF->AutoSaveEvery(1);
    Local::PROF->ProjectPath(Documents());
    // An empty path stops the set-up here, before the removal that keeps an earlier run's autosave
    // file out of this test.
    ASSERT_FALSE(clsEdit::AutoSaveFile().NativePath().isEmpty());
    QFile::remove(clsEdit::AutoSaveFile().NativePath());
}

void ProjectLifeFixture::TearDown() {
    QFile::remove(clsEdit::AutoSaveFile().NativePath());
    // Both hooks capture this fixture, so they must be gone before it is destroyed.
    Edit::CommandHooks() = Edit::EditCommandHooks();
    Edit::SetProjectHost(nullptr);
    EditFixture::TearDown();
}

// The file on disk is 4 x 3 whatever size is asked for; width and height go only to
// SetPictureSize, which has to run before LoadSource.
std::shared_ptr<clsFrame> ProjectLifeFixture::PictureFrame(int32_t slot, const QString& name, int32_t width,
                                                            int32_t height) {
    SetPictureSize(width, height);
    const core::FolderItem picture = DocumentFile(name);
    // A real picture, so that an XML project can embed it; the stand-in engine takes any size.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10 * slot, 80, 160));
    EXPECT_TRUE(image.save(picture.NativePath(), "PNG"));
    auto frame = std::make_shared<clsFrame>();
    frame->Index(slot);
    EXPECT_TRUE(frame->LoadSource(picture, false, false, true));
    return frame;
}

void ProjectLifeFixture::ChainProject(int32_t count) {
    MovieOf(count);
    // Runs downwards so that sequence 0 is switched to last and stays current. Neighbours share a
    // picture file, written twice: with count 3, p1.png is saved with red 0 for j = 1, then
    // overwritten with red 10 for j = 0.
    for (int32_t j = count - 1; j >= 0; --j) {
        Movie().SeqSwitchOnly(j);
        Local::NOWSEQ->SF = {PictureFrame(0, QStringLiteral("p%1.png").arg(j), 320, 240),
                             PictureFrame(1, QStringLiteral("p%1.png").arg(j + 1), 320, 240)};
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->PushSF();
    }
    Edit().InitCreatePreview(false);
    Layout();
    // Undo, the change mark and both records are reset last, so a test sees only what it does
    // itself.
    Edit().Undo.Init();
    Edit().EditChange = false;
    mEditHost->calls.clear();
    ClearJournal();
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ProjectLifeFixture::Bytes(const core::FolderItem& file) {
    QFile f(file.NativePath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace edittest
