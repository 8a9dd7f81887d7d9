// What OK does, on the real engine: a change made and taken back is none, a target without a
// caption gets the new caption, a key frame's caption is one undo step, and the sequence's and the
// movie's captions are rendered by the engine where the user put them.
#include "tests/editor/dialogs/CaptionFixture.h"

#include "editor/bindings/DeclaresCaption.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/dialogs/CaptionRules.h"
#include "editor/edit/clsEdit.h"
#include "editor/export/ExportUi.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/support/ExternalTools.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <vector>

namespace captiontest {
namespace {

// The exporter's user interface as a test meets it: errors noted, nothing opened.
class QuietExportUi : public ExportUi {
public:
    void ShowError(const QString& text) override { errors << text; }
    void CleanUI() override {}
    void MouseWait() override {}
    void MouseNormal() override {}
    void AutoOpenFile(const core::FolderItem& file) override { opened = file.NativePath(); }
    QStringList errors;
    QString opened;
};

class CaptionApply : public CaptionBench {
protected:
    static constexpr int32_t kSameSizeMode = 10;  // the 320 x 240 of Movie > Size, the bench's own size
    void SetUp() override {
        CaptionBench::SetUp();
        if (HasFatalFailure()) return;
        Frames();
    }
    // White caption pixels in the rows [top, bottom).
    static int WhiteIn(const QImage& picture, int top, int bottom) {
        int n = 0;
        for (int y = std::max(0, top); y < std::min(bottom, picture.height()); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                n += qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
            }
        return n;
    }
    // The pixels of two pictures of one size that differ by more than a level in a channel.
    static int Differing(const QImage& one, const QImage& other) {
        const QImage a = one.convertToFormat(QImage::Format_ARGB32), b = other.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(a.size(), b.size());
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                n += std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                     std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1;
            }
        return n;
    }
    // The movie's frame at the play position written as a still, as the export of a frame writes it;
    // no file where the export failed.
    core::FolderItem ExportStill(const QString& name) {
        auto ui = std::make_shared<QuietExportUi>();
        Local::EXPORT = std::make_shared<clsExport>();
        Local::EXPORT->SetUi(ui);
        const core::FolderItem file = mSandbox.Documents().Child(name);
        const bool written = Local::EXPORT->ExportFrame(file);
        Local::EXPORT.reset();
        if (written) return file;
        ADD_FAILURE() << "the export failed: " << ui->errors.join(u'\n').toStdString();
        return {};
    }
    static void Type(frmCaption& dialog, const QString& text) {
        dialog.txtText->setFocus();
        QTest::keyClicks(dialog.txtText, text);
    }
};

TEST_F(CaptionApply, AChangeTakenBackIsNoChange) {
    Local::MORPH->Caption(CaptionRules::NewCaption());
    const std::shared_ptr<CaptionPack> own = Local::MORPH->Caption();
    auto dialog = Open(2);
    TypeAndLeave(*dialog->cboSize[0], QStringLiteral("30"));
    EXPECT_EQ(dialog->mEditCaption->TSize, 30);
    TypeAndLeave(*dialog->cboSize[0], QStringLiteral("24"));
    Local::EDIT->EditChange = false;
    dialog->cmdOK->click();
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_FALSE(Local::EDIT->EditChange);
    EXPECT_EQ(Local::MORPH->Caption(), own);
}

TEST_F(CaptionApply, ATargetWithoutACaptionGetsTheNewCaptionOnOK) {
    auto dialog = Open(1);
    dialog->cmdOK->click();
    EXPECT_FALSE(Local::ChooseCancel);
    ASSERT_NE(Local::NOWSEQ->Caption(), nullptr);
    EXPECT_EQ(Local::NOWSEQ->Caption()->Operator_Compare(CaptionRules::NewCaption().get()), 0);
}

TEST_F(CaptionApply, AKeyFrameCaptionIsOneUndoStepWhoseUndoRestoresTheOldOne) {
    auto old = CaptionRules::NewCaption();
    old->Text = QStringLiteral("Old");
    Local::EF[0]->Caption(old);
    Local::EDIT->Undo.Clear(false);
    Local::EDIT->Undo.Init();
    const size_t steps = Local::EDIT->Undo.Steps().size();
    auto dialog = Open(0);
    dialog->txtText->selectAll();
    Type(*dialog, QStringLiteral("New"));
    dialog->cmdOK->click();
    dialog.reset();
    ASSERT_EQ(Local::EDIT->Undo.Steps().size(), steps + 1);
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("New"));
    Local::EDIT->Undo.DoUndo();
    ASSERT_NE(Local::EF[0]->Caption(), nullptr);
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("Old"));
    Local::EDIT->Undo.DoRedo();
    EXPECT_EQ(Local::EF[0]->Caption()->Text, QStringLiteral("New"));
}

