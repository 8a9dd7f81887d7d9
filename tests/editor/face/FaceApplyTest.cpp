// The face locator's Apply and Append on the real engine with generated face pictures: what every key
// frame holds afterwards, read back from the saved project by the project tool; pairs by index,
// dummies, lines, lone mode, a picture shared by two sequences, a smaller model, and the dot limit.
#include "tests/editor/face/FaceLocatorFixture.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/support/KeptPicture.h"
#include "tests/support/OwnTool.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

namespace facetest {
namespace {

class FaceApply : public FaceLocatorFixture {
protected:
    // Opens the window, shows `source` and presses apply button `index`; the window closes.
    void Press(int index, int source = 0) {
        frmFaceLocator& w = Open();
        if (source > 0 && source != w.Strip.SelectSource) {
            w.Strip.SelectSource = source;
            w.JumpToSource();
        }
        Click(w.cmdApply[size_t(index)]);
        EXPECT_FALSE(w.isVisible());
        mWindow.reset();
    }

    // The project saved and read back by the project tool.
    QJsonObject Dump() {
        const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("faces.blp"));
        EXPECT_TRUE(Local::EDIT->ProjectSave(file, false));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), mSandbox.Data().NativePath());
        const testsupport::OwnToolRun tool =
            testsupport::RunOwnTool(QStringLiteral(BV_PROJECT_TOOL), {QStringLiteral("--dump"), file.NativePath()}, env, 60000);
        EXPECT_TRUE(tool.finished);
        EXPECT_EQ(tool.exitCode, 0) << tool.err.toStdString();
        return QJsonDocument::fromJson(tool.out).object();
    }
    static QJsonObject Frame(const QJsonObject& dump, int seq, int frame) {
        return dump[QStringLiteral("sequences")].toArray()[seq].toObject()[QStringLiteral("keyFrames")].toArray()[frame].toObject();
    }
    static QJsonArray Dots(const QJsonObject& f) { return f[QStringLiteral("dots")].toArray(); }
    static QJsonArray Lines(const QJsonObject& f) { return f[QStringLiteral("lines")].toArray(); }
    // How many dots of the frame have each status 0, 1, 2.
    static std::array<int, 3> Statuses(const QJsonObject& f) {
        std::array<int, 3> n{};
        for (const QJsonValue& d : Dots(f)) n[size_t(std::clamp(d.toArray()[2].toInt(), 0, 2))]++;
        return n;
    }
    // Every line names two dots of the frame.
    static bool LinesNameDots(const QJsonObject& f) {
        const int dots = int(Dots(f).size());
        for (const QJsonValue& l : Lines(f)) {
            const QJsonArray a = l.toArray();
            if (a[0].toInt() < 0 || a[0].toInt() >= dots || a[1].toInt() < 0 || a[1].toInt() >= dots) return false;
        }
        return true;
    }
    static QJsonArray Line(const QJsonObject& f, int i) { return Lines(f)[i].toArray(); }

    clsFrame& KeyFrame(int seq, int frame) { return *Local::MORPH->Seq[size_t(seq)]->SF[size_t(frame)]; }
};

using Counts = std::array<int, 3>;

TEST_F(FaceApply, ApplyOneWritesUnpairedDotsAndDummiesThenTheSecondFramePairsThem) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    Local::EDIT->EditChange = false;
    Press(0, 1);
    // The project counts as changed.
    EXPECT_TRUE(Local::EDIT->EditChange);
    QJsonObject dump = Dump();
    QJsonObject f0 = Frame(dump, 0, 0), f1 = Frame(dump, 0, 1);
    EXPECT_EQ(Statuses(f0), (Counts{0, 112, 0}));
    EXPECT_EQ(Statuses(f1), (Counts{0, 0, 112}));
    EXPECT_EQ(Lines(f0).size(), 110);
    EXPECT_EQ(Lines(f1), Lines(f0));
    // The dummies stand at the same fractions of the second picture (360 x 300 against 320 x 320).
    const QJsonArray d0 = Dots(f0)[40].toArray(), d1 = Dots(f1)[40].toArray();
    EXPECT_NEAR(d1[0].toDouble() / 360.0, d0[0].toDouble() / 320.0, 1e-4);
    EXPECT_NEAR(d1[1].toDouble() / 300.0, d0[1].toDouble() / 320.0, 1e-4);

    Press(0, 2);
    dump = Dump();
    f0 = Frame(dump, 0, 0);
    f1 = Frame(dump, 0, 1);
    EXPECT_EQ(Statuses(f0), (Counts{112, 0, 0}));
    EXPECT_EQ(Statuses(f1), (Counts{112, 0, 0}));
    EXPECT_EQ(Lines(f0).size(), 110);
    EXPECT_EQ(Lines(f1), Lines(f0));
    // The second frame's dots moved onto its own face, off the dummy places.
    EXPECT_GT(std::abs(Dots(f1)[40].toArray()[0].toDouble() - d1[0].toDouble()) +
                  std::abs(Dots(f1)[40].toArray()[1].toDouble() - d1[1].toDouble()),
              0.5);
}

