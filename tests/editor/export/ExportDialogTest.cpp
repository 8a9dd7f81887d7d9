// The export dialog and the format chooser as a user meets them, on the real engine: the window's
// and the controls' places, the panels of every format, typed options and ranges held to their
// bounds, progress, sizes and outcomes, an export started, stopped and failing from the dialog.
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/export/clsExport.h"
#include "editor/export/frmExport.h"
#include "editor/export/frmExportFormat.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ReadablePalette.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/export/ExportFixture.h"
#include "tests/platform/media/MovieProbe.h"
#include "tools/export/HeadlessExport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <functional>

namespace exporttest {
namespace {

// The console form with hooks: the chosen output, and a step after every frame.
class DialogUi : public headless::ConsoleExportUi {
public:
    core::FolderItem output;
    bool throwOnChoose = false;
    int chooses = 0;
    QStringList errors;
    std::function<void(int)> onFrame;

    QStringList suggested;  // the folder and name each choice opened on
    core::FolderItem ChooseOutput(QWidget*, const core::FolderItem& folder, const QString& name, const QString&,
                                  const QString&) override {
        ++chooses;
        suggested << folder.Child(name).NativePath();
        if (throwOnChoose) throw std::runtime_error("the save dialog went away");
        if (chooseLimit >= 0 && chooses > chooseLimit) return {};
        return output;
    }
    void ShowError(const QString& text) override { errors << text; }
    // The answers to the replace questions in turn (No once they run out), and the questions asked.
    std::vector<bool> replies;
    QStringList questions;
    // The number of choices after which the save dialog is cancelled; -1: never.
    int chooseLimit = -1;
    bool AskReplace(QWidget*, const QString& text) override {
        questions << text;
        if (replies.empty()) return false;
        const bool yes = replies.front();
        replies.erase(replies.begin());
        return yes;
    }
    void Progress(float fraction) override {
        headless::ConsoleExportUi::Progress(fraction);
        if (onFrame) onFrame(framesHandled);
    }
};

class ExportDialog : public ExportSandbox {
protected:
    void ExportWithoutTheEncoders();
    void Open(const QByteArray& settings = {}) {
        if (!settings.isEmpty()) ExportSettings(settings);
        const core::FolderItem project = Project();
        Local::PROF.reset();
        qputenv("XDG_DATA_HOME", mSandbox.Data().NativePath().toUtf8());
        mSession = std::make_unique<headless::Session>();
        QString error;
        ASSERT_TRUE(mSession->Start(error)) << error.toStdString();
        ASSERT_TRUE(mSession->Open(project, error)) << error.toStdString();
        mUi->quiet = true;
        Local::EXPORT->SetUi(mUi);
        mSession->MakeCurrent();
        mDialog = std::make_unique<frmExport>();
        mDialog->show();
        mDialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mDialog.get()));
    }
    void TearDown() override {
        mDialog.reset();
        mSession.reset();
        ExportSandbox::TearDown();
    }

    // Types into the field and moves the focus on, as the user would.
    void Type(TextFieldAS* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        mDialog->cmdOK->setFocus();
        QApplication::processEvents();
    }
    QRect At(QWidget* w) const { return QRect(w->mapTo(mDialog.get(), QPoint(0, 0)), w->size()); }
    QWidget* Named(const QString& name) const { return mDialog->findChild<QWidget*>(name); }

    std::shared_ptr<DialogUi> mUi = std::make_shared<DialogUi>();
    std::unique_ptr<headless::Session> mSession;
    std::unique_ptr<frmExport> mDialog;
};

