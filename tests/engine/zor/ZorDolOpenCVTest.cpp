// The built-in cascade against OpenCV's CascadeClassifier on the cascade file it was converted from:
// for random windows and windows cut from training photos, every layer decides as the original's
// stage does (checked by cutting the original after each stage), and accepted windows end on the
// same score. The search's steps against OpenCV's own (equalisation, bilinear reduction), and whole
// searches against detectMultiScale run on the same pictures: the same faces, and no face on
// pictures without one.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorImage.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWindow = 20;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The original cascade cut after its first `stages` stages, loaded by OpenCV from memory.
cv::CascadeClassifier CutCascade(const std::string& xml, int stages) {
    std::vector<size_t> starts;
    for (size_t p = xml.find("\n    <_>\n      <maxWeakCount>"); p != std::string::npos;
         p = xml.find("\n    <_>\n      <maxWeakCount>", p + 1))
        starts.push_back(p + 1);
    std::string text = xml;
    if (size_t(stages) < starts.size())
        text = xml.substr(0, starts[size_t(stages)]) + "  </stages>\n" + xml.substr(xml.find("  <features>"));
    cv::FileStorage fs(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    cv::CascadeClassifier c;
    EXPECT_TRUE(c.read(fs.getFirstTopLevelNode()));
    return c;
}

// OpenCV's verdict on one 20 x 20 window: accepted, with the last stage's score. (Its reject levels
// alone cannot tell: a window too flat to run reports the same level as one rejected by stage 1.)
bool OpenCVAccepts(cv::CascadeClassifier& c, const cv::Mat& window, double* score) {
    std::vector<cv::Rect> found;
    c.detectMultiScale(window, found, 1.1, 0);
    if (found.empty()) return false;
    std::vector<int> levels;
    std::vector<double> weights;
    c.detectMultiScale(window, found, levels, weights, 1.1, 0, 0, cv::Size(), cv::Size(), true);
    if (found.size() != 1) return false;
    *score = weights[0];
    return true;
}

struct Verdict {
    int depth;
    float score;
    bool accepted;
};

Verdict OursOn(const ZORnestcas* cascade, const cv::Mat& window) {
    ZORarr grey;
    cv::Mat padded(kWindow, 20, CV_8U);  // rows of 20 bytes are already whole 32-bit words
    window.copyTo(padded);
    zorSetArr(&grey, ZOR_C1B8, kWindow, kWindow, padded.data);
    ZORarr* in = zorMakeArr(kWindow + 1, kWindow + 1, ZOR_C1I64);
    ZORarr* sq = zorMakeArr(kWindow + 1, kWindow + 1, ZOR_C1I64);
    zorIntegImageC1I64(&grey, in);
    zorIntegImageC1I64SQ(&grey, sq);
    Verdict v{};
    v.accepted = zorRunNestCas(cascade, in, sq, 0, 0, &v.score, nullptr, &v.depth) == 1;
    zorFreeArr(&in);
    zorFreeArr(&sq);
    return v;
}

// Random windows: noise of every contrast, smooth ramps, blobs, and windows just either side of
// the flatness limit.
std::vector<cv::Mat> RandomWindows(int count) {
    std::mt19937 gen(39);
    std::vector<cv::Mat> windows;
    for (int n = 0; n < count; ++n) {
        cv::Mat w(kWindow, kWindow, CV_8U);
        std::uniform_real_distribution<double> u(0, 1);
        const int kind = n % 4;
        const double mean = 40 + 170 * u(gen), spread = kind == 3 ? 9 + 4 * u(gen) : 5 + 120 * u(gen);
        const double ax = u(gen) - 0.5, ay = u(gen) - 0.5, cx = 20 * u(gen), cy = 20 * u(gen);
        std::normal_distribution<double> noise(0, 1);
        for (int y = 0; y < kWindow; ++y)
            for (int x = 0; x < kWindow; ++x) {
                double v = mean;
                if (kind == 0 || kind == 3) v += spread * noise(gen);
                if (kind == 1) v += spread * (ax * (x - 10) + ay * (y - 10)) / 5 + 3 * noise(gen);
                if (kind == 2) v += spread * std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / 30.0) - spread / 3;
                w.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(v);
            }
        windows.push_back(w);
    }
    return windows;
}

