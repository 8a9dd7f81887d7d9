// The sequence length and morph type palettes in the running editor: they follow a switch of the
// current sequence, so that what the user applies lands on the sequence shown and the one left keeps
// its values; and they close when the project is closed, replaced or set up again by the wizard.
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace apptest {
namespace {

using Lengths = std::array<int32_t, 3>;

Lengths LengthsOf(const clsSequence& s) { return {s.Frames(), s.StayFrames[0], s.StayFrames[1]}; }

class SequencePalettesWiring : public ProgramWiring {
protected:
    // Two sequences: the first of 20 morph frames held 5 and 5 with type 1 and remove corners, the
    // second, current, of 40 held 0 and 3 with type 3 and retriangulate.
    void TwoSequences() {
        StartWithTwoPictures();
        Choose("mnuSeqSub", 0);  // Sequence > Add Sequence
        clsMovie& movie = *Local::MORPH;
        ASSERT_EQ(movie.SeqTotal, 2);
        ASSERT_EQ(Local::NOWSEQ, movie.Seq[1]);
        Shape(*movie.Seq[0], {20, 5, 5}, 1 | 512);
        Shape(*movie.Seq[1], {40, 0, 3}, 3 | 1024);
    }
    static void Shape(clsSequence& s, const Lengths& lengths, int32_t type) {
        s.Frames(lengths[0]);
        s.StayFrames = {lengths[1], lengths[2]};
        s.MorphType(type);
    }
    // Sequence > Length and Sequence > Morph Type.
    void OpenBothPalettes() {
        Choose("mnuSeqSub", 16);
        Choose("mnuSeqSub", 17);
        ASSERT_TRUE(frmSeqLength::Instance() && frmMorphType::Instance());
    }
    static Lengths Shown(const frmSeqLength& p) {
        return {p.txtFrame[0]->text().toInt(), p.txtFrame[1]->text().toInt(), p.txtFrame[2]->text().toInt()};
    }
    static int32_t Shown(const frmMorphType& p) {
        int32_t type = -1;
        for (int32_t k = 0; k < int32_t(p.optType.size()); ++k)
            if (p.optType[size_t(k)]->isChecked()) type = k;
        if (p.chkOption[0]->isChecked()) type |= 512;
        if (p.chkOption[1]->isChecked()) type |= 1024;
        return type;
    }
};

TEST_F(SequencePalettesWiring, ASwitchShowsTheNewSequenceAndTheUsersChangesLandOnIt) {
    TwoSequences();
    OpenBothPalettes();
    frmSeqLength& length = *frmSeqLength::Instance();
    frmMorphType& type = *frmMorphType::Instance();
    EXPECT_EQ(Shown(length), (Lengths{40, 0, 3}));
    EXPECT_EQ(Shown(type), 3 | 1024);

    Choose("mnuSeqSub", 6);  // Sequence > First Sequence
    clsMovie& movie = *Local::MORPH;
    ASSERT_EQ(Local::NOWSEQ, movie.Seq[0]);
    EXPECT_EQ(Shown(length), (Lengths{20, 5, 5}));
    EXPECT_EQ(length.lblTotalFrames->text(), QStringLiteral("30"));
    EXPECT_EQ(Shown(type), 1 | 512);

    // The user leaves the morph field, then gives the morph frames to every sequence, then picks
    // type 5: the sequence shown gets them, the one left keeps its own holds and type.
    length.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&length));
    length.txtFrame[0]->setFocus();
    QApplication::processEvents();
    length.txtFrame[1]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(LengthsOf(*movie.Seq[0]), (Lengths{20, 5, 5}));
    EXPECT_EQ(LengthsOf(*movie.Seq[1]), (Lengths{40, 0, 3}));
    length.cmdSetAll[0]->click();
    EXPECT_EQ(LengthsOf(*movie.Seq[0]), (Lengths{20, 5, 5}));
    EXPECT_EQ(LengthsOf(*movie.Seq[1]), (Lengths{20, 0, 3}));
    type.optType[5]->click();
    EXPECT_EQ(movie.Seq[0]->MorphType(), 5 | 512);
    EXPECT_EQ(movie.Seq[1]->MorphType(), 3 | 1024);

    // Back on the second sequence, the palettes show it again.
    Choose("mnuSeqSub", 7);  // Sequence > Last Sequence
    EXPECT_EQ(Shown(length), (Lengths{20, 0, 3}));
    EXPECT_EQ(Shown(type), 3 | 1024);
}