TEST_F(ExportDialog, ControlsStandWhereTheLayoutPutsThem) {
    Open("ExportOptionDrop=1\n");
    EXPECT_EQ(mDialog->size(), QSize(683, 459));
    const struct {
        const char* name;
        int x, y, w, h;
    } table[] = {
        {"cmdOK", 303, 26, 78, 20},          {"cmdCancel", 303, 54, 78, 20},      {"cmdFormat", 303, 78, 78, 20},
        {"cmdResult$0", 417, 226, 78, 20},   {"cmdResult$1", 501, 226, 78, 20},   {"cmdResult$2", 585, 226, 78, 20},
        {"cmdSet", 20, 226, 148, 24},        {"fraProp$0", 20, 14, 275, 203},     {"fraProp$1", 389, 14, 275, 203},
        {"fraProp$2", 20, 257, 210, 182},    {"fraProp$3", 237, 257, 210, 182},   {"fraProp$4", 454, 257, 210, 182},
        {"lblCap$11", 30, 35, 114, 24},      {"optExportZone$0", 145, 35, 136, 16}, {"optExportZone$1", 145, 56, 136, 16},
        {"optExportZone$2", 145, 77, 18, 16}, {"lblRange$0", 166, 78, 32, 16},    {"txtRange$0", 199, 76, 27, 19},
        {"lblRange$1", 227, 78, 28, 16},     {"txtRange$1", 257, 76, 27, 19},     {"lblCap$0", 30, 100, 256, 16},
        {"cboFormat", 30, 117, 256, 20},     {"lblCap$1", 30, 143, 117, 24},      {"lblSet$1", 147, 143, 139, 16},
        {"lblCap$2", 30, 167, 117, 24},      {"lblSet$2", 147, 167, 139, 16},     {"lblCap$3", 30, 191, 117, 24},
        {"lblSet$3", 147, 191, 139, 16},     {"lblPG", 399, 42, 256, 19},          {"PG", 399, 42, 256, 19},
        {"lblCap$4", 399, 64, 117, 26},      {"lblSet$4", 516, 64, 139, 16},      {"lblCap$7", 399, 142, 117, 26},
        {"lblSet$7", 516, 142, 139, 42},     {"lblCap$8", 399, 186, 117, 26},     {"lblSet$8", 516, 186, 139, 16},
        {"pShow", 399, 64, 256, 144},        {"chkOption$0", 247, 276, 190, 26},  {"chkOption$10", 247, 304, 190, 26},
        {"chkOption$9", 247, 332, 190, 26},  {"chkOption$5", 464, 276, 187, 26},  {"chkOption$2", 464, 304, 187, 26},
        {"chkOption$8", 464, 332, 187, 26},  {"chkOption$7", 464, 360, 187, 26},  {"panOpt$0", 30, 278, 197, 39},
    };
    for (const auto& row : table) {
        QWidget* w = Named(QString::fromLatin1(row.name));
        ASSERT_TRUE(w) << row.name;
        EXPECT_EQ(At(w), QRect(row.x, row.y, row.w, row.h)) << row.name;
    }
    EXPECT_FALSE(Named(QStringLiteral("lblCap$9")));
    EXPECT_FALSE(Named(QStringLiteral("lblCap$10")));
    EXPECT_FALSE(mDialog->pShow->isVisible());
    for (auto* b : mDialog->cmdResult) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(mDialog->chkOption[9]->isEnabled());

    // The fold button shows the up arrow while the frames are shown, and is pressed in with the
    // down arrow while they are folded away.
    const auto arrow = [this] {
        return mDialog->cmdSet->icon().pixmap(mDialog->cmdSet->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage up = ICON_DROPUP().convertToFormat(QImage::Format_ARGB32);
    const QImage down = ICON_DROPDOWN().convertToFormat(QImage::Format_ARGB32);
    ASSERT_NE(up, down);
    EXPECT_EQ(arrow(), up);
    EXPECT_FALSE(mDialog->cmdSet->isChecked());

    // Folding keeps the left, top and width and cuts the window 20 pixels below the fold button.
    const QPoint where = mDialog->pos();
    QTest::mouseClick(mDialog->cmdSet, Qt::LeftButton);
    EXPECT_EQ(mDialog->size(), QSize(683, 270));
    EXPECT_EQ(mDialog->pos(), where);
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(mDialog->fraProp[size_t(i)]->isVisible()) << i;
    EXPECT_FALSE(mDialog->chkOption[7]->isVisible());
    // The format's panels below the fold are hidden too, so that no key reaches them unseen.
    for (int i = 1; i < 18; ++i) EXPECT_FALSE(mDialog->panOpt[size_t(i)]->isVisible()) << i;
    EXPECT_FALSE(Local::PROF->ExportOptionDrop());
    EXPECT_EQ(arrow(), down);
    EXPECT_TRUE(mDialog->cmdSet->isChecked());
    QTest::mouseClick(mDialog->cmdSet, Qt::LeftButton);
    EXPECT_EQ(mDialog->size(), QSize(683, 459));
    EXPECT_TRUE(mDialog->chkOption[7]->isVisible());
    int panels = 0;
    for (int i = 1; i < 18; ++i) panels += mDialog->panOpt[size_t(i)]->isVisible();
    EXPECT_GT(panels, 0) << "the format's panels unfolded again";
    EXPECT_EQ(arrow(), up);
}

TEST_F(ExportDialog, EachFormatStacksItsPanelsInTheFormatFrame) {
    Open("ExportOptionDrop=1\n");
    const struct {
        int format;
        std::vector<std::pair<int, int>> panels;  // panel, top
    } table[] = {
        {1, {{5, 278}, {11, 327}, {10, 366}}},
        {2, {{1, 278}, {8, 317}, {9, 347}}},
        {3, {{2, 278}, {4, 317}, {12, 347}, {13, 377}}},
        {4, {{3, 278}, {5, 317}, {7, 366}, {6, 396}}},
        {5, {{3, 278}, {5, 317}, {7, 366}, {6, 396}}},
        {6, {{5, 278}}},
        {7, {{5, 278}}},
        {8, {{17, 278}, {16, 325}, {15, 355}, {14, 404}}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.format);
        mDialog->cboFormat->setCurrentIndex(row.format - 1);
        QApplication::processEvents();
        EXPECT_EQ(Local::PROF->ExportFormat(), row.format);
        std::vector<std::pair<int, int>> shown;
        for (int i = 0; i < 18; ++i) {
            QWidget* p = mDialog->panOpt[size_t(i)];
            if (!p->isVisible()) continue;
            EXPECT_EQ(p->x(), 30) << i;
            shown.push_back({i, p->y()});
        }
        std::sort(shown.begin(), shown.end(), [](auto a, auto b) { return a.second < b.second; });
        EXPECT_EQ(shown, row.panels);
    }
    // A panel's controls move with it.
    EXPECT_EQ(At(mDialog->scrOption[2]), QRect(30, 355 + 24, 197, 19));
    EXPECT_EQ(At(mDialog->optQTFormat[1]), QRect(30, 278 + 21, 140, 20));
}

TEST_F(ExportDialog, TypedOptionsAreHeldToTheirRanges) {
    Open("ExportOptionDrop=1\n");
    const QLocale here;
    const struct {
        int field;
        QString typed, shown;
        int slider;  // -1 no slider moves
    } table[] = {
        {1, QStringLiteral("0"), QStringLiteral("1"), -1},
        {1, QStringLiteral("75"), QStringLiteral("60"), -1},
        {1, QStringLiteral("12.9"), QStringLiteral("12"), -1},
        {2, QStringLiteral("x"), QStringLiteral("1"), -1},
        {0, here.toString(29.97), here.toString(29.97), -1},
        {0, QStringLiteral("500"), QStringLiteral("120"), -1},
        {0, QString(), QStringLiteral("1"), -1},
        {3, QStringLiteral("150"), QStringLiteral("100"), 100},
        {3, QStringLiteral("40"), QStringLiteral("40"), 40},
        {4, QStringLiteral("-5"), QStringLiteral("0"), -1},
        {4, QStringLiteral("100000"), QStringLiteral("100000"), -1},
        {6, QStringLiteral("300"), QStringLiteral("254"), 254},
        {7, QStringLiteral("0"), QStringLiteral("1"), -1},
        {7, QStringLiteral("121"), QStringLiteral("120"), -1},
        {5, QStringLiteral(" a b "), QStringLiteral(" a b "), -1},
    };
    mDialog->chkOption[13]->setChecked(true);  // the threshold field takes input
    mDialog->txtOption[6]->setEnabled(true);
    mDialog->scrOption[1]->setEnabled(true);
    mDialog->chkOption[4]->setChecked(true);
    mDialog->txtOption[5]->setEnabled(true);
    for (int format : {3, 1, 4, 2, 8}) {
        mDialog->cboFormat->setCurrentIndex(format - 1);
        for (const auto& row : table) {
            QWidget* panel = mDialog->txtOption[size_t(row.field)]->parentWidget();
            if (!panel->isVisible()) continue;
            SCOPED_TRACE(QStringLiteral("field %1 typed '%2'").arg(row.field).arg(row.typed).toStdString());
            Type(mDialog->txtOption[size_t(row.field)], row.typed);
            EXPECT_EQ(mDialog->txtOption[size_t(row.field)]->text(), row.shown);
            if (row.slider >= 0) {
                EXPECT_EQ(mDialog->scrOption[row.field == 3 ? 0 : 1]->value(), row.slider);
            }
        }
    }
    // The rates reach the settings and the movie rows at once; 15 frames at 120 frames a second.
    EXPECT_EQ(Local::PROF->MOVRate(), 120);
    // The length in the user's locale, as every number the dialog shows.
    const bool german = QLocale().decimalPoint() == QStringLiteral(",");
    EXPECT_TRUE(mDialog->lblSet[3]->text().contains(german ? QStringLiteral("0,13") : QStringLiteral("0.13")))
        << mDialog->lblSet[3]->text().toStdString();
    // A slider moved shows its value in its field; it is stored only with the options.
    mDialog->cboFormat->setCurrentIndex(0);
    mDialog->scrOption[0]->setValue(55);
    EXPECT_EQ(mDialog->txtOption[3]->text(), QStringLiteral("55"));
    EXPECT_NE(Local::PROF->JPEGQuality(), 55);
    mDialog->GetOptions();
    EXPECT_EQ(Local::PROF->JPEGQuality(), 55);
}

TEST_F(ExportDialog, TheTypedRangeIsHeldWithinTheSequences) {
    Open();
    QTest::mouseClick(mDialog->lblRange[0], Qt::LeftButton);
    EXPECT_TRUE(mDialog->optExportZone[2]->isChecked());
    EXPECT_TRUE(mDialog->txtRange[0]->isEnabled());
    const struct {
        int field;
        const char* typed;
        const char* from;
        const char* to;
    } table[] = {
        {0, "0", "1", "2"},  {1, "9", "1", "2"},   {0, "5", "2", "2"},   {1, "1", "2", "2"},
        {0, "1.9", "1", "2"}, {0, "abc", "1", "2"}, {1, "-3", "1", "1"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.typed);
        Type(mDialog->txtRange[size_t(row.field)], QString::fromLatin1(row.typed));
        EXPECT_EQ(mDialog->txtRange[0]->text(), QString::fromLatin1(row.from));
        EXPECT_EQ(mDialog->txtRange[1]->text(), QString::fromLatin1(row.to));
    }
    int32_t first = -1, last = -1;
    mDialog->GetExportRange(first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(mDialog->lblSet[1]->text().contains(QStringLiteral("8")));  // the first sequence's frames
}

TEST_F(ExportDialog, ProgressSizesAndOutcomesAreShownAsTheUserReadsThem) {
    Open();
    const std::pair<float, const char*> progress[] = {{1.5f, "100%"}, {0.004f, "0%"}, {0.006f, "1%"}, {0.005f, "0%"}, {0.42f, "42%"}};
    for (const auto& [fraction, text] : progress) {
        mDialog->DrawProgress(fraction);
        EXPECT_EQ(mDialog->lblPG->text(), QString::fromLatin1(text)) << fraction;
    }
    // Sizes in the user's locale: in English and, in the German run, with the decimal comma.
    const bool german = QLocale().decimalPoint() == QStringLiteral(",");
    const struct {
        uint64_t bytes;
        const char* english;
        const char* german;
    } sizes[] = {{1000, "1.0KB", "1,0KB"},
                 {1048575, "1024.0KB", "1024,0KB"},
                 {1048576, "1.00MB", "1,00MB"},
                 {5000000, "4.77MB", "4,77MB"},
                 {0, "0.0KB", "0,0KB"}};
    for (const auto& s : sizes)
        EXPECT_EQ(frmExport::SizeText(s.bytes), QString::fromLatin1(german ? s.german : s.english)) << s.bytes;
    // The result's whole numbers: frames as a frame number is shown, without a group separator;
    // files counted as the locale writes a count.
    mDialog->ExportShowInfo({}, 1234, 12345, 5000000, 2.5f);
    const struct {
        int label;  // lblSet
        const char* english;
        const char* german;
    } results[] = {{4, "12345", "12345"}, {5, "2.50", "2,50"}, {6, "1,234", "1.234"}, {8, "4.77MB", "4,77MB"}};
    for (const auto& r : results)
        EXPECT_TRUE(mDialog->lblSet[size_t(r.label)]->text().contains(QString::fromLatin1(german ? r.german : r.english)))
            << r.label << ": " << mDialog->lblSet[size_t(r.label)]->text().toStdString();
    // Cancelled in black, failed in red, done in green, each standing out of the label's ground.
    const struct {
        int code;
        int hue;  // -1: black
        bool buttons;
    } outcomes[] = {{1, -1, false}, {2, 0, false}, {0, 120, true}};
    for (const auto& o : outcomes) {
        mDialog->ExportShowResult(o.code);
        const QColor colour = mDialog->lblPG->palette().color(QPalette::WindowText);
        const QColor ground = mDialog->lblPG->palette().color(mDialog->lblPG->backgroundRole());
        EXPECT_GE(Common::ContrastRatio(colour, ground), 4.5) << o.code << ": " << colour.name().toStdString();
        if (o.hue < 0) EXPECT_EQ(colour, QColor(Qt::black)) << o.code;
        else EXPECT_NEAR(colour.hsvHue(), o.hue, 2) << o.code << ": " << colour.name().toStdString();
        EXPECT_EQ(mDialog->cmdResult[0]->isEnabled(), o.buttons) << o.code;
        EXPECT_EQ(mDialog->PG->value(), 0);
    }
}

TEST_F(ExportDialog, AnExportRunsFromTheStartButtonAndShowsItsResults) {
    Open("ExportFormat=3\nGIFRate=10\n");
    mUi->output = Out(QStringLiteral("d.gif"));
    bool checked = false;
    mUi->onFrame = [&](int frame) {
        if (frame != 3) return;
        checked = true;
        // During the run only the start button, now the stop button, is live.
        EXPECT_TRUE(mDialog->cmdOK->isEnabled());
        EXPECT_FALSE(mDialog->cmdCancel->isEnabled());
        EXPECT_FALSE(mDialog->cmdFormat->isEnabled());
        EXPECT_FALSE(mDialog->cmdSet->isEnabled());
        EXPECT_FALSE(mDialog->cboFormat->isEnabled());
        EXPECT_FALSE(mDialog->txtOption[1]->isEnabled());
        EXPECT_FALSE(mDialog->chkOption[3]->isEnabled());
        EXPECT_TRUE(mDialog->pShow->isVisible());
        EXPECT_TRUE(mDialog->lblPG->text().endsWith(QLatin1Char('%')));
    };
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(Out(QStringLiteral("d.gif")).Exists());
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    EXPECT_EQ(mDialog->lblPG->palette().color(QPalette::WindowText), Common::ReadableOn(QColor(0, 0xC0, 0), mDialog->lblPG->palette().color(mDialog->lblPG->backgroundRole())));
    for (auto* b : mDialog->cmdResult) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(mDialog->lblSet[4]->text().contains(QStringLiteral("15")));
    EXPECT_TRUE(mDialog->lblSet[7]->text().contains(QStringLiteral("d.gif")));
    EXPECT_FALSE(mDialog->pShow->isVisible());
    EXPECT_TRUE(mDialog->cboFormat->isEnabled());
    EXPECT_TRUE(mDialog->txtOption[1]->isEnabled());
    EXPECT_FALSE(mDialog->txtRange[0]->isEnabled());  // zone 0 keeps the range fields off
    EXPECT_FALSE(mDialog->chkOption[9]->isEnabled());
    EXPECT_FALSE(Local::PROF->ExportCrash());

    // Erase takes the result away and brings the dialog back to its fresh state.
    QTest::mouseClick(mDialog->cmdResult[2], Qt::LeftButton);
    EXPECT_FALSE(Out(QStringLiteral("d.gif")).Exists());
    EXPECT_FALSE(mDialog->cmdResult[0]->isEnabled());
    EXPECT_TRUE(mDialog->lblSet[4]->text().isEmpty());
}

// A picture sequence asks before it replaces frames of the names it writes that are there already;
// No goes back to the choice and leaves them as they were.
TEST_F(ExportDialog, APictureSequenceAsksBeforeFramesThereAlreadyAreReplaced) {
    Open("ExportFormat=1\n");
    mUi->output = Out(QStringLiteral("f.png"));
    profiletest::WriteFile(Out(QStringLiteral("f05.png")), "an older frame");
    profiletest::WriteFile(Out(QStringLiteral("f15.png")), "another");
    profiletest::WriteFile(Out(QStringLiteral("f16.png")), "not of this run");

    mUi->replies = {false};
    mUi->chooseLimit = 1;
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    ASSERT_EQ(mUi->questions.size(), 1);
    EXPECT_EQ(mUi->questions[0],
              QStringLiteral("These frames of the picture sequence already exist:\nf05.png\nf15.png\nDo you want to replace them?"));
    EXPECT_EQ(mUi->chooses, 2);
    EXPECT_EQ(OutNames(), (QStringList{QStringLiteral("f05.png"), QStringLiteral("f15.png"), QStringLiteral("f16.png")}));
    EXPECT_EQ(profiletest::ReadFile(Out(QStringLiteral("f05.png"))), QByteArray("an older frame"));

    // Yes: every frame is written.
    mUi->questions.clear();
    mUi->chooses = 0;
    mUi->chooseLimit = -1;
    mUi->replies = {true};
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(mUi->questions.size(), 1);
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    EXPECT_EQ(OutNames().size(), kFrames + 1);
    EXPECT_NE(profiletest::ReadFile(Out(QStringLiteral("f05.png"))), QByteArray("an older frame"));
}

// The save dialog asks about the page chosen in it; the movies written beside it are asked about
// after it, and No goes back to the choice.
TEST_F(ExportDialog, AWebPageAsksBeforeTheMoviesBesideItAreReplaced) {
    Open("ExportFormat=5\n");
    mUi->output = Out(QStringLiteral("w.html"));
    profiletest::WriteFile(Out(QStringLiteral("w.swf")), "an older swf");
    profiletest::WriteFile(Out(QStringLiteral("w.mp4")), "an older mp4");

    // No, and then the save dialog cancelled: nothing is written, the old files stay as they were.
    mUi->replies = {false};
    mUi->chooseLimit = 1;
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    ASSERT_EQ(mUi->questions.size(), 1);
    EXPECT_EQ(mUi->questions[0], QStringLiteral("These files written beside the page already exist:\nw.swf\nw.mp4\nDo you want to replace them?"));
    EXPECT_EQ(mUi->chooses, 2);
    // The choice opens again on the name chosen.
    ASSERT_EQ(mUi->suggested.size(), 2);
    EXPECT_EQ(mUi->suggested[1], Out(QStringLiteral("w.html")).NativePath());
    EXPECT_EQ(OutNames(), (QStringList{QStringLiteral("w.mp4"), QStringLiteral("w.swf")}));
    EXPECT_EQ(profiletest::ReadFile(Out(QStringLiteral("w.swf"))), QByteArray("an older swf"));
    EXPECT_EQ(profiletest::ReadFile(Out(QStringLiteral("w.mp4"))), QByteArray("an older mp4"));

    // No, the same choice again, and Yes: the page and both movies are written.
    mUi->questions.clear();
    mUi->chooses = 0;
    mUi->chooseLimit = -1;
    mUi->replies = {false, true};
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(mUi->questions.size(), 2);
    EXPECT_EQ(mUi->chooses, 2);
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    EXPECT_EQ(OutNames(), (QStringList{QStringLiteral("w.html"), QStringLiteral("w.mp4"), QStringLiteral("w.swf")}));
    EXPECT_TRUE(profiletest::ReadFile(Out(QStringLiteral("w.swf"))).startsWith("FWS"));
    EXPECT_EQ(movieprobe::Stream(Out(QStringLiteral("w.mp4")).NativePath().toStdString(), "v:0")["codec_name"], "h264");
    EXPECT_TRUE(mDialog->lblSet[7]->text().contains(QStringLiteral("w.mp4"))) << mDialog->lblSet[7]->text().toStdString();
}

// The result line of a page export names its three files one a line: whole where they fit, else
// shortened in the middle so that each name's start and extension show, every name whole in the tip.
TEST_F(ExportDialog, ThePagesThreeNamesShowWholeOrShortenedInTheMiddle) {
    Open("ExportFormat=5\n");
    const struct {
        const char* head;
        bool shortened;
    } cases[] = {{"w", false}, {"Klasse 5b \xc3\x96lm\xc3\xbchle Zeitraffer vom Sommerfest 2026 (Schnitt)", true}};
    for (const auto& c : cases) {
        const QString head = QString::fromUtf8(c.head);
        SCOPED_TRACE(c.head);
        mUi->output = Out(head + QStringLiteral(".html"));
        QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
        ASSERT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
        const QLabel* label = mDialog->lblSet[7];
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        const QStringList lines = label->text().split(u'\n');
        const QStringList ends{QStringLiteral(".html,"), QStringLiteral(".swf,"), QStringLiteral(".mp4")};
        ASSERT_EQ(lines.size(), 3) << label->text().toStdString();
        EXPECT_LE(fm.boundingRect(room, int(label->alignment()), label->text()).height(), room.height());
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE(fm.horizontalAdvance(lines[i]), room.width()) << lines[i].toStdString();
            EXPECT_TRUE(lines[i].endsWith(ends[i])) << lines[i].toStdString();
            if (c.shortened) {
                EXPECT_TRUE(lines[i].startsWith(head.left(6))) << lines[i].toStdString();
                EXPECT_TRUE(lines[i].contains(QChar(0x2026))) << lines[i].toStdString();
            } else {
                EXPECT_EQ(lines[i], head + ends[i]);
            }
        }
        EXPECT_EQ(label->toolTip(), head + ends[0] + u'\n' + head + ends[1] + u'\n' + head + ends[2]);
        // Erase clears the names and their tip.
        QTest::mouseClick(mDialog->cmdResult[2], Qt::LeftButton);
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_TRUE(label->toolTip().isEmpty());
    }
}

// An image sequence shows its first, second and last frame, the frames between left out.
TEST(ExportResultNames, EachNameIsWholeOrShortenedInTheMiddleOnALineOfItsOwn) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    const QStringList frames{QStringLiteral("a1.png"), QStringLiteral("a2.png"), QStringLiteral("a3.png")};
    const QString longName = QStringLiteral("Zeitraffer vom Sommerfest in der \u00d6lm\u00fchle 0001.png");
    const struct {
        ExportResultNames names;
        const char* shown;  // with a width of 1000 px
    } cases[] = {
        {clsExport::ImageNames(frames, 1), "a1.png"},
        {clsExport::ImageNames(frames, 2), "a1.png,\na2.png"},
        {clsExport::ImageNames(frames, 3), "a1.png,\na2.png, ...\na3.png"},
        {{{QStringLiteral("p.html"), QStringLiteral(", ")}, {QStringLiteral("p.swf"), QStringLiteral(", ")}, {QStringLiteral("p.mp4"), {}}},
         "p.html,\np.swf,\np.mp4"},
    };
    for (const auto& c : cases) EXPECT_EQ(frmExport::FittedNames(c.names, fm, 1000), QString::fromUtf8(c.shown));
    EXPECT_EQ(clsExport::ImageInfo(frames, 3), clsExport::ResultLine(clsExport::ImageNames(frames, 3)));
    // Too long for its line: the start and the extension stay, and what follows the name.
    const QString shown =
        frmExport::FittedNames({{longName, QStringLiteral(", ... ")}, {longName, {}}}, fm, 140);
    const QStringList lines = shown.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines) {
        EXPECT_LE(fm.horizontalAdvance(line), 140) << line.toStdString();
        EXPECT_TRUE(line.startsWith(QStringLiteral("Zeit"))) << line.toStdString();
        EXPECT_TRUE(line.contains(QChar(0x2026))) << line.toStdString();
    }
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(".png, ..."))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(".png"))) << lines[1].toStdString();
}