// The test portraits (all of the detector's training list) with their teacher boxes.
struct Portrait {
    std::string path;
    cv::Rect box;
};
std::vector<Portrait> Portraits() {
    const std::string folder = std::string(BV_TEST_FACES_DIR) + "/portraits/";
    std::ifstream boxes(folder + "boxes.txt");
    std::vector<Portrait> portraits;
    std::string line;
    while (std::getline(boxes, line)) {
        std::istringstream in(line);
        std::string file;
        int x, y, w, h;
        if (in >> file >> x >> y >> w >> h) portraits.push_back({folder + file, cv::Rect(x, y, w, h)});
    }
    return portraits;
}

// Windows from the portraits: the face square of each at a few shifts and sizes (most of them
// faces), and squares from elsewhere in the picture.
std::vector<cv::Mat> PhotoWindows(const std::vector<Portrait>& portraits) {
    std::vector<cv::Mat> windows;
    std::mt19937 gen(7);
    for (const Portrait& p : portraits) {
        cv::Mat photo = cv::imread(p.path, cv::IMREAD_GRAYSCALE);
        EXPECT_FALSE(photo.empty()) << p.path;
        if (photo.empty()) continue;
        const int x = p.box.x, y = p.box.y, w = p.box.width;
        std::uniform_int_distribution<int> shift(-w / 8, w / 8), size(-w / 8, w / 8);
        for (int k = 0; k < 8; ++k) {
            cv::Rect r(x + (k ? shift(gen) : 0), y + (k ? shift(gen) : 0), 0, 0);
            r.width = r.height = w + (k ? size(gen) : 0);
            if (k >= 6) r = cv::Rect(std::uniform_int_distribution<int>(0, photo.cols - 40)(gen),
                                     std::uniform_int_distribution<int>(0, photo.rows - 40)(gen), 40, 40);
            r &= cv::Rect(0, 0, photo.cols, photo.rows);
            if (r.width < kWindow || r.height < kWindow) continue;
            cv::Mat window;
            cv::resize(photo(r), window, cv::Size(kWindow, kWindow), 0, 0, cv::INTER_AREA);
            windows.push_back(window);
        }
    }
    return windows;
}

class ZorDolOpenCV : public ::testing::Test {
protected:
    void SetUp() override {
        mXml = ReadText(BV_FACE_CASCADE_XML);
        ASSERT_FALSE(mXml.empty());
        mDol = zorDolCreate(nullptr);
        ASSERT_NE(mDol, nullptr);
    }
    void TearDown() override { zorDolRelease(&mDol); }

    // Every layer's verdict against OpenCV cut after that many stages; returns how many windows
    // passed the whole cascade.
    int Compare(const std::vector<cv::Mat>& windows) {
        const int layers = mDol->base->layers;
        std::vector<cv::CascadeClassifier> cut;
        for (int k = 1; k <= layers; ++k) cut.push_back(CutCascade(mXml, k));
        int accepted = 0;
        for (size_t n = 0; n < windows.size(); ++n) {
            const Verdict ours = OursOn(mDol->base, windows[n]);
            for (int k = 1; k <= layers; ++k) {
                double score = 0;
                const bool theirs = OpenCVAccepts(cut[size_t(k - 1)], windows[n], &score);
                EXPECT_EQ(ours.depth >= k, theirs) << "window " << n << ", after " << k << " layers";
                if (k == layers && theirs) {
                    EXPECT_EQ(ours.score, float(score)) << "window " << n;
                }
                if (ours.depth < k && !theirs) break;  // every later stage rejects too
            }
            if (ours.accepted) ++accepted;
        }
        return accepted;
    }

    std::string mXml;
    ZORdol* mDol = nullptr;
};

TEST_F(ZorDolOpenCV, RandomWindowsDecideAsTheOriginal) {
    const std::vector<cv::Mat> windows = RandomWindows(3000);
    Compare(windows);
}

TEST_F(ZorDolOpenCV, PhotoWindowsDecideAsTheOriginal) {
    const std::vector<Portrait> portraits = Portraits();
    ASSERT_EQ(portraits.size(), 120u);
    const std::vector<cv::Mat> windows = PhotoWindows(portraits);
    const int accepted = Compare(windows);
    // The face squares make the comparison reach the last layers.
    EXPECT_GT(accepted, 50);
}