TEST_F(FaceApply, ApplyAllDoesBothFramesInOneCommandAndLeavesTheOpeningSequenceCurrent) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("F1"), QStringLiteral("F2")}});
    Press(1);
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    // The edit frames hold the dots at once.
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->DotCount(), 112);
    const QJsonObject dump = Dump();
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 2; ++k) {
            const QJsonObject f = Frame(dump, s, k);
            EXPECT_EQ(Statuses(f), (Counts{112, 0, 0})) << s << "," << k;
            EXPECT_EQ(Lines(f).size(), 110) << s << "," << k;
        }
    // Each frame's dots stand on its own face: A's centre is (170, 150), B's (180, 160).
    const double centres[2][2] = {{170, 150}, {180, 160}};
    for (int k = 0; k < 2; ++k) {
        double x = 0, y = 0;
        for (const QJsonValue& d : Dots(Frame(dump, 0, k))) {
            x += d.toArray()[0].toDouble() / 112.0;
            y += d.toArray()[1].toDouble() / 112.0;
        }
        EXPECT_NEAR(x, centres[k][0], 25) << k;
        EXPECT_NEAR(y, centres[k][1], 30) << k;
    }
}

TEST_F(FaceApply, ApplyAllCannotBeClosedOrCancelledWhileItWrites) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("F1"), QStringLiteral("F2")},
           {QStringLiteral("F3"), QStringLiteral("F4")}});
    frmFaceLocator& w = Open();
    bool ranInside = false, stayedOpen = false;
    // Runs inside the command's first repaint: the close box, Escape and Cancel are refused.
    QTimer::singleShot(0, [&] {
        ranInside = w.Applying();
        w.close();
        w.reject();
        w.cmdCancel->click();
        stayedOpen = w.isVisible();
    });
    Click(w.cmdApply[1]);
    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(w.isVisible());
    // The command ran to its end: the opening sequence is current again with its dots shown.
    EXPECT_EQ(Local::NOWSEQ->Index(), 0);
    EXPECT_EQ(Local::EF[0]->DotCount(), 112);
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 2; ++k) EXPECT_EQ(KeyFrame(s, k).DotCount(), 112) << s << "," << k;
    mWindow.reset();
}

TEST_F(FaceApply, TheEditViewsShowTheDotsAtOnceAfterApplyAll) {
    // The kept picture shows the views' zoom in English numbers.
    const testsupport::KeptLocale english;
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    Press(1);
    QApplication::processEvents();
    // The two edit views below their titles, which name the sandbox's files.
    const QImage views = mCanvas->grab().toImage().convertToFormat(QImage::Format_ARGB32).copy(4, 58, 890, 340);
    CompareWithKept(views, QStringLiteral("EditViewsAfterApplyAll"));
}

TEST_F(FaceApply, AppendTwiceOffsetsTheSecondLinesAndALaterAppendOnThePartnerCompletesThem) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    Press(2, 1);
    Press(2, 1);
    QJsonObject dump = Dump();
    QJsonObject f0 = Frame(dump, 0, 0), f1 = Frame(dump, 0, 1);
    EXPECT_EQ(Statuses(f0), (Counts{0, 224, 0}));
    EXPECT_EQ(Statuses(f1), (Counts{0, 0, 224}));
    ASSERT_EQ(Lines(f0).size(), 220);
    for (int l = 0; l < 110; ++l) {
        EXPECT_EQ(Line(f0, 110 + l)[0].toInt(), Line(f0, l)[0].toInt() + 112);
        EXPECT_EQ(Line(f0, 110 + l)[1].toInt(), Line(f0, l)[1].toInt() + 112);
    }
    EXPECT_EQ(Lines(f1), Lines(f0));

    // The partner's append finds its 112 trailing dummies and takes them: no new dots, no new lines.
    Press(2, 2);
    dump = Dump();
    f0 = Frame(dump, 0, 0);
    f1 = Frame(dump, 0, 1);
    EXPECT_EQ(Statuses(f0), (Counts{112, 112, 0}));
    EXPECT_EQ(Statuses(f1), (Counts{112, 0, 112}));
    for (int i = 0; i < 112; ++i) EXPECT_EQ(Dots(f1)[i].toArray()[2].toInt(), 2) << i;
    EXPECT_EQ(Lines(f1).size(), 220);
}