TEST_F(ExportDialog, ASecondPressStopsTheRunAndAThirdStartsNothing) {
    Open("ExportFormat=8\n");
    mUi->output = Out(QStringLiteral("s.mp4"));
    mUi->onFrame = [&](int frame) {
        if (frame == 3) {
            QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
            EXPECT_FALSE(mDialog->ExportStart);
            EXPECT_EQ(mDialog->cmdOK->text(), Local::LAN->GetLanStr(QStringLiteral("EXPORT"), QStringLiteral("Export")));
            // Pressed again while the run is still stopping: no second export starts.
            QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
            EXPECT_TRUE(Local::ChooseCancel);
        }
    };
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(mUi->chooses, 1);
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kCancelled);
    EXPECT_EQ(mUi->framesHandled, 3);
    EXPECT_EQ(OutNames(), QStringList{});
    EXPECT_EQ(mDialog->lblPG->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(mDialog->cmdResult[0]->isEnabled());
    EXPECT_TRUE(mDialog->cmdCancel->isEnabled());
}

// Escape typed during a movie run is the stop button: the run ends cancelled after the frame it
// was typed on, leaves no movie, and the window stays as the stop button leaves it, ready to start.
TEST_F(ExportDialog, EscapeStopsTheRunAsTheStopButtonDoes) {
    Open("ExportFormat=8\n");
    struct Stopped {
        int32_t code = -1;
        int frames = 0;
        QString progress, start;
        QColor colour;
        bool shown = false, running = false, busy = false, results = false, close = false, crash = true;
    };
    // A run stopped at its third frame, by a click on the stop button or by Escape on the keyboard
    // (to the widget that has the focus, from which it goes up to the window).
    const auto stopAtTheThirdFrame = [&](bool escape, const QString& name) {
        mUi->output = Out(name);
        const int before = mUi->framesHandled;
        mUi->onFrame = [&, escape, before](int frame) {
            if (frame - before != 3) return;
            if (escape) QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
            else QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
        };
        QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
        mUi->onFrame = nullptr;
        Stopped s;
        s.code = Local::EXPORT->ErrorCode();
        s.frames = mUi->framesHandled - before;
        s.progress = mDialog->lblPG->text();
        s.colour = mDialog->lblPG->palette().color(QPalette::WindowText);
        s.start = mDialog->cmdOK->text();
        s.shown = mDialog->isVisible();
        s.running = mDialog->ExportStart;
        s.busy = mDialog->Busy();
        s.results = mDialog->cmdResult[0]->isEnabled();
        s.close = mDialog->cmdCancel->isEnabled();
        s.crash = Local::PROF->ExportCrash();
        return s;
    };
    const Stopped button = stopAtTheThirdFrame(false, QStringLiteral("button.mp4"));
    ASSERT_EQ(button.code, clsExport::kCancelled);
    ASSERT_EQ(button.frames, 3);
    const Stopped escape = stopAtTheThirdFrame(true, QStringLiteral("escape.mp4"));
    EXPECT_EQ(escape.code, clsExport::kCancelled);
    EXPECT_EQ(escape.frames, button.frames) << "the run went on after Escape";
    EXPECT_EQ(OutNames(), QStringList{}) << "a stopped run leaves no movie";
    EXPECT_TRUE(escape.shown) << "Escape closed the window instead of stopping the run";
    EXPECT_EQ(escape.progress, button.progress);
    EXPECT_EQ(escape.colour, button.colour);
    EXPECT_EQ(escape.start, button.start);
    EXPECT_EQ(escape.running, button.running);
    EXPECT_EQ(escape.busy, button.busy);
    EXPECT_EQ(escape.results, button.results);
    EXPECT_EQ(escape.close, button.close);
    EXPECT_EQ(escape.crash, button.crash);
    // Once the run has stopped, Escape is the Close button again.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(mDialog->isVisible());
}