TEST_F(ZorDolOpenCV, SearchesFindTheFacesOfTrainingPortraits) {
    // The first twelve portraits, searched as the face locator does (colour picture, faces of at
    // least 64 pixels): a face on the teacher box of each.
    std::vector<Portrait> portraits = Portraits();
    ASSERT_GE(portraits.size(), 12u);
    portraits.resize(12);
    int found = 0;
    for (const Portrait& p : portraits) {
        cv::Mat bgr = cv::imread(p.path, cv::IMREAD_COLOR), rgba;
        ASSERT_FALSE(bgr.empty()) << p.path;
        cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
        ZORimginfo image = zorImginfo(rgba.data, ZOR_RGBA32, rgba.cols, rgba.rows, int32_t(rgba.step));
        ZORdolresult result{};
        testing::internal::CaptureStdout();
        ASSERT_EQ(zorDolSearch(mDol, &image, 64, &result), 0);
        testing::internal::GetCapturedStdout();
        const cv::Point centre(p.box.x + p.box.width / 2, p.box.y + p.box.height / 2);
        const int w = p.box.width;
        for (int i = 0; i < result.count; ++i) {
            const ZORrect& f = result.faces[i];
            if (cv::Rect(f.x, f.y, f.width, f.height).contains(centre) && f.width > w / 2 && f.width < 2 * w) {
                ++found;
                break;
            }
        }
        zorFree(result.faces);
    }
    EXPECT_GE(found, int(portraits.size()) - 1);
}

TEST_F(ZorDolOpenCV, ModelFolderLoadsAsTheBuiltInCascade) {
    ZORnestcas* folder = zorDolLoadCascadeFromFile(BV_FACE_MODEL_DIR);
    ASSERT_NE(folder, nullptr);
    const ZORnestcas* b = mDol->base;
    ASSERT_EQ(folder->layers, b->layers);
    ASSERT_EQ(folder->total, b->total);
    EXPECT_EQ(folder->window, 20);
    EXPECT_EQ(folder->bins, 48);
    for (int k = 0; k < b->layers; ++k) {
        EXPECT_EQ(folder->counts[k], b->counts[k]);
        EXPECT_EQ(folder->thresholds[k], b->thresholds[k]);
    }
    for (int i = 0; i < b->total; ++i) {
        EXPECT_EQ(0, std::memcmp(&folder->features[i], &b->features[i], sizeof(ZORhaar))) << i;
        EXPECT_EQ(folder->min[i], b->min[i]);
        EXPECT_EQ(folder->max[i], b->max[i]);
        EXPECT_EQ(folder->scale[i], b->scale[i]);
        EXPECT_EQ(0, std::memcmp(folder->table + i * 48, b->table + i * 48, 48 * sizeof(float))) << i;
    }
    zorFreeNestCas(&folder);
}

// A search as the face tools run it: the colour picture, faces of at least 64 pixels.
constexpr int kToolsMinFace = 64;

std::vector<cv::Rect> OursOnFile(ZORdol* dol, const std::string& path) {
    cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR), rgba;
    EXPECT_FALSE(bgr.empty()) << path;
    if (bgr.empty()) return {};
    cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
    ZORimginfo image = zorImginfo(rgba.data, ZOR_RGBA32, rgba.cols, rgba.rows, int32_t(rgba.step));
    ZORdolresult result{};
    EXPECT_EQ(zorDolSearch(dol, &image, kToolsMinFace, &result), 0);
    std::vector<cv::Rect> boxes;
    for (int i = 0; i < result.count; ++i)
        boxes.push_back(cv::Rect(result.faces[i].x, result.faces[i].y, result.faces[i].width, result.faces[i].height));
    zorFree(result.faces);
    return boxes;
}

// The reference: the picture read as grey, histogram equalised, scale step 1.1, three neighbours.
std::vector<cv::Rect> OpenCVOnFile(cv::CascadeClassifier& c, const std::string& path) {
    cv::Mat grey = cv::imread(path, cv::IMREAD_GRAYSCALE), equalised;
    EXPECT_FALSE(grey.empty()) << path;
    if (grey.empty()) return {};
    cv::equalizeHist(grey, equalised);
    std::vector<cv::Rect> boxes;
    c.detectMultiScale(equalised, boxes, 1.1, 3, 0, cv::Size(kToolsMinFace, kToolsMinFace));
    return boxes;
}

double IoU(const cv::Rect& a, const cv::Rect& b) {
    const double i = (a & b).area();
    return i / (double(a.area()) + double(b.area()) - i);
}

std::string Listed(const std::vector<cv::Rect>& boxes) {
    std::ostringstream s;
    for (const cv::Rect& r : boxes) s << " " << r;
    return boxes.empty() ? " none" : s.str();
}

