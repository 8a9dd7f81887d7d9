// A search of a 12-megapixel photo: portraits of tests/data/faces drawn at several sizes (the smallest
// face about 70 pixels) on a 4000 x 3000 wall. The faces are those OpenCV's detectMultiScale finds
// with the face tools' minimum of 64 pixels on the same picture, and the library's threads change
// nothing: the same faces in the same order, and the same closest miss, as the search on one thread.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorParallel.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kToolsMinFace = 64;

struct Found {
    std::vector<ZORrect> faces;
    ZORrect best;
};

Found Search(ZORdol* dol, cv::Mat& rgba) {
    ZORimginfo image = zorImginfo(rgba.data, ZOR_RGBA32, rgba.cols, rgba.rows, int32_t(rgba.step));
    ZORdolresult result{};
    EXPECT_EQ(zorDolSearch(dol, &image, kToolsMinFace, &result), 0);
    Found found{std::vector<ZORrect>(result.faces, result.faces + result.count), result.best};
    zorFree(result.faces);
    return found;
}

double IoU(const cv::Rect& a, const cv::Rect& b) {
    const double i = (a & b).area();
    return i / (double(a.area()) + double(b.area()) - i);
}

// The portraits at their factors and places on the wall, in BGR, with the rectangle each covers. Their
// faces (teacher boxes of about 140 to 150 pixels) come out at about 70, 130 and 360 pixels.
cv::Mat Wall(std::vector<cv::Rect>& covered) {
    cv::Mat wall(3000, 4000, CV_8UC3, cv::Scalar(118, 124, 128));
    struct Placing {
        const char* file;
        double scale;
        cv::Point at;
    };
    const Placing placings[] = {{"A000014.jpg", 0.47, {2870, 640}},
                                {"A000055.jpg", 0.9, {600, 1900}},
                                {"A000210.jpg", 2.5, {1500, 300}}};
    for (const Placing& p : placings) {
        const cv::Mat photo = cv::imread(std::string(BV_TEST_FACES_DIR) + "/portraits/" + p.file, cv::IMREAD_COLOR);
        EXPECT_FALSE(photo.empty()) << p.file;
        if (photo.empty()) continue;
        cv::Mat scaled;
        cv::resize(photo, scaled, cv::Size(), p.scale, p.scale, p.scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
        scaled.copyTo(wall(cv::Rect(p.at, scaled.size())));
        covered.push_back(cv::Rect(p.at, scaled.size()));
    }
    return wall;
}

TEST(ZorDolLarge, AFourThousandPixelPhotoGivesTheReferencesFacesOnOneThreadOrMany) {
    ZORdol* dol = zorDolCreate(nullptr);
    ASSERT_NE(dol, nullptr);
    std::vector<cv::Rect> portraits;
    const cv::Mat bgr = Wall(portraits);
    ASSERT_EQ(portraits.size(), 3u);
    cv::Mat rgba, grey, equalised;
    cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);

    const Found many = Search(dol, rgba);
    zor::SetParallel(false);
    const Found one = Search(dol, rgba);
    zor::SetParallel(true);
    ASSERT_EQ(many.faces.size(), one.faces.size());
    for (size_t i = 0; i < one.faces.size(); ++i) {
        const ZORrect &a = many.faces[i], &b = one.faces[i];
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height) << "face " << i;
    }
    EXPECT_TRUE(many.best.x == one.best.x && many.best.y == one.best.y && many.best.width == one.best.width)
        << "the closest miss";

    // The reference: the grey picture equalised, scale step 1.1, three neighbours, 64 pixels at least.
    cv::CascadeClassifier reference(BV_FACE_CASCADE_XML);
    ASSERT_FALSE(reference.empty());
    cv::equalizeHist(grey, equalised);
    std::vector<cv::Rect> theirs;
    reference.detectMultiScale(equalised, theirs, 1.1, 3, 0, cv::Size(kToolsMinFace, kToolsMinFace));
    ASSERT_EQ(many.faces.size(), theirs.size());
    std::vector<bool> taken(theirs.size());
    for (const ZORrect& f : many.faces) {
        const cv::Rect r(f.x, f.y, f.width, f.height);
        size_t k = 0;
        while (k < theirs.size() && (taken[k] || IoU(r, theirs[k]) < 0.5)) ++k;
        ASSERT_LT(k, theirs.size()) << r;
        taken[k] = true;
    }
    // Every portrait's face is among them, the smallest one's of about 70 pixels included.
    for (const cv::Rect& p : portraits) {
        bool inside = false;
        for (const ZORrect& f : many.faces)
            inside = inside || (p & cv::Rect(f.x, f.y, f.width, f.height)) == cv::Rect(f.x, f.y, f.width, f.height);
        EXPECT_TRUE(inside) << "no face in the portrait at " << p;
    }
    zorDolRelease(&dol);
}

}  // namespace
