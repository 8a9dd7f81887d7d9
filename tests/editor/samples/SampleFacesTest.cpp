// The face tools on the shipped samples: in every key frame of every sample project that shows a
// drawn person, the face detector (run as the face windows run it, on the key frame through the
// engine) finds exactly one face, and that face is the drawn one: its box holds both eyes and the
// mouth, and its middle lies inside the head's outline. A box round one eye, a guess where the
// search found nothing, or a second face would send Face Extractor > Apply to All astray.
#include "tests/editor/samples/SampleEngineFixture.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/face/FaceDetect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tools/samples/sample_pictures.h"

#include <QDir>
#include <QPolygonF>
#include <QRectF>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The pictures of people whose face is drawn (a shadow on a wall shows none).
std::set<QString> DrawnPeople() {
    std::set<QString> people;
    for (const samples::SamplePicture& p : samples::Pictures()) {
        const auto* head = std::get_if<samples::HeadShape>(&p.shape);
        if (head && head->species == samples::Species::Person && !head->silhouette) people.insert(p.file);
    }
    return people;
}

class SampleFaces : public sampletest::SampleOnEngine {
protected:
    void SetUp() override {
        SampleOnEngine::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Declares::libFDInit());
    }
    void TearDown() override {
        Declares::libFDQuit();
        SampleOnEngine::TearDown();
    }
};

TEST_F(SampleFaces, EveryDrawnPersonHoldsTheOneFaceTheDetectorFinds) {
    const std::set<QString> people = DrawnPeople();
    ASSERT_GE(people.size(), 20u);
    std::set<QString> checked;
    const QDir folder(Local::PROF->SamplesPath().NativePath());
    for (const QString& project : folder.entryList({QStringLiteral("*.blp")}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(project.toStdString());
        Open(project);
        if (HasFatalFailure()) return;
        const clsMovie& movie = *Local::MORPH;
        for (int32_t n = 0; n < movie.SeqTotal; ++n) {
            for (const auto& frame : movie.Seq[size_t(n)]->SF) {
                if (!frame || !people.count(frame->File.Name())) continue;
                const QString file = frame->File.Name();
                SCOPED_TRACE(file.toStdString());
                checked.insert(file);
                // The sample's key frames show their whole picture, so key-frame pixels are the
                // drawing's.
                const samples::HeadPoints head = samples::PointsOf(std::get<samples::HeadShape>(samples::PictureNamed(file).shape));
                ASSERT_EQ(frame->FrameWidth(), frame->SourceWidth());
                ASSERT_EQ(frame->FrameHeight(), frame->SourceHeight());
                Face::FACEBASE entry;
                entry.FrameZone = Local::RECTWH{0, 0, frame->FrameWidth(), frame->FrameHeight()};
                Face::DetectOnce(entry, frame->KFClass());
                ASSERT_TRUE(entry.Detected);
                EXPECT_FALSE(entry.Guessed) << "no face found";
                EXPECT_EQ(entry.FaceTotal, 1);
                const QRectF box(entry.FaceZone.x, entry.FaceZone.y, entry.FaceZone.w, entry.FaceZone.h);
                const auto middle = [](const std::vector<QPointF>& part) { return (part[0] + part[2]) / 2; };
                for (const QPointF at : {middle(head.leftEye), middle(head.rightEye), middle(head.mouth)})
                    EXPECT_TRUE(box.contains(at)) << "box " << box.x() << ", " << box.y() << " " << box.width()
                                                  << " misses " << at.x() << ", " << at.y();
                EXPECT_TRUE(QPolygonF(QList<QPointF>(head.outline.begin(), head.outline.end()))
                                .containsPoint(box.center(), Qt::OddEvenFill))
                    << "box middle " << box.center().x() << ", " << box.center().y();
            }
        }
    }
    // Every drawn person the samples folder holds is shown by some project, and so was checked.
    EXPECT_EQ(checked, people);
}

}  // namespace