TEST_F(ZorDolOpenCV, SearchesFindTheFacesTheReferenceFinds) {
    cv::CascadeClassifier reference(BV_FACE_CASCADE_XML);
    ASSERT_FALSE(reference.empty());
    const std::vector<Portrait> portraits = Portraits();
    ASSERT_EQ(portraits.size(), 120u);
    for (const Portrait& p : portraits) {
        const std::vector<cv::Rect> ours = OursOnFile(mDol, p.path), theirs = OpenCVOnFile(reference, p.path);
        const std::string both = "ours" + Listed(ours) + ", OpenCV" + Listed(theirs);
        ASSERT_EQ(ours.size(), theirs.size()) << p.path << ": " << both;
        // Each of ours pairs with a different box of the reference.
        std::vector<bool> taken(theirs.size());
        for (const cv::Rect& r : ours) {
            size_t k = 0;
            while (k < theirs.size() && (taken[k] || IoU(r, theirs[k]) < 0.5)) ++k;
            ASSERT_LT(k, theirs.size()) << p.path << ": " << both;
            taken[k] = true;
        }
    }
}

TEST_F(ZorDolOpenCV, PicturesWithoutFacesGiveNoBox) {
    // Textures, a painting and an animal on which the reference finds nothing.
    cv::CascadeClassifier reference(BV_FACE_CASCADE_XML);
    ASSERT_FALSE(reference.empty());
    int pictures = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::string(BV_TEST_FACES_DIR) + "/negatives")) {
        if (e.path().extension() != ".jpg") continue;
        ++pictures;
        const std::string path = e.path().string();
        EXPECT_TRUE(OpenCVOnFile(reference, path).empty()) << path;
        EXPECT_EQ(Listed(OursOnFile(mDol, path)), " none") << path;
    }
    EXPECT_EQ(pictures, 3);
}

// A test picture as the search sees it: luma grey, as a JPEG decoder gives a grey picture.
cv::Mat LumaOf(const std::string& path) {
    cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR), grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

ZORarr ArrOf(cv::Mat& m) {
    ZORarr a;
    zorSetArr(&a, ZOR_C1B8, m.cols, m.rows, m.data);
    a.stride = int32_t(m.step);
    return a;
}

TEST(ZorDolPicture, EqualisationAndReductionMatchOpenCV) {
    const std::string dir = std::string(BV_TEST_FACES_DIR);
    for (const std::string file : {"/portraits/A000014.jpg", "/negatives/opencv-doc__butterfly.jpg"}) {
        cv::Mat grey = LumaOf(dir + file);
        ASSERT_FALSE(grey.empty()) << file;
        // The search's own luma conversion gives OpenCV's grey.
        cv::Mat bgr = cv::imread(dir + file, cv::IMREAD_COLOR), rgba, luma(grey.size(), CV_8U);
        cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
        ZORarr colour;
        zorSetArr(&colour, ZOR_RGBA32, rgba.cols, rgba.rows, rgba.data);
        ZORarr lumaArr = ArrOf(luma);
        ASSERT_EQ(zor::ConvertToLuma(&colour, &lumaArr), 0);
        EXPECT_EQ(cv::countNonZero(luma != grey), 0) << file;

        cv::Mat ours = grey.clone(), theirs;
        ZORarr oursArr = ArrOf(ours);
        zor::DolEqualise(&oursArr);
        cv::equalizeHist(grey, theirs);
        EXPECT_EQ(cv::countNonZero(ours != theirs), 0) << file;

        // Reduced to the sizes of a search's window sizes, among them an exact half.
        for (const cv::Size size : {cv::Size(grey.cols / 2, grey.rows / 2), cv::Size(grey.cols * 10 / 31, grey.rows * 10 / 31),
                                    cv::Size(21, 20), cv::Size(grey.cols - 1, grey.rows - 3)}) {
            cv::Mat reduced(size, CV_8U), expected;
            ZORarr target = ArrOf(reduced);
            zor::DolReduce(&oursArr, &target);
            cv::resize(ours, expected, size, 0, 0, cv::INTER_LINEAR_EXACT);
            EXPECT_EQ(cv::countNonZero(reduced != expected), 0) << file << " to " << size;
        }
    }
    // A picture of one grey is left as it is.
    cv::Mat flat(8, 8, CV_8U, cv::Scalar(77));
    ZORarr flatArr = ArrOf(flat);
    zor::DolEqualise(&flatArr);
    EXPECT_EQ(cv::countNonZero(flat != 77), 0);
}

}  // namespace