TEST_F(FaceApply, ApplyOnAFrameWithMoreDotsMovesTheFirstAndLeavesTheRest) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    // 150 unpaired dots with 150 dummy partners, and a line between the last two.
    for (int i = 0; i < 150; ++i) {
        ASSERT_TRUE(KeyFrame(0, 0).DotAdd(float(i), 5.0f, Local::Unpaired));
        ASSERT_TRUE(KeyFrame(0, 1).DotAdd(float(i), 5.0f, Local::Dummy));
    }
    Local::CLBuf.assign(1, Local::CONNECTLINE{int16_t(148), int16_t(149), 0});
    KeyFrame(0, 0).LineLoad(1, false);
    KeyFrame(0, 1).LineLoad(1, false);
    Press(0, 1);
    QJsonObject dump = Dump();
    QJsonObject f0 = Frame(dump, 0, 0), f1 = Frame(dump, 0, 1);
    EXPECT_EQ(Statuses(f0), (Counts{112, 38, 0}));
    EXPECT_EQ(Statuses(f1), (Counts{112, 0, 38}));
    EXPECT_EQ(Dots(f0)[149].toArray(), (QJsonArray{149.0, 5.0, 1}));
    // The model's 110 lines take the places of the frame's single line.
    EXPECT_EQ(Lines(f0).size(), 110);
    const QJsonArray first = Dots(f0);

    // The same face again: the same dots to the same places.
    Press(0, 1);
    f0 = Frame(Dump(), 0, 0);
    EXPECT_EQ(Dots(f0), first);
}

TEST_F(FaceApply, AModelWithoutLinesLeavesTheFramesLines) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    Press(1);
    Face::FM_TotalCL = 0;
    Face::FM_CLBuf.clear();
    Face::SendFaceModel();
    Press(1);
    Press(2, 1);
    const QJsonObject dump = Dump();
    const QJsonObject f0 = Frame(dump, 0, 0);
    EXPECT_EQ(Dots(f0).size(), 224);
    EXPECT_EQ(Lines(f0).size(), 110);
    EXPECT_TRUE(LinesNameDots(f0));
}

TEST_F(FaceApply, LoneModeReplacesAllDotsAndDropsTheLinesThatNamedDroppedDots) {
    Movie({{QStringLiteral("A"), QString()}});
    clsFrame& k = KeyFrame(0, 0);
    // 150 dots in a chain of 149 lines.
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(k.DotAdd(float(i), float(i), Local::Unpaired));
    Local::CLBuf.clear();
    for (int i = 0; i < 149; ++i) Local::CLBuf.push_back({int16_t(i), int16_t(i + 1), 0});
    k.LineLoad(149, false);
    ASSERT_EQ(k.LineCount(), 149);
    Press(0, 1);
    QJsonObject f0 = Frame(Dump(), 0, 0);
    EXPECT_EQ(Statuses(f0), (Counts{0, 112, 0}));
    EXPECT_TRUE(LinesNameDots(f0));
    // The model's 110 lines first; of the old chain only lines between dots that remain stay.
    EXPECT_GE(Lines(f0).size(), 110);
    EXPECT_LT(Lines(f0).size(), 149);

    Press(2, 1);
    f0 = Frame(Dump(), 0, 0);
    EXPECT_EQ(Statuses(f0), (Counts{0, 224, 0}));
    EXPECT_TRUE(LinesNameDots(f0));
    EXPECT_TRUE(Frame(Dump(), 0, 1).isEmpty());
}

TEST_F(FaceApply, APictureSharedByTwoSequencesIsWrittenInBoth) {
    // Sequence 0 ends on B and sequence 1 starts on it: one source, number 2.
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("B"), QStringLiteral("F3")}});
    Press(0, 2);
    const QJsonObject dump = Dump();
    EXPECT_EQ(Statuses(Frame(dump, 0, 1)), (Counts{0, 112, 0}));
    EXPECT_EQ(Statuses(Frame(dump, 0, 0)), (Counts{0, 0, 112}));
    EXPECT_EQ(Statuses(Frame(dump, 1, 0)), (Counts{0, 112, 0}));
    EXPECT_EQ(Statuses(Frame(dump, 1, 1)), (Counts{0, 0, 112}));
    EXPECT_EQ(Dots(Frame(dump, 1, 0)), Dots(Frame(dump, 0, 1)));
}