TEST_F(ExportDialog, AnErrorOutOfTheRunLeavesTheDialogUsable) {
    Open("ExportFormat=3\n");
    mUi->throwOnChoose = true;
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    ASSERT_EQ(mUi->errors.size(), 1);
    EXPECT_FALSE(mDialog->Busy());
    EXPECT_FALSE(mDialog->ExportStart);
    EXPECT_TRUE(mDialog->cmdCancel->isEnabled());
    EXPECT_TRUE(mDialog->cboFormat->isEnabled());
    EXPECT_FALSE(Local::PROF->ExportCrash());
    // The next start runs.
    mUi->throwOnChoose = false;
    mUi->output = Out(QStringLiteral("again.gif"));
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    EXPECT_TRUE(Out(QStringLiteral("again.gif")).Exists());
}

// An export started while the system has no H.264 encoder: the notice shows once, nothing fails
// with an error, no movie is begun and the dialog is idle again; the encoders are back afterwards.
void ExportDialog::ExportWithoutTheEncoders() {
    struct Restore {
        bool (*saved)(bool) = Declares::MovieEncoderPresent;
        ~Restore() { Declares::MovieEncoderPresent = saved; }
    } restore;
    Declares::MovieEncoderPresent = [](bool) { return false; };
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(mUi->notices, 1);
    EXPECT_TRUE(mUi->errors.isEmpty()) << mUi->errors.join(u'\n').toStdString();
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kError);
    EXPECT_FALSE(Declares::MovieWriterStarted());
    EXPECT_FALSE(mDialog->Busy());
}