// A caption is taken away by emptying its text, also from what the engine holds: the key frame's,
// the sequence's and the movie's, the movie's also when a change of the movie size makes its
// picture again.
TEST_F(CaptionApply, ACaptionWhoseTextIsEmptiedIsGoneFromTheExportedStill) {
    const QImage plain = RenderMovieFrame();
    for (int target : {0, 1, 2}) {
        SCOPED_TRACE(target);
        auto dialog = Open(target);
        Type(*dialog, QStringLiteral("Gone soon"));
        dialog->cmdOK->click();
        dialog.reset();
        const core::FolderItem captioned = ExportStill(QStringLiteral("captioned%1.png").arg(target));
        ASSERT_FALSE(captioned.IsNull());
        EXPECT_GT(Differing(QImage(captioned.NativePath()), plain), 50) << "the caption shows";

        dialog = Open(target);
        dialog->txtText->selectAll();
        QTest::keyClick(dialog->txtText, Qt::Key_Delete);
        ASSERT_TRUE(dialog->mEditCaption->Text.isEmpty());
        dialog->cmdOK->click();
        dialog.reset();
        Local::EDIT->ChangeMovieSize(kSameSizeMode);
        const core::FolderItem emptied = ExportStill(QStringLiteral("emptied%1.png").arg(target));
        ASSERT_FALSE(emptied.IsNull());
        EXPECT_EQ(Differing(QImage(emptied.NativePath()), plain), 0) << "and is gone";
    }
}

// The sequence's and the movie's captions keep their type size when the movie size changes: the
// still exported after the change equals the one of a caption typed at the new size.
TEST_F(CaptionApply, ACaptionKeepsItsTypeSizeWhenTheMovieSizeChanges) {
    constexpr int32_t kLargerMode = 9;  // 640 x 480
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        auto dialog = Open(target);
        Type(*dialog, QStringLiteral("Same size"));
        dialog->cmdOK->click();
        dialog.reset();
        Local::EDIT->ChangeMovieSize(kLargerMode);
        const core::FolderItem changed = ExportStill(QStringLiteral("changed%1.png").arg(target));
        ASSERT_FALSE(changed.IsNull());

        dialog = Open(target);
        dialog->txtText->selectAll();
        QTest::keyClick(dialog->txtText, Qt::Key_Delete);
        dialog->cmdOK->click();
        const core::FolderItem plain = ExportStill(QStringLiteral("plain%1.png").arg(target));
        dialog = Open(target);
        Type(*dialog, QStringLiteral("Same size"));
        dialog->cmdOK->click();
        dialog.reset();
        const core::FolderItem typed = ExportStill(QStringLiteral("typed%1.png").arg(target));
        ASSERT_FALSE(plain.IsNull());
        ASSERT_FALSE(typed.IsNull());

        const QImage still(changed.NativePath());
        EXPECT_EQ(still.size(), QSize(640, 480));
        EXPECT_GT(Differing(still, QImage(plain.NativePath())), 50) << "the caption shows";
        EXPECT_EQ(Differing(still, QImage(typed.NativePath())), 0) << "as if typed at this size";
        Local::EDIT->ChangeMovieSize(kSameSizeMode);
        dialog = Open(target);
        dialog->txtText->selectAll();
        QTest::keyClick(dialog->txtText, Qt::Key_Delete);
        dialog->cmdOK->click();
    }
}

TEST_F(CaptionApply, SequenceAndMovieCaptionsAreRenderedAsKept) {
    const QImage plain = RenderMovieFrame();
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        Local::EDIT->EditChange = false;
        auto dialog = Open(target);
        const int row = int(dialog->lstFont->row(
            dialog->lstFont->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchFixedString).value(0)));
        ASSERT_GE(row, 0);
        dialog->lstFont->setCurrentRow(row);
        Type(*dialog, target == 1 ? QStringLiteral("Sequence") : QStringLiteral("Movie"));
        dialog->cmdOK->click();
        EXPECT_FALSE(Local::ChooseCancel);
        EXPECT_TRUE(Local::EDIT->EditChange);
    }
    const QImage both = RenderMovieFrame();
    EXPECT_GT(WhiteIn(both, int(0.7 * kHeight), kHeight), WhiteIn(plain, int(0.7 * kHeight), kHeight) + 50);
    CompareWithKept(both, QStringLiteral("CaptionRenderedSequenceAndMovie"), 3);
}