TEST_F(FaceApply, ATwentyPointModelIsAppendedAndCompletedByItsOwnCount) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}});
    // The engine's start puts the default model in place: start it before the model changes.
    Face::InitFaceEngine();
    // Points 0..19 only; a chain through them and lines that reach outside the model or 0..111.
    Face::FaceModelDot.assign(Face::kPoints, 0);
    for (int i = 0; i < 20; ++i) Face::FaceModelDot[size_t(i)] = 1;
    Face::FM_CLBuf.clear();
    for (int i = 0; i < 19; ++i) Face::FM_CLBuf.push_back({int16_t(i), int16_t(i + 1), 0});
    Face::FM_CLBuf.push_back({int16_t(5), int16_t(50), 0});
    Face::FM_CLBuf.push_back({int16_t(3), int16_t(200), 0});
    Face::FM_TotalCL = int32_t(Face::FM_CLBuf.size());
    Face::SendFaceModel();
    Press(2, 1);
    QJsonObject dump = Dump();
    QJsonObject f0 = Frame(dump, 0, 0);
    EXPECT_EQ(Statuses(f0), (Counts{0, 20, 0}));
    EXPECT_EQ(Statuses(Frame(dump, 0, 1)), (Counts{0, 0, 20}));
    // Only the 19 chain lines: none joined to dot 0 for an end outside the model.
    ASSERT_EQ(Lines(f0).size(), 19);
    for (int l = 0; l < 19; ++l) EXPECT_EQ(Line(f0, l), (QJsonArray{l, l + 1}));

    Press(2, 2);
    dump = Dump();
    EXPECT_EQ(Statuses(Frame(dump, 0, 0)), (Counts{20, 0, 0}));
    EXPECT_EQ(Statuses(Frame(dump, 0, 1)), (Counts{20, 0, 0}));
    EXPECT_EQ(Lines(Frame(dump, 0, 1)).size(), 19);
}

TEST_F(FaceApply, AWriteThatWouldPassTheDotLimitIsRefusedWithAMessage) {
    // Image 1 is shown; `own` and `partner` are the dots of its key frame and of the other one.
    const struct {
        const char* name;
        int button;  // 0 Apply One, 2 Append One
        int own, partner;
        bool refused;
        int ownAfter, partnerAfter;
    } cases[] = {
        // Append adds 112 to both frames.
        {"append past the limit", 2, 2000, 2000, true, 2000, 2000},
        {"append up to the limit", 2, 1932, 1932, false, 2044, 2044},
        // Apply puts 112 dots in a frame with fewer and as many new dummies into the partner.
        {"apply with the partner at the limit", 0, 0, 2044, true, 0, 2044},
        {"apply with 62 dummies too many", 0, 50, 2044, true, 50, 2044},
        {"apply with the partner filled to the limit", 0, 0, 1932, false, 112, 2044},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Movie({{QStringLiteral("A"), QStringLiteral("B")}});
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < (k == 0 ? c.own : c.partner); ++i)
                ASSERT_TRUE(KeyFrame(0, k).DotAdd(float(i % 300), float(i / 10), Local::Paired));
        QString message;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    message = box->text();
                    box->accept();
                }
        });
        watcher.start(20);
        Press(c.button, 1);
        watcher.stop();
        const QJsonObject dump = Dump();
        EXPECT_EQ(Dots(Frame(dump, 0, 0)).size(), c.ownAfter);
        EXPECT_EQ(Dots(Frame(dump, 0, 1)).size(), c.partnerAfter);
        if (c.refused) {
            EXPECT_TRUE(message.contains(QStringLiteral("2044"))) << message.toStdString();
            EXPECT_TRUE(Lines(Frame(dump, 0, 0)).isEmpty());
            EXPECT_TRUE(Lines(Frame(dump, 0, 1)).isEmpty());
        } else {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            EXPECT_EQ(Lines(Frame(dump, 0, 0)).size(), 110);
            EXPECT_TRUE(LinesNameDots(Frame(dump, 0, 0)));
            EXPECT_TRUE(LinesNameDots(Frame(dump, 0, 1)));
        }
        // The next case starts on an empty movie.
        Face::ClearFaceData();
        Local::MORPH->Clear();
    }
}


