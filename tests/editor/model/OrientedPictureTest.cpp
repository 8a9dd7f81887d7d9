// A key frame's picture whose file stands it on its side (a phone's photo: the pixels stored turned,
// with the orientation that turns them upright), on the real engine: its size is the upright one,
// a record made on the upright picture unpacks without a question, and a record made while such
// pictures were read as stored shows what it showed, its dots where they were, while a picture that
// really changed its sides is still told.
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/WindowlessPictureQuestions.h"
#include "tests/editor/model/FrameSandbox.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace frametest {
namespace {

using OrientedPicture = FrameSandbox;

// The frame as the engine draws it, at its own size.
QImage FrameImage(clsFrame& frame) {
    Declares::EnginePicture picture(frame.FrameWidth(), frame.FrameHeight());
    frame.ShowFrameDirect(picture, 0, 0, frame.FrameWidth(), frame.FrameHeight());
    return picture.Image().copy();
}

// The largest difference of a colour component between two pictures of one size; 256 for sizes
// that differ.
int LargestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// A record of the picture with the crop and two dots, as a project stores it.
std::shared_ptr<FramePack> Record(const core::FolderItem& file, int32_t width, int32_t height,
                                  const Local::CROP_PARAM& crop) {
    auto record = std::make_shared<FramePack>();
    record->File = file;
    record->mSourceSize = {width, height};
    record->mCrop = crop;
    record->DotCount(2);
    record->PT[0] = {6, 5, 0, 0, 0, 0};
    record->PT[1] = {30, 21, 0, 0, 0, 0};
    return record;
}

std::shared_ptr<clsFrame> Unpacked(const std::shared_ptr<FramePack>& record, int32_t slot) {
    Local::NowFramePack = record;
    auto frame = std::make_shared<clsFrame>();
    frame->Index(slot);
    if (!frame->UnPack(false)) return nullptr;
    return frame;
}

class Pictures {
public:
    explicit Pictures(const core::FolderItem& folder) : mFolder(folder) {}
    // The pixels stored with the orientation, as a lossless TIFF.
    core::FolderItem Tiff(const QString& name, const fixtures::Pixels& stored, int orientation) const {
        const core::FolderItem file = mFolder.Child(name);
        fixtures::WriteFile(file.NativePath().toStdString(),
                            fixtures::MakeTiff(stored, fixtures::TiffVariant::Rgb, orientation));
        return file;
    }

private:
    core::FolderItem mFolder;
};

// The stored picture: colour ramps with noise, so that every turn and mirror shows.
fixtures::Pixels Stored() {
    fixtures::Pixels p = fixtures::Gradient(64, 48);
    const fixtures::Pixels n = fixtures::Noise(64, 48, 3);
    for (size_t i = 0; i < p.rgba.size(); ++i)
        if (i % 4 != 3) p.rgba[i] = uint8_t(std::clamp(p.rgba[i] + n.rgba[i] / 8 - 16, 0, 255));
    return p;
}

TEST_F(OrientedPicture, APhonesPhotoHasItsUprightSizeAndOpensAProjectOfTheUprightPicture) {
    auto questions = std::make_shared<WindowlessPictureQuestions>();
    Model::SetQuestions(questions);
    const Pictures pictures(mSandbox.Documents());
    const fixtures::Pixels upright = Stored();
    Local::CROP_PARAM whole;
    whole.Zone = {0, 0, 64, 48};
    auto before = Unpacked(Record(pictures.Tiff(QStringLiteral("upright.tif"), upright, 1), 64, 48, whole), 0);
    ASSERT_TRUE(before) << questions->Refusal().toStdString();
    const QImage shown = FrameImage(*before);

    for (int orientation = 2; orientation <= 8; ++orientation) {
        const QString name = QStringLiteral("phone%1.tif").arg(orientation);
        const core::FolderItem phone =
            pictures.Tiff(name, fixtures::StoredForOrientation(upright, orientation), orientation);
        auto frame = Unpacked(Record(phone, 64, 48, whole), 1);
        ASSERT_TRUE(frame) << orientation << ": " << questions->Refusal().toStdString();
        EXPECT_EQ(frame->SourceWidth(), 64) << orientation;
        EXPECT_EQ(frame->SourceHeight(), 48) << orientation;
        EXPECT_EQ(frame->PT[1].x, 30) << orientation;
        EXPECT_EQ(LargestDifference(FrameImage(*frame), shown), 0) << orientation;
    }
}

// What a project saved before pictures were turned upright has: the stored size, and a crop (turned,
// mirrored, or neither) with dots on the stored picture.
struct OldCrop {
    int16_t rotate, flip;
    int tolerance;  // turns off the quarter sample the picture between pixels
};

TEST_F(OrientedPicture, AProjectSavedWhileThePictureWasReadOnItsSideShowsWhatItShowed) {
    auto questions = std::make_shared<WindowlessPictureQuestions>();
    Model::SetQuestions(questions);
    const Pictures pictures(mSandbox.Documents());
    const fixtures::Pixels stored = Stored();
    const core::FolderItem plain = pictures.Tiff(QStringLiteral("stored.tif"), stored, 1);
    const OldCrop crops[] = {{0, 0, 0}, {90, 0, 0}, {-90, 1, 0}, {180, 2, 0}, {0, 3, 0}, {30, 1, 2}};
    for (int orientation = 5; orientation <= 8; ++orientation) {
        const core::FolderItem phone =
            pictures.Tiff(QStringLiteral("side%1.tif").arg(orientation), stored, orientation);
        for (const OldCrop& c : crops) {
            const std::string what = std::to_string(orientation) + " turned " + std::to_string(c.rotate) +
                                     " mirrored " + std::to_string(c.flip);
            Local::CROP_PARAM crop;
            crop.Rotate = c.rotate;
            crop.Flip = c.flip;
            crop.Zone = {8, 4, 44, 36};
            auto then = Unpacked(Record(plain, 64, 48, crop), 0);
            ASSERT_TRUE(then) << what;
            auto now = Unpacked(Record(phone, 64, 48, crop), 1);
            ASSERT_TRUE(now) << what << ": " << questions->Refusal().toStdString();
            EXPECT_EQ(now->SourceWidth(), 48) << what;
            EXPECT_EQ(now->SourceHeight(), 64) << what;
            EXPECT_EQ(now->FrameWidth(), 36) << what;
            EXPECT_EQ(now->PT[1].x, 30) << what;
            EXPECT_EQ(now->PT[1].y, 21) << what;
            EXPECT_LE(LargestDifference(FrameImage(*now), FrameImage(*then)), c.tolerance) << what;
        }
    }
    EXPECT_TRUE(questions->Refusal().isEmpty()) << questions->Refusal().toStdString();
}

// Sides that swapped without an orientation to say so, or a picture square on its side, are a
// changed picture: the record is refused as before.
TEST_F(OrientedPicture, APictureThatReallyChangedItsSidesIsStillTold) {
    auto questions = std::make_shared<WindowlessPictureQuestions>();
    Model::SetQuestions(questions);
    const Pictures pictures(mSandbox.Documents());
    Local::CROP_PARAM crop;
    crop.Zone = {0, 0, 64, 48};
    const core::FolderItem turned = pictures.Tiff(QStringLiteral("turned.tif"), fixtures::Gradient(48, 64), 1);
    EXPECT_FALSE(Unpacked(Record(turned, 64, 48, crop), 0));
    EXPECT_EQ(questions->Refusal(),
              QStringLiteral("picture %1 has changed size since the project was saved: (64x48) --> (48x64)")
                  .arg(turned.NativePath()));

    // A JPEG stored 64 x 48 and flipped over (orientation 3) keeps its sides: a record of 48 x 64 is
    // of another picture.
    const core::FolderItem flipped = mSandbox.Documents().Child(QStringLiteral("flipped.jpg"));
    fixtures::WriteFile(flipped.NativePath().toStdString(),
                        fixtures::WithExifOrientation(fixtures::MakeSampleJpeg(fixtures::Gradient(64, 48)), 3));
    EXPECT_FALSE(Unpacked(Record(flipped, 48, 64, crop), 0));
    EXPECT_EQ(questions->Refusal(),
              QStringLiteral("picture %1 has changed size since the project was saved: (48x64) --> (64x48)")
                  .arg(flipped.NativePath()));
}

}  // namespace
}  // namespace frametest