TEST_F(ExportDialog, WithoutTheSystemsEncodersAMovieExportShowsTheNoticeOnceAndWritesNoMovie) {
    Open("ExportFormat=8\n");
    mUi->output = Out(QStringLiteral("m.mp4"));
    ExportWithoutTheEncoders();
    EXPECT_FALSE(Out(QStringLiteral("m.mp4")).Exists());
    // With the encoders back the same export writes its movie.
    QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(mUi->notices, 1);
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    EXPECT_TRUE(Out(QStringLiteral("m.mp4")).Exists());
}

// The web page's movie needs the H.264 encoder as well: without it nothing of the page is written.
TEST_F(ExportDialog, WithoutTheSystemsEncodersAWebPageShowsTheNoticeOnceAndWritesNothing) {
    Open("ExportFormat=5\n");
    mUi->output = Out(QStringLiteral("w.html"));
    ExportWithoutTheEncoders();
    EXPECT_EQ(OutNames(), QStringList());
}

TEST_F(ExportDialog, AviAndScreenSaversAreRefusedAtTheStart) {
    Open();
    for (int row : {1, 5}) {
        mDialog->cboFormat->setCurrentIndex(row);
        QTest::mouseClick(mDialog->cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(mUi->errors.size(), 2);
    EXPECT_EQ(mUi->chooses, 0);
    EXPECT_FALSE(mDialog->cmdResult[0]->isEnabled());
    EXPECT_TRUE(mDialog->lblPG->text().isEmpty());
}

TEST_F(ExportDialog, OpeningAndClosingKeepTheSettings) {
    Open("ExportFormat=1\nReverse=0\nExportWindowPos=40,60\nGIFRate=20\n");
    EXPECT_EQ(mDialog->pos(), QPoint(40, 60));
    EXPECT_EQ(mDialog->cboFormat->currentIndex(), 0);
    EXPECT_EQ(mDialog->txtOption[1]->text(), QStringLiteral("20"));
    // The reverse option starts from the movie's own auto-reverse flag.
    mDialog.reset();
    Local::MORPH->AutoReverse = true;
    mDialog = std::make_unique<frmExport>();
    mDialog->show();
    EXPECT_TRUE(mDialog->chkOption[0]->isChecked());
    // The close stores the options and the place; Escape is the close button.
    mDialog->move(70, 90);
    Type(mDialog->txtOption[1], QStringLiteral("25"));
    QTest::mouseClick(mDialog->chkOption[10], Qt::LeftButton);
    QTest::keyClick(mDialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(mDialog->isVisible());
    EXPECT_FALSE(Local::ExportWindowLoaded);
    EXPECT_EQ(Local::PROF->GIFRate(), 25);
    EXPECT_TRUE(Local::PROF->RemoveDuplicateFrame());
    EXPECT_EQ(int32_t(Local::PROF->ExportWindowPos().x), mDialog->x());
    EXPECT_EQ(int32_t(Local::PROF->ExportWindowPos().y), mDialog->y());
}

TEST_F(ExportDialog, ReturnStartsTheExportAndTheWindowStaysWhileItRuns) {
    Open("ExportFormat=1\n");
    mUi->output = Out(QStringLiteral("r.png"));
    bool refused = false;
    mUi->onFrame = [&](int frame) {
        if (frame != 2) return;
        mDialog->close();
        refused = mDialog->isVisible();
    };
    QTest::keyClick(mDialog.get(), Qt::Key_Return);
    EXPECT_EQ(mUi->chooses, 1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    EXPECT_EQ(OutNames().size(), kFrames);
}

class FormatChooser : public ExportDialog {};

TEST_F(FormatChooser, OpensOnTheStoredFormatAndStoresOnlyOnOk) {
    Open("ExportFormat=8\n");
    {
        frmExportFormat chooser;
        chooser.show();
        EXPECT_EQ(chooser.size(), QSize(610, 496));
        EXPECT_TRUE(chooser.optFormat[7]->isChecked());
        const int tops[8] = {14, 64, 140, 202, 250, 298, 346, 394};
        const int heights[8] = {28, 56, 42, 28, 28, 28, 28, 42};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(chooser.optFormat[size_t(i)]->geometry(), QRect(20, tops[i], 580, 16)) << i;
            EXPECT_EQ(chooser.lblFormat[size_t(i)]->geometry(), QRect(37, tops[i] + 18, 563, heights[i])) << i;
            EXPECT_FALSE(chooser.lblFormat[size_t(i)]->text().isEmpty()) << i;
        }
        EXPECT_EQ(chooser.cmdOK->geometry(), QRect(490, 456, 100, 20));
        EXPECT_EQ(chooser.cmdCancel->geometry(), QRect(378, 456, 100, 20));
        QTest::mouseClick(chooser.lblFormat[2], Qt::LeftButton);
        EXPECT_TRUE(chooser.optFormat[2]->isChecked());
        QTest::mouseClick(chooser.cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(Local::PROF->ExportFormat(), 3);
    EXPECT_FALSE(Local::ChooseCancel);
    {
        frmExportFormat chooser;
        chooser.show();
        QTest::mouseClick(chooser.optFormat[0], Qt::LeftButton);
        QTest::keyClick(&chooser, Qt::Key_Escape);
    }
    EXPECT_EQ(Local::PROF->ExportFormat(), 3);
    EXPECT_TRUE(Local::ChooseCancel);
}

// AVI and screen savers cannot be written here: their rows cannot be chosen, by a click on the row
// or on its description, which stays readable and says why; a stored one opens on no row, and OK
// keeps it. The export window never shows one as its format.
TEST_F(FormatChooser, FormatsThisSystemCannotWriteCannotBeChosen) {
    for (int stored : {2, 6}) {
        Open(QStringLiteral("ExportFormat=%1\n").arg(stored).toLatin1().constData());
        EXPECT_EQ(mDialog->cboFormat->currentIndex(), 0) << stored;
        EXPECT_EQ(Local::PROF->ExportFormat(), 1) << stored;
        Local::PROF->ExportFormat(stored);
        frmExportFormat chooser;
        chooser.show();
        for (int i = 0; i < 8; ++i) {
            const bool unavailable = i == 1 || i == 5;
            EXPECT_EQ(chooser.optFormat[size_t(i)]->isEnabled(), !unavailable) << i;
            EXPECT_TRUE(chooser.lblFormat[size_t(i)]->isEnabled()) << i;
            EXPECT_EQ(chooser.lblFormat[size_t(i)]->text().contains(QStringLiteral("Not available on this system")), unavailable) << i;
            EXPECT_FALSE(chooser.optFormat[size_t(i)]->isChecked()) << i;
        }
        for (int i : {1, 5}) {
            QTest::mouseClick(chooser.optFormat[size_t(i)], Qt::LeftButton);
            QTest::mouseClick(chooser.lblFormat[size_t(i)], Qt::LeftButton);
            EXPECT_FALSE(chooser.optFormat[size_t(i)]->isChecked()) << i;
        }
        QTest::mouseClick(chooser.cmdOK, Qt::LeftButton);
        EXPECT_EQ(Local::PROF->ExportFormat(), stored);
        mDialog.reset();
    }
}

}  // namespace
}  // namespace exporttest
