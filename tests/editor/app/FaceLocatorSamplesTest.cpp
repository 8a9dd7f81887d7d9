// The face locator on the shipped samples, in the running editor: every sample project that shows
// people opened from File > Open Samples, Add-Ins > Face Locator, and every key frame that shows a drawn
// person stepped to in turn. Each is fitted on the drawn face (its pupils on the drawn eyes) with no note: a drawing is
// no photo, yet its face fits as well, and a note that the points may not sit well would be false.
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"

#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "tools/samples/sample_pictures.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineF>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

namespace apptest {
namespace {

using FaceLocatorSamples = AppSandbox;

// The drawn eyes of every sample picture of a person whose face is drawn (a shadow shows none), by
// file name: the middle between each eye's corners.
std::map<QString, std::array<QPointF, 2>> DrawnEyes() {
    std::map<QString, std::array<QPointF, 2>> eyes;
    for (const samples::SamplePicture& p : samples::Pictures()) {
        const auto* head = std::get_if<samples::HeadShape>(&p.shape);
        if (!head || head->species != samples::Species::Person || head->silhouette) continue;
        const samples::HeadPoints points = samples::PointsOf(*head);
        eyes[p.file] = {(points.leftEye[0] + points.leftEye[2]) / 2, (points.rightEye[0] + points.rightEye[2]) / 2};
    }
    return eyes;
}

TEST_F(FaceLocatorSamples, EveryDrawnPersonIsFittedOnItsFaceWithoutANote) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    const std::map<QString, std::array<QPointF, 2>> eyes = DrawnEyes();
    ASSERT_GE(eyes.size(), 20u);
    std::set<std::string> checked;
    // File > Open Samples: the projects that show people, each opening on a person.
    const struct {
        const char* group;
        int item;
        const char* caption;
    } projects[] = {{"mnuSampleMorph", 1, "&Dream"},        {"mnuSampleMorph", 2, "&Girl"},
                    {"mnuSampleMorph", 3, "G&irl (Layer)"},
                    {"mnuSampleMorph", 4, "Girl (&Shadow)"}, {"mnuSampleMorph", 5, "&Head"},
                    {"mnuSampleMorph", 6, "&Cheetah"},       {"mnuSampleMorph", 7, "&Miss"},
                    {"mnuSampleMorph", 8, "M&onalisa"},      {"mnuSampleLongMorph", 0, "&Children"},
                    {"mnuSampleLongMorph", 1, "Children (&Layer)"}, {"mnuSampleLongWarp", 0, "&Baby Face"}};
    for (const auto& project : projects) {
        SCOPED_TRACE(project.caption);
        const qsizetype before = messages.size();
        App::MenuAction(QString::fromLatin1(project.group), project.item, QString::fromUtf8(project.caption));
        ASSERT_EQ(messages.size(), before) << Messages();
        ASSERT_GE(Local::MORPH->SeqTotal, 1);
        const bool walked = DriveFaceWindow<frmFaceLocator>(
            [&](frmFaceLocator& w) {
                for (int source = 1; source <= w.Strip.SourceTotal; ++source) {
                    if (source > 1) w.cmdPos[1]->click();  // the next key frame, detected and fitted
                    const Face::FACEBASE& e = w.Shown();
                    const QString name = QFileInfo(e.FileName).fileName();
                    const auto drawn = eyes.find(name);
                    if (drawn == eyes.end()) continue;
                    SCOPED_TRACE(name.toStdString());
                    checked.insert(name.toStdString());
                    if (!e.Located || e.Guessed) {
                        ADD_FAILURE() << "no face found and fitted";
                        continue;
                    }
                    EXPECT_FALSE(e.Doubtful);
                    EXPECT_FALSE(w.lblFaceNote->isVisible()) << w.lblFaceNote->toolTip().toStdString();
                    // The sample's key frames show their whole picture: key-frame pixels are the drawing's.
                    const double k = e.FaceZone.w / 256.0;
                    const double apart = QLineF(drawn->second[0], drawn->second[1]).length();
                    for (const int pupil : {29, 40}) {
                        const QPointF at(e.FaceZone.x + e.DotXY[size_t(pupil)] * k,
                                         e.FaceZone.y + e.DotXY[size_t(Face::kPoints + pupil)] * k);
                        const double off = std::min(QLineF(at, drawn->second[0]).length(), QLineF(at, drawn->second[1]).length());
                        EXPECT_LT(off, 0.15 * apart) << "pupil point " << pupil << " at " << at.x() << ", " << at.y();
                    }
                }
                w.cmdCancel->click();
            },
            [] { App::MenuAction(QStringLiteral("mnuAddInsSub"), 4); });  // Add-Ins > Face Locator...
        ASSERT_TRUE(walked) << "the face locator did not come up with a fitted face";
    }
    std::set<std::string> people;
    for (const auto& [name, at] : eyes) people.insert(name.toStdString());
    EXPECT_EQ(checked, people) << "a drawn person no sample shows";
    Local::EDIT->Clear();
    EXPECT_TRUE(Close(frmMain::CloseKind::Window));
}

}  // namespace
}  // namespace apptest