TEST_F(CaptionApply, ACaptionDraggedToTheBottomIsExportedThere) {
    // A new user: Movie > Caption, types, drags the caption to the bottom, OK, then exports a still.
    const QImage plain = RenderMovieFrame();
    auto dialog = Open(2);
    Type(*dialog, QStringLiteral("Bottom line"));
    const QPoint from = BoxCentre(*dialog);
    const int boxHeight = int(dialog->mBound.y2 - dialog->mBound.y1);
    const QPoint to(from.x(), kHeight - boxHeight / 2 - 2);
    Drag(*dialog, from, to);
    EXPECT_NEAR(dialog->mBound.y2, kHeight - 2, 2.01);
    dialog->cmdOK->click();
    dialog.reset();

    const core::FolderItem file = ExportStill(QStringLiteral("still.png"));
    ASSERT_FALSE(file.IsNull());
    const auto identified =
        testsupport::RunCommand({"identify", "-format", "%m %wx%h", file.NativePath().toStdString()});
    EXPECT_EQ(identified.out, "PNG 320x240");
    const QImage still = QImage(file.NativePath()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(still.size(), QSize(kWidth, kHeight));
    const int top = kHeight - boxHeight;
    EXPECT_GT(WhiteIn(still, top, kHeight), WhiteIn(plain, top, kHeight) + 50) << "the caption lies at the bottom";
    EXPECT_EQ(WhiteIn(still, int(0.7 * kHeight) - 30, top - 8), WhiteIn(plain, int(0.7 * kHeight) - 30, top - 8))
        << "and no longer where it started";
}

TEST_F(CaptionApply, AReturnTypedInTheTextStartsANewLineInTheExportedStill) {
    const QImage plain = RenderMovieFrame();
    auto dialog = Open(2);
    const int row = int(dialog->lstFont->row(
        dialog->lstFont->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchFixedString).value(0)));
    ASSERT_GE(row, 0);
    dialog->lstFont->setCurrentRow(row);
    Type(*dialog, QStringLiteral("Bottom"));
    const float oneWidth = dialog->mBound.x2 - dialog->mBound.x1, oneHeight = dialog->mBound.y2 - dialog->mBound.y1;
    dialog->txtText->clear();
    Type(*dialog, QStringLiteral("Top"));
    QTest::keyClick(dialog->txtText, Qt::Key_Return);
    Type(*dialog, QStringLiteral("Bottom"));
    ASSERT_EQ(dialog->mEditCaption->Text, QStringLiteral("Top\nBottom"));
    // The box is as wide as the longer line and one line taller.
    const Local::EDITRECT box = dialog->mBound;
    EXPECT_NEAR(box.x2 - box.x1, oneWidth, 1.01);
    const QFontMetricsF metrics(Declares::CaptionFont("DejaVu Sans", dialog->mEditCaption->TSize, dialog->mEditCaption->Style));
    EXPECT_NEAR(box.y2 - box.y1 - oneHeight, metrics.height(), 2.01);
    dialog->cmdOK->click();
    dialog.reset();

    const core::FolderItem file = ExportStill(QStringLiteral("lines.png"));
    ASSERT_FALSE(file.IsNull());
    const QImage still = QImage(file.NativePath()).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(still.size(), QSize(kWidth, kHeight));
    // The rows of the box that hold caption pixels: the two lines, one above the other with rows of
    // none between them, neither wider than the box.
    std::vector<int> lit;
    for (int y = int(box.y1); y < int(box.y2); ++y)
        if (WhiteIn(still, y, y + 1) > WhiteIn(plain, y, y + 1)) lit.push_back(y);
    ASSERT_FALSE(lit.empty());
    int gaps = 0;
    for (size_t i = 1; i < lit.size(); ++i) gaps += lit[i] - lit[i - 1] > 1;
    EXPECT_EQ(gaps, 1) << "rows from " << lit.front() << " to " << lit.back();
    EXPECT_EQ(WhiteIn(still, 0, kHeight) - WhiteIn(plain, 0, kHeight),
              WhiteIn(still, int(box.y1), int(box.y2)) - WhiteIn(plain, int(box.y1), int(box.y2)))
        << "every caption pixel lies in the box";
}

}  // namespace
}  // namespace captiontest