// Apply to All and Add to All on a portrait and a butterfly the window never showed: a face is looked
// for on every picture first, and the question names every key frame of the butterfly (only a guess
// was found there) and of the picture without any face, before anything is written. No puts no face on
// them (the butterfly beside the portrait holds only the partner dots of the portrait's face, and the
// one beside the faceless picture stays exactly as it was); Yes puts the guess on them.
TEST_F(FaceApply, ApplyToAllNamesTheKeyFramesWithoutAFoundFaceAndAsksFirst) {
    const QString butterfly = QStringLiteral(BV_TEST_FACES_DIR "/negatives/opencv-doc__butterfly.jpg");
    const QString portrait = QStringLiteral(BV_TEST_FACES_DIR "/portraits/A000014.jpg");
    const struct {
        const char* name;
        int button;  // 1 Apply to All, 3 Add to All
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"apply, no", 1, QMessageBox::No},
        {"apply, yes", 1, QMessageBox::Yes},
        {"add, no", 3, QMessageBox::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Movie({{portrait, butterfly}, {QStringLiteral("S"), butterfly}});
        const QJsonObject before = Dump();
        frmFaceLocator& w = Open();
        ASSERT_EQ(w.Strip.SourceTotal, 4);  // the butterfly twice, one face-cache entry
        ASSERT_EQ(w.Strip.SelectSource, 1);
        const Face::FACEBASE& moth = Face::Entry(w.Strip.SourceData[2].FDNo);
        ASSERT_FALSE(moth.Detected) << "the butterfly was shown";
        const QStringList asked = AnswerMessages(c.answer, [&] { Click(w.cmdApply[size_t(c.button)]); });
        EXPECT_FALSE(w.isVisible());
        ASSERT_TRUE(moth.Detected);
        ASSERT_TRUE(moth.Guessed && moth.FaceZone.w >= 1) << "the search found a face on the butterfly";
        mWindow.reset();
        // One question, naming the butterfly's two key frames and the faceless picture's, not the portrait.
        ASSERT_EQ(asked.size(), 1) << asked.join(QStringLiteral("\n---\n")).toStdString();
        const QString& question = asked.front();
        const QString seq1 = Local::MORPH->Seq[0]->Description, seq2 = Local::MORPH->Seq[1]->Description;
        EXPECT_TRUE(question.contains(QStringLiteral("\"opencv-doc__butterfly.jpg\" (%1, Image 2; %2, Image 2)").arg(seq1, seq2)))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("\"S.png\" (%1, Image 1)").arg(seq2))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("A000014"))) << question.toStdString();
        const QJsonObject after = Dump();
        EXPECT_EQ(Dots(Frame(after, 0, 0)).size(), 112) << "the portrait has its face";
        if (c.answer == QMessageBox::No) {
            EXPECT_EQ(Frame(after, 1, 0), Frame(before, 1, 0));
            EXPECT_EQ(Frame(after, 1, 1), Frame(before, 1, 1)) << "a key frame written after No";
            EXPECT_EQ(Statuses(Frame(after, 0, 1)), (Counts{0, 0, 112})) << "the portrait's partner dots only";
        } else {
            EXPECT_EQ(Statuses(Frame(after, 0, 1)), (Counts{112, 0, 0}));
            EXPECT_EQ(Statuses(Frame(after, 1, 1)), (Counts{0, 112, 0}));
            EXPECT_EQ(Statuses(Frame(after, 1, 0)), (Counts{0, 0, 112}));
        }
        Face::ClearFaceData();
        Local::MORPH->Clear();
    }
}

// Apply to All where one picture holds no face at all and none only guessed: nothing is asked, the
// faces are put on the others, and afterwards the user is told which key frames got none.
TEST_F(FaceApply, ApplyToAllNamesTheKeyFramesWithoutAnyFaceAfterwards) {
    Movie({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("S"), QStringLiteral("")}});
    const QJsonObject before = Dump();
    frmFaceLocator& w = Open();
    const QStringList told = AnswerMessages(QMessageBox::No, [&] { Click(w.cmdApply[1]); });
    EXPECT_FALSE(w.isVisible());
    mWindow.reset();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("\"S.png\" (%1, Image 1)").arg(Local::MORPH->Seq[1]->Description)))
        << told.front().toStdString();
    const QJsonObject after = Dump();
    EXPECT_EQ(Statuses(Frame(after, 0, 0)), (Counts{112, 0, 0}));
    EXPECT_EQ(Frame(after, 1, 0), Frame(before, 1, 0));
}
}  // namespace
}  // namespace facetest