// A value typed and left in its field is the user's change, whether the palette is closed by its
// title bar or with the project (which then asks to save it).
TEST_F(SequencePalettesWiring, AValueLeftInItsFieldIsAppliedWhenThePaletteCloses) {
    const struct {
        const char* way;
        int row;
        const char* typed;
        Lengths applied;
    } cases[] = {
        {"the title bar's close", 1, "2", {40, 2, 3}},
        {"the title bar's close, a duration", 6, "5", {72, 0, 3}},
        {"the title bar's close, out of range", 0, "1", {40, 0, 3}},
        {"File > Close Project", 2, "7", {40, 0, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        TwoSequences();
        const core::FolderItem project(QString::fromStdString(data.File("held.blp")));
        ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
        ASSERT_FALSE(startup->MainWindow()->isWindowModified());
        Choose("mnuSeqSub", 16);  // Sequence > Length
        frmSeqLength* length = frmSeqLength::Instance();
        ASSERT_TRUE(length);
        length->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(length));
        TextFieldAS* field = length->txtFrame[size_t(c.row)];
        field->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClicks(field, QString::fromLatin1(c.typed));  // over the field's selected text
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(LengthsOf(*Local::NOWSEQ), (Lengths{40, 0, 3})) << "applied before the palette closed";
        const bool closeProject = c.applied == Lengths{40, 0, 7};
        bool asked = false;
        if (closeProject) {
            Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
            Choose("mnuFileSub", 1);
            asked = question.shown;
        } else {
            length->close();
        }
        RunEventsFor(100);
        EXPECT_FALSE(frmSeqLength::Instance());
        ASSERT_TRUE(Local::NOWSEQ);
        EXPECT_EQ(LengthsOf(*Local::NOWSEQ), c.applied);
        EXPECT_EQ(startup->MainWindow()->isWindowModified(), c.applied != (Lengths{40, 0, 3}));
        if (closeProject) EXPECT_TRUE(asked) << "the save question did not come";
        Local::EDIT->EditChange = false;
        Choose("mnuFileSub", 1);
    }
}

TEST_F(SequencePalettesWiring, ThePalettesCloseWhenTheProjectIsClosedReplacedOrSetUpAgain) {
    StartWithTwoPictures();
    const core::FolderItem project(QString::fromStdString(data.File("two.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    const struct {
        const char* way;
        std::function<void()> act;
    } ways[] = {
        {"File > Close Project", [this] { Choose("mnuFileSub", 1); }},
        {"File > Open Recent", [this] { Choose("mnuFileRecent", 0); }},
        {"File > New Project Wizard",
         [this] {
             WhenShown<frmProjectWizard>([](frmProjectWizard* wizard) { wizard->cmdCancel->click(); });
             Choose("mnuFileSub", 0);
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        if (!Local::EDIT->HasFrame(0)) Choose("mnuFileRecent", 0);
        ASSERT_TRUE(Local::EDIT->HasFrame(0));
        OpenBothPalettes();
        w.act();
        RunEventsFor(100);
        EXPECT_FALSE(Local::SeqLengthWindowLoaded);
        EXPECT_FALSE(Local::SeqMorphTypeWindowLoaded);
        EXPECT_FALSE(frmSeqLength::Instance());
        EXPECT_FALSE(frmMorphType::Instance());
    }
}

}  // namespace
}  // namespace apptest
