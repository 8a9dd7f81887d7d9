// The packer's bench (PackerFixture.h).
#include "tests/editor/dialogs/packer/PackerFixture.h"

#include "editor/dialogs/SourceListEditor.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"
#include "tests/support/fixtures/WaveFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>


namespace packertest {

// Title and suggested name are logged before the queue is looked at, so a call that ends as
// cancelled still leaves its entry in both lists.
core::FolderItem RecordingUi::ChooseOutput(QWidget*, const core::FolderItem&, const QString& name, const QString&,
                                           const QString& title) {
    titles << title;
    suggested << name;
    if (outputs.empty()) return {};
    const core::FolderItem answer = outputs.front();
    outputs.pop_front();
    return answer;
}

// The hook runs before Qt's queue is drained, so events it posts are handled within the same turn.
void RecordingUi::DoEvents() {
    if (onEvents) onEvents();
    QApplication::processEvents();
}

void PackerFixture::SetUp() {
    RealEditFixture::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the rest would go on with a half-built host.
    if (HasFatalFailure()) return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(11)))
        << "the packaged font fonts-dejavu-core is missing";
    mHost->InitView();
    Local::EXPORT = std::make_shared<clsExport>();
    Local::EXPORT->SetUi(mUi);
    // Hooks() hands out a reference to one shared set. This copy, taken before anything is
    // replaced, lets TearDown restore the set and lets a test put back a single real dialog, such
    // as mSaved.SaveFile.
    mSaved = frmPacker::Hooks();
    frmPacker::Openers& hooks = frmPacker::Hooks();
    // The exchange empties mChosen, so a second opening without a new Add answers with no files
    // instead of repeating the last choice.
    hooks.ChooseFiles = [this](QWidget*) { return std::exchange(mChosen, {}); };
    hooks.OpenFile = [this](QWidget*, const core::FolderItem&, const QString&, const QString&, const QString&) {
        if (mOpenAnswers.empty()) return core::FolderItem();
        const core::FolderItem answer = mOpenAnswers.front();
        mOpenAnswers.pop_front();
        return answer;
    };
    hooks.SaveFile = [this](QWidget*, const core::FolderItem&, const QString& name, const QString&, const QString&) {
        mSaveSuggested << name;
        if (mSaveAnswers.empty()) return core::FolderItem();
        const core::FolderItem answer = mSaveAnswers.front();
        mSaveAnswers.pop_front();
        return answer;
    };
    // Both question hooks log to mQuestions but answer from different members. These answers are
    // not queued: each holds until the test changes it.
    hooks.YesNo = [this](const QString& text, QWidget*) {
        mQuestions << text;
        return mAnswerYes;
    };
    hooks.ShowError = [this](const QString& text) { mErrors << text; };
    hooks.YesNoCancel = [this](const QString& text, QWidget*) {
        mQuestions << text;
        return mAnswer;
    };
}

void PackerFixture::TearDown() {
    // The window goes first, while the hooks and the exporter it may still reach are in place. The
    // hooks capture this fixture, so they must be put back before it dies.
    mWindow.reset();
    frmPacker::Hooks() = mSaved;
    Local::EXPORT.reset();
    Local::NoAutoChange = false;
    RealEditFixture::TearDown();
}

frmPacker& PackerFixture::Window() {
    // Assigning destroys the previous window, so a reference from an earlier call dangles after
    // the next one.
    mWindow = std::make_unique<frmPacker>();
    mWindow->show();
    mWindow->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(mWindow.get()));
    QApplication::processEvents();
    return *mWindow;
}

core::FolderItem PackerFixture::Picture(const QString& name, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    const core::FolderItem file = Doc(name);
    // Names may carry a folder, as in "five/E.png", and saving an image does not create it.
    QDir().mkpath(file.Parent().NativePath());
    EXPECT_TRUE(image.save(file.NativePath(), nullptr, 90)) << name.toStdString();
    return file;
}

core::FolderItem PackerFixture::Tone(const QString& name) {
    // 22050 samples at 22050 a second make the one second. Unlike Picture, the folder of the name
    // must already exist.
    const std::string wave = fixtures::WaveBytes(fixtures::SquareTone(22050, 22050, 8000), 1, 22050);
    const core::FolderItem file = Doc(name);
    QFile out(file.NativePath());
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(wave.data(), qint64(wave.size()));
    return file;
}

void PackerFixture::Add(const std::vector<core::FolderItem>& files) {
    // The click opens the add dialog's hook, which reads mChosen, so the answer has to be set
    // first. Window() must have been called before.
    mChosen = files;
    QTest::mouseClick(mWindow->cmdFile[0], Qt::LeftButton);
}

void PackerFixture::Select(const std::vector<int>& rows) {
    QListWidget* list = mWindow->lstFile;
    list->clearSelection();
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRect r = list->visualItemRect(list->item(rows[i]));
        // With {1, 3} the plain click leaves row 1 alone selected and the Ctrl click adds row 3.
        // Ctrl toggles, so a row named twice would end up unselected. The rows must lie inside the
        // viewport for the clicks to hit them.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier, r.center());
    }
}

QStringList PackerFixture::Rows() const {
    QStringList rows;
    for (int r = 0; r < mWindow->lstFile->count(); ++r) rows << mWindow->lstFile->item(r)->text();
    return rows;
}

// Walking the rows gives ascending numbers whatever the order of the clicks, so tests can compare
// with a fixed vector.
std::vector<int> PackerFixture::SelectedRows() const {
    std::vector<int> rows;
    for (int r = 0; r < mWindow->lstFile->count(); ++r)
        if (mWindow->lstFile->item(r)->isSelected()) rows.push_back(r);
    return rows;
}

void PackerFixture::CompareWithKept(QWidget* window, const QString& name) {
    // A focus frame or a blinking caret would make the picture vary; the events are then processed
    // so that the repaint is done before the grab.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    QApplication::processEvents();
    testsupport::ExpectLikeKept(window->grab().toImage(), QStringLiteral(BV_DIALOG_GOLDEN_DIR), name);
}

}  // namespace packertest
