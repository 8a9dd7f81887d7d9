// The face detector: the window sizes of a search, the merge of hits, eye positions, searches of
// small and odd pictures with model folders that accept or reject everything, damaged model folders,
// and the source-code form of a cascade compiled by the C compiler.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorNestCasOffsets.h"

#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Rectangles compared and printed by the assertions (found by argument lookup in the global
// namespace, where ZORrect lives).
inline bool operator==(const ZORrect& a, const ZORrect& b) {
    // All four fields must agree. The vector comparisons in this file rest on it, so a face that
    // is right in place but one pixel off in size still fails.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline std::ostream& operator<<(std::ostream& o, const ZORrect& r) {
    return o << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace {

// The library's trace switch, on while it lives.
class TraceSwitchOn {
public:
    // The third argument overwrites a value already in the environment. The destructor removes the
    // variable rather than restoring an earlier value, so after the object's life the switch is
    // off whatever it was before.
    TraceSwitchOn() { setenv("BLENDIVORE_ENGINE_TRACE", "1", 1); }
    ~TraceSwitchOn() { unsetenv("BLENDIVORE_ENGINE_TRACE"); }
};

// Feeds the rectangles to the merge as the library's linked list, with elements of sizeof(ZORrect)
// bytes, and copies the outcome back into a vector that the cases can compare.
std::vector<ZORrect> Merged(std::vector<ZORrect> rects) {
    ZORlist* in = zorMakeList(sizeof(ZORrect));
    for (const ZORrect& r : rects) zorListAddData(in, &r);
    ZORlist* out = zorDolCombineDetectedRects(in);
    // The merge uses up its input: the list must come back empty. The emptied list itself still
    // belongs to the caller and is freed below.
    EXPECT_EQ(in->count, 0);
    std::vector<ZORrect> result;
    // The rectangles are copied by value, because the nodes they sit in go with the output list
    // two lines further on.
    for (ZORlistnode* n = out->head; n; n = n->next) result.push_back(*static_cast<ZORrect*>(n->data));
    zorFreeList(&in);
    zorFreeList(&out);
    return result;
}


TEST(ZorDol, ScaleTraceOfA640x480Picture) {
    // Factors 1.1^k: the first whose rounded side reaches 64 is 1.1^13, the last 1.1^33 (a side of
    // 465; 1.1^34 would give 511, past the shorter side).
    zor::DolScale scales[32];
    // The arguments are the picture's size, the cascade's window of 20, the smallest face wanted
    // and the room in the array. A factor of 1.1^12 gives 62.8, rounded to 63 and still under 64.
    // From 1.1^13 to 1.1^33 makes 21 entries, well inside the 32 slots.
    const int32_t n = zor::DolScales(640, 480, 20, 64, scales, 32);
    std::vector<int32_t> sides;
    for (int32_t i = 0; i < n; ++i) sides.push_back(scales[i].side);
    EXPECT_EQ(sides, (std::vector<int32_t>{69, 76, 84, 92, 101, 111, 122, 135, 148, 163, 179, 197, 217, 238, 262, 288,
                                           317, 349, 384, 422, 465}));
    // The factor is kept exact and not recomputed from the rounded side: 1.1^13 is 3.4522712,
    // while 69 / 20 would be 3.45.
    EXPECT_FLOAT_EQ(scales[0].s, 3.4522712f);
    EXPECT_EQ(scales[0].step, 1);  // from a factor of 2 on, every position of the reduced picture
    // The reduced picture is the original divided by the factor: 640 / 3.4523 = 185.4 gives 185,
    // and 480 / 3.4523 = 139.04 gives 139.
    EXPECT_EQ(scales[0].width, 185);
    EXPECT_EQ(scales[0].height, 139);
    // For the last factor, 23.225, the divisions give 27.56 and 20.67, rounded up to 28 and 21, so
    // a 20 pixel window still has a few positions in each direction.
    EXPECT_EQ(scales[20].width, 28);
    EXPECT_EQ(scales[20].height, 21);
    // Below a factor of 2 every other position; the reduced sizes rounded to nearest.
    ASSERT_EQ(zor::DolScales(30, 25, 20, 20, scales, 32), 3);
    // The factors 1, 1.1 and 1.21 give sides of 20, 22 and 24 (24.2 rounded). The next, 1.331,
    // would give 27, more than the shorter side of 25, which ends the list at three.
    EXPECT_EQ(scales[2].side, 24);
    EXPECT_EQ(scales[2].step, 2);
    // 30 / 1.21 = 24.8 and 25 / 1.21 = 20.7. Truncation would give 24 and 20, so these two lines
    // pin the rounding.
    EXPECT_EQ(scales[2].width, 25);
    EXPECT_EQ(scales[2].height, 21);
    // The limits are inclusive: a picture exactly as large as the window has one size. With a
    // shorter side of 63 and a minimum of 64 no side can satisfy both, and 19 pixels cannot hold
    // the window at all.
    EXPECT_EQ(zor::DolScales(20, 20, 20, 20, scales, 32), 1);
    EXPECT_EQ(zor::DolScales(63, 100, 20, 64, scales, 32), 0);
    EXPECT_EQ(zor::DolScales(19, 100, 20, 20, scales, 32), 0);
}

TEST(ZorDol, MergeOfNeighbouringHits) {
    using V = std::vector<ZORrect>;
    // Merged boxes are averaged in whole numbers with the fraction dropped. In the first case x is
    // (10 + 12) / 2 = 11 and y is (10 + 11) / 2 = 10.5, kept as 10; in the three-box case x is (0
    // + 9) / 2 = 4. Boxes that join nothing come out unchanged and in their input order.
    struct Case {
        V in, out;
    } cases[] = {
        {{{10, 10, 40, 40}, {12, 11, 40, 40}}, {{11, 10, 40, 40}}},
        {{{10, 10, 40, 40}, {40, 10, 40, 40}}, {{10, 10, 40, 40}, {40, 10, 40, 40}}},  // centres 30 apart
        {{{10, 10, 40, 40}, {8, 8, 44, 44}}, {{9, 9, 42, 42}}},                      // 40 + 40/10 = 44 joins
        {{{10, 10, 40, 40}, {8, 8, 45, 45}}, {{10, 10, 40, 40}, {8, 8, 45, 45}}},    // 45 does not
        {{{10, 10, 40, 40}, {25, 25, 9, 9}}, {{10, 10, 40, 40}, {25, 25, 9, 9}}},    // below 40/4
        // Only the head is compared: the third matches the second, not the head.
        {{{0, 0, 40, 40}, {9, 0, 40, 40}, {18, 0, 40, 40}}, {{4, 0, 40, 40}, {18, 0, 40, 40}}},
        {{}, {}},
    };
    // The message names a case by its first rectangle. The empty case has none, so a zero
    // rectangle stands in for indexing an empty vector.
    for (const Case& c : cases) EXPECT_EQ(Merged(c.in), c.out) << (c.in.empty() ? ZORrect{} : c.in[0]);
}

std::vector<ZORrect> Grouped(const std::vector<ZORrect>& hits) {
    // There cannot be more groups than hits, so a buffer of the hits' size is always large enough.
    // DolGroup fills it from the front and returns how many faces it wrote, and the resize cuts
    // off the rest.
    std::vector<ZORrect> faces(hits.size());
    faces.resize(size_t(zor::DolGroup(hits.data(), int32_t(hits.size()), 3, 0.2, faces.data())));
    return faces;
}

std::vector<ZORrect> Times(int n, ZORrect r) { return std::vector<ZORrect>(size_t(n), r); }

std::vector<ZORrect> Join(std::vector<ZORrect> a, const std::vector<ZORrect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ZorDol, GroupingOfHitsIntoFaces) {
    using V = std::vector<ZORrect>;
    // A group needs more hits than the threshold of 3, which is why four alike are kept and three
    // are dropped. For nested faces, 5 hits outside against 4 inside is more than max(3, 4), so
    // the inner one goes; 4 against 4 is not, so both stay. Faces come out in the order in which
    // their groups first appear in the input.
    struct Case {
        const char* what;
        V in, out;
    } cases[] = {
        {"four alike make a face", Times(4, {10, 10, 40, 40}), {{10, 10, 40, 40}}},
        {"three are too few", Times(3, {10, 10, 40, 40}), {}},
        // Sides within 0.2 of the mean side (8 pixels) join, and groups join through their members.
        {"a chain joins", {{0, 0, 40, 40}, {8, 0, 40, 40}, {16, 0, 40, 40}, {24, 0, 40, 40}}, {{12, 0, 40, 40}}},
        {"9 pixels apart do not", {{0, 0, 40, 40}, {9, 0, 40, 40}, {18, 0, 40, 40}, {27, 0, 40, 40}}, {}},
        // The mean rounded to nearest, ties to even: 1.5 to 2, 0.5 to 0.
        {"the mean rounds", {{1, 0, 40, 40}, {1, 0, 40, 40}, {2, 1, 40, 40}, {2, 1, 40, 40}}, {{2, 0, 40, 40}}},
        // A face inside another goes when the other has more hits than max(3, its own).
        {"inside a stronger face", Join(Times(4, {20, 20, 40, 40}), Times(5, {0, 0, 100, 100})), {{0, 0, 100, 100}}},
        {"inside an equal face", Join(Times(4, {20, 20, 40, 40}), Times(4, {0, 0, 100, 100})),
         {{20, 20, 40, 40}, {0, 0, 100, 100}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Grouped(c.in), c.out) << c.what;
}

TEST(ZorDol, EyeCentres) {
    ZORpointf eyes[2];
    // With a square of 100 pixels at the origin the expected coordinates read directly as
    // percentages of the face's side. Both eyes lie at the same height, the one with the smaller x
    // first.
    ASSERT_EQ(zorDolEyecenters(ZORrect{0, 0, 100, 100}, eyes), 0);
    EXPECT_FLOAT_EQ(eyes[0].x, 29.2789f);
    EXPECT_FLOAT_EQ(eyes[0].y, 28.9494f);
    EXPECT_FLOAT_EQ(eyes[1].x, 73.704f);
    EXPECT_FLOAT_EQ(eyes[1].y, 28.9494f);
    EXPECT_EQ(zorDolEyecenters(ZORrect{0, 0, 1, 1}, nullptr), 3);
}

// A model folder of one layer with one classifier whose table holds `entry` everywhere; the layer's
// threshold decides whether every window passes.
void WriteFolder(const testsupport::TempDir& dir, float threshold, const std::string& record = "") {
    // The layer file holds the number of classifiers and then the layer's threshold. The stream is
    // a temporary, so the file is flushed and closed at the end of the statement, before a loader
    // can open it.
    std::ofstream(dir.File("0.lay")) << "1 " << threshold << "\n";
    std::ostringstream btm;
    if (record.empty()) {
        // A record gives the window and the bin count, then the feature, then the range of its
        // response as min and max, and last one table value per bin.
        btm << "20 48 0.000000000000\n1 0 0 19 19\n-1.0 1.0\n";
        // The number of values has to match the 48 bins named in the record's first line. With the
        // same 0.5 in each bin, the window's content has no influence on the score: a threshold of
        // -1000 lets it pass and one of 1000 stops it.
        for (int b = 0; b < 48; ++b) btm << "0.5 ";
        btm << "\n";
    } else {
        btm << record;
    }
    std::ofstream(dir.File("0.btm")) << btm.str();
}

// A textured grey picture (rows padded to whole words, as the search reads them).
std::vector<uint8_t> Texture(int w, int h) {
    // Rounds the row up to a multiple of 4 bytes: a width of 30 gives 32, and 20 stays 20.
    // SearchWith repeats the same formula for the stride it passes on, so the two must change
    // together.
    const int stride = (w + 3) & ~3;
    std::vector<uint8_t> p(size_t(stride) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p[size_t(y * stride + x)] = uint8_t((x * 37 + y * 91 + (x * y) % 17 * 9) % 256);
    return p;
}

// The outcome of one search. After SearchWith the faces are read from the vector here, as the
// array that result.faces points to has already been freed; result.count and result.best remain
// valid.
struct Search {
    int32_t code;
    ZORdolresult result{};
    std::vector<ZORrect> faces;
};

Search SearchWith(ZORdol* dol, int w, int h, int32_t minSize = 20, int32_t code = ZOR_C1B8) {
    std::vector<uint8_t> pixels = Texture(w, h);
    ZORimginfo image = zorImginfo(pixels.data(), code, w, h, (w + 3) & ~3);
    Search s;
    // No search can report a box of -1, so a test that finds zeros or a real box in best knows
    // that the search itself wrote it.
    s.result.best = ZORrect{-1, -1, -1, -1};
    s.code = zorDolSearch(dol, &image, minSize, &s.result);
    // The array of faces belongs to the caller once the search returns, so it is copied and then
    // given back with zorFree.
    for (int i = 0; i < s.result.count; ++i) s.faces.push_back(s.result.faces[i]);
    zorFree(s.result.faces);
    return s;
}

TEST(ZorDol, SearchesScanTheWindowsThatFit) {
    testsupport::TempDir accept, reject;
    WriteFolder(accept, -1000);
    WriteFolder(reject, 1000);
    // Creating a detector reports on the model folder only while the switch is on, so it has to be
    // set before both zorDolCreate calls. The optional lets it end before the searches begin.
    std::optional<TraceSwitchOn> trace(std::in_place);
    testing::internal::CaptureStdout();
    ZORdol* yes = zorDolCreate(accept.Path().c_str());
    ZORdol* no = zorDolCreate(reject.Path().c_str());
    const std::string said = testing::internal::GetCapturedStdout();
    trace.reset();
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    // These messages are compared character for character, the folder's path included, so a change
    // of wording in the library has to be made here too.
    EXPECT_NE(said.find("! external dolphin model actived.\n"), std::string::npos);
    EXPECT_NE(said.find("  external model used (1 layers)\n  from : " + accept.Path() + "\n"), std::string::npos);

    // A 20 x 20 picture at the smallest size scans one window: one hit alone is no face.
    Search one = SearchWith(yes, 20, 20);
    EXPECT_EQ(one.code, 0);
    EXPECT_TRUE(one.faces.empty());
    Search none = SearchWith(no, 20, 20);
    EXPECT_EQ(none.code, 0);
    EXPECT_TRUE(none.faces.empty());
    // A rejected window is still reported as the closest miss. The picture holds a single window,
    // so best must be the whole picture.
    EXPECT_EQ(none.result.best, (ZORrect{0, 0, 20, 20}));

    // Shorter than the window or the minimum size, or empty: nothing is scanned.
    for (auto [w, h, m] : {std::tuple{19, 40, 20}, std::tuple{40, 19, 20}, std::tuple{63, 100, 64}, std::tuple{0, 0, 20},
                           std::tuple{0, 50, 20}}) {
        Search s = SearchWith(no, w, h, m);
        EXPECT_EQ(s.code, 0) << w << "x" << h;
        EXPECT_EQ(s.result.count, 0);
        // SearchWith preset best to -1, so the zeros show that the result is cleared even when
        // there is no window to scan.
        EXPECT_EQ(s.result.best, (ZORrect{0, 0, 0, 0})) << w << "x" << h;
    }
    // Every window of a larger picture passes, and the hits merge into faces.
    Search many = SearchWith(yes, 64, 48, 20);
    EXPECT_EQ(many.code, 0);
    EXPECT_FALSE(many.faces.empty());
    // Hits are found in reduced pictures, scaled back and averaged, and the rounding in these
    // steps must not carry a box over the right or lower edge.
    for (const ZORrect& f : many.faces) {
        EXPECT_GE(f.x, 0);
        EXPECT_LE(f.x + f.width, 64);
        EXPECT_LE(f.y + f.height, 48);
    }

    // The checks, in order, leave the result untouched; an unconvertible code leaves it cleared.
    std::vector<uint8_t> pixels = Texture(30, 30);
    ZORimginfo image = zorImginfo(pixels.data(), ZOR_C1B8, 30, 30, 32);
    // Recognisable values in count and best, so that a call which touches the result before its
    // checks are done shows up below.
    ZORdolresult r{7, nullptr, ZORrect{1, 2, 3, 4}};
    // The minimum of 19 is wrong here as well, yet the answer is 3 and not 5: the null detector is
    // noticed before the size.
    EXPECT_EQ(zorDolSearch(nullptr, &image, 19, &r), 3);
    EXPECT_EQ(zorDolSearch(yes, nullptr, 20, &r), 3);
    EXPECT_EQ(zorDolSearch(yes, &image, 19, &r), 5);
    EXPECT_EQ(zorDolSearch(yes, &image, 20, nullptr), 3);
    EXPECT_EQ(r.count, 7);
    std::vector<uint8_t> wide(120 * 30, 9);
    // One 32-bit integer per pixel makes rows of 30 x 4 = 120 bytes, so the picture is well formed
    // and only its pixel code is the reason for the refusal.
    ZORimginfo integers = zorImginfo(wide.data(), ZOR_C1I32, 30, 30, 120);
    EXPECT_EQ(zorDolSearch(yes, &integers, 20, &r), 9);
    // Unlike the earlier refusals, this one comes after the result has been cleared, so the 7 is
    // gone.
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.best, (ZORrect{0, 0, 0, 0}));
    // Rows shorter than the code and width imply are refused, never read past.
    ZORimginfo tight = zorImginfo(pixels.data(), ZOR_RGBA32, 30, 5, 30);
    EXPECT_EQ(zorDolSearch(yes, &tight, 20, &r), 3);

    testing::internal::CaptureStdout();
    zorDolRelease(&yes);
    zorDolRelease(&no);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(yes, nullptr);
}

TEST(ZorDol, TheBuiltInDetectorRunsOnColourPictures) {
    const TraceSwitchOn trace;
    testing::internal::CaptureStdout();
    ZORdol* dol = zorDolCreate(nullptr);
    ASSERT_NE(dol, nullptr);
    EXPECT_EQ(dol->base->window, 20);
    EXPECT_EQ(dol->base->bins, 48);
    EXPECT_EQ(zorDolMinSize(), 20);
    const int w = 90, h = 70;
    std::vector<uint8_t> rgba(size_t(4 * w * h));
    // A fixed arithmetic pattern with values from 0 to 250, so each run searches the same noise.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t((i * 7919) % 251);
    ZORimginfo image = zorImginfo(rgba.data(), ZOR_RGBA32, w, h, 4 * w);
    ZORdolresult* result = zorDolResultCreate();
    EXPECT_EQ(zorDolSearch(dol, &image, 20, result), 0);
    EXPECT_GT(result->best.width, 0);  // noise is no face, but some window came closest
    zorDolResultRelease(&result);
    EXPECT_EQ(result, nullptr);
    zorDolRelease(&dol);
    const std::string said = testing::internal::GetCapturedStdout();
    // The two lines must follow each other directly: the search announces itself and then clears
    // the caller's result before any other traced call.
    EXPECT_NE(said.find("libzor: zorDolSearch\nlibzor: zorDolResultClear\n"), std::string::npos);
}

TEST(ZorDol, PreparedOffsetsDecideAsTheCascadeRunner) {
    testing::internal::CaptureStdout();
    ZORdol* dol = zorDolCreate(nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(dol, nullptr);
    // A picture of smooth shapes and noise, so windows reach several layers.
    const int w = 160, h = 120;
    ZORarr* grey = zorMakeArr(w, h, ZOR_C1B8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grey->data[y * grey->stride + x] =
                uint8_t(128 + 60 * std::sin(x / 7.0) * std::cos(y / 5.0) + ((x * 131 + y * 71) % 23) - 11);
    // An integral image has one row and one column more than its picture, so that the sum over any
    // rectangle, also one at the upper or left edge, can be taken from four corners.
    ZORarr* in = zorMakeArr(w + 1, h + 1, ZOR_C1I64);
    ZORarr* sq = zorMakeArr(w + 1, h + 1, ZOR_C1I64);
    zorIntegImageC1I64(grey, in);
    zorIntegImageC1I64SQ(grey, sq);
    // One buffer serves all four factors. The prepared cascade only points into it, so it has to
    // hold every classifier of the cascade and outlive the loop.
    std::vector<zor::NestCasOffsets::Classifier> storage(size_t(dol->work->total));
    int deeper = 0;
    for (float s : {1.0f, 1.25f, 2.4f, 5.0f}) {
        // Each factor is applied to the untouched base and written to work, so the factors do not
        // build on one another. The offsets are taken from work and must be prepared again after
        // each scaling.
        zorNestCasScaleUp(dol->base, dol->work, s);
        zor::NestCasOffsets prepared{};
        prepared.classifiers = storage.data();
        // The stride is in bytes while the offsets count 64-bit elements, hence the division.
        zor::PrepareNestCasOffsets(&prepared, dol->work, size_t(in->stride) / sizeof(int64_t));
        // The bound uses the window of the scaled cascade, so larger factors leave fewer
        // positions, and no window reaches past the picture.
        for (int y = 0; y + dol->work->window <= h; y += 3)
            for (int x = 0; x + dol->work->window <= w; x += 3) {
                float a = 0, b = 0;
                int32_t da = 0, db = 0;
                const int32_t ra = zorRunNestCas(dol->work, in, sq, x, y, &a, nullptr, &da);
                const int32_t rb = zor::RunNestCasOffsets(&prepared, in, sq, x, y, &b, &db);
                ASSERT_EQ(ra, rb) << s << " " << x << " " << y;
                ASSERT_EQ(da, db) << s << " " << x << " " << y;
                // The scores are compared without tolerance, so both runners have to arrive at the
                // same float to the last bit.
                ASSERT_EQ(a, b) << s << " " << x << " " << y;
                // Counts windows that passed at least two layers. Without the check on this number
                // after the loops, the test would also succeed if nearly everything were rejected
                // at once and the later layers were never compared.
                if (da > 1) ++deeper;
            }
    }
    EXPECT_GT(deeper, 10);
    zorFreeArr(&grey);
    zorFreeArr(&in);
    zorFreeArr(&sq);
    testing::internal::CaptureStdout();
    zorDolRelease(&dol);
    testing::internal::GetCapturedStdout();
}

TEST(ZorDol, DamagedModelFoldersGiveNull) {
    const std::string good = "20 48 0\n1 0 0 19 19\n-1 1\n" + std::string(48 * 2, ' ');
    std::string table;
    for (int b = 0; b < 48; ++b) table += "0.25 ";
    // Puts a record together from its three leading lines and a good table, so that a case can
    // damage one line and leave the others valid.
    auto record = [&](const std::string& head, const std::string& spec, const std::string& range) {
        return head + "\n" + spec + "\n" + range + "\n" + table + "\n";
    };
    // Each case pairs the text of a layer file with that of its classifier file. In the one with a
    // rectangle past the window, for example, an offset of 4 and an extent of 19 reach 23 in a
    // window of 20.
    struct Case {
        const char* what;
        std::string lay, btm;
    } cases[] = {
        {"a count of 0", "0 1.0", record("20 48 0", "1 0 0 19 19", "-1 1")},
        {"a negative count", "-5 1.0", record("20 48 0", "1 0 0 19 19", "-1 1")},
        {"a count the file cannot hold", "100000000 1.0", record("20 48 0", "1 0 0 19 19", "-1 1")},
        {"a count above its records", "2 1.0", record("20 48 0", "1 0 0 19 19", "-1 1") + record("20 48 0", "1 0 0 19", "")},
        {"a threshold that is no number", "1 nan", record("20 48 0", "1 0 0 19 19", "-1 1")},
        {"a record of another window", "2 1.0", record("20 48 0", "1 0 0 19 19", "-1 1") + record("24 48 0", "1 0 0 9 9", "-1 1")},
        {"a window of 0", "1 1.0", record("0 48 0", "1 0 0 19 19", "-1 1")},
        {"bins of 0", "1 1.0", "20 0 0\n1 0 0 19 19\n-1 1\n\n"},
        {"max equal to min", "1 1.0", record("20 48 0", "1 0 0 19 19", "1 1")},
        {"max below min", "1 1.0", record("20 48 0", "1 0 0 19 19", "2 1")},
        {"a rectangle past the window", "1 1.0", record("20 48 0", "1 4 0 19 19", "-1 1")},
        {"a negative offset", "1 1.0", record("20 48 0", "2 0 -1 3 3", "-1 1")},
        {"an empty half", "1 1.0", record("20 48 0", "1 0 0 0 5", "-1 1")},
        {"a huge box", "1 1.0", record("20 48 0", "4 2147483000 0 2147483000 5", "-1 1")},
        {"a bin that is no number", "1 1.0", "20 48 0\n1 0 0 19 19\n-1 1\ninf" + table + "\n"},
        {"words", "one 1.0", record("20 48 0", "1 0 0 19 19", "-1 1")},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        std::ofstream(dir.File("0.lay")) << c.lay;
        std::ofstream(dir.File("0.btm")) << c.btm;
        testing::internal::CaptureStdout();
        ZORnestcas* cascade = zorDolLoadCascadeFromFile(dir.Path().c_str());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(cascade, nullptr) << c.what;
        // The handle is null whenever the case passes, so this also covers freeing a cascade that
        // was never made.
        zorFreeNestCas(&cascade);
    }
    // A folder without layer 0, or with a layer file and no classifier file, or a path too long.
    testsupport::TempDir empty, half;
    std::ofstream(half.File("0.lay")) << "1 1.0";
    std::optional<TraceSwitchOn> trace(std::in_place);
    testing::internal::CaptureStdout();
    EXPECT_EQ(zorDolLoadCascadeFromFile(half.Path().c_str()), nullptr);
    EXPECT_EQ(zorDolLoadCascadeFromFile(std::string(600, 'a').c_str()), nullptr);
    EXPECT_EQ(zorDolLoadCascadeFromFile(nullptr), nullptr);
    // A folder that was asked for and does not load makes the creation fail; the built-in cascade
    // is not used in its place.
    EXPECT_EQ(zorDolCreate(empty.Path().c_str()), nullptr);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("! external dolphin model actived.\n"), std::string::npos);
    EXPECT_NE(said.find("  fail to load external model.\n  from : " + empty.Path() + "\n"), std::string::npos);
    // No detector was handed out, yet the release is traced: the failed creation gives back what
    // it had set up.
    EXPECT_NE(said.find("libzor: zorDolRelease\n"), std::string::npos);
    trace.reset();

    // Layers run consecutively: a gap ends them, so a later layer's damage is not read.
    testsupport::TempDir gap;
    std::ofstream(gap.File("0.lay")) << "1 -3.5";
    std::ofstream(gap.File("0.btm")) << record("20 48 0", "2 0 0 5 5", "-1 1");
    // Layer 1 is absent, so this file is never reached. If it were read, its text would make the
    // whole load fail, as the damaged cases above show.
    std::ofstream(gap.File("2.lay")) << "junk";
    testing::internal::CaptureStdout();
    ZORnestcas* one = zorDolLoadCascadeFromFile(gap.Path().c_str());
    testing::internal::GetCapturedStdout();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->layers, 1);
    EXPECT_EQ(one->thresholds[0], -3.5f);
    // The scale turns a response into a bin number: 48 bins over a range from -1 to 1 give 48 / 2
    // = 24 bins per unit.
    EXPECT_EQ(one->scale[0], 24);
    EXPECT_EQ(one->features[0].count, 2);
    zorFreeNestCas(&one);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ZorDol, SourceCodeFormCompiles) {
    testsupport::TempDir dir;
    // One classifier in the first layer and two in the second make three in all, which fixes the
    // array sizes in the expected text: 3 x 5 = 15 feature numbers, 3 minima and maxima, and 3 x 2
    // = 6 table values.
    const int32_t counts[2] = {1, 2};
    const float thresholds[2] = {0.5f, -1.25f};
    ZORnestcas* c = zorMakeNestCas(20, 2, 2, counts, thresholds);
    const int32_t specs[3][5] = {{1, 0, 0, 3, 3}, {0, 0, 0, 0, 0}, {10, 2, 4, 5, 2}};
    const float rows[3][2] = {{0.25f, -0.5f}, {0, 0}, {1.5f, 2}};
    // Classifiers are numbered through all layers, so index 0 belongs to the first layer and 1 and
    // 2 to the second.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(zor::DolSetClassifier(c, i, specs[i], -1, 3, rows[i]));
    const std::string code = dir.File("cascade.inc");
    testing::internal::CaptureStdout();
    ASSERT_EQ(zorDolSaveCascadeToCode(c, code.c_str()), 0);
    EXPECT_EQ(zorDolSaveCascadeToCode(c, dir.File("no/such/folder.inc").c_str()), 1);
    testing::internal::GetCapturedStdout();
    // The fractions are sums of powers of two, so twelve decimals print them exactly. The file
    // names its own path in the first line, which is why the expected text is built from it.
    const std::string expected =
        "/* cascade generated from " + code + " */\n\n#define DOL_DATA_LAYERS 2\n#define DOL_DATA_DETSIZE 20\n"
        "#define DOL_DATA_BINNUM 2\n"
        "static const ZORint32 dol_data_haarnum_per_layer[DOL_DATA_LAYERS] = { 1,2, };\n"
        "static const ZORflt32 dol_data_threshold_per_layer[DOL_DATA_LAYERS] = { 0.500000000000f,-1.250000000000f, };\n"
        "static const ZORint32 dol_data_haar[15] = { 1,0,0,3,3,0,0,0,0,0,10,2,4,5,2, };\n"
        "static const ZORflt32 dol_data_min[3] = { -1.000000000000f,-1.000000000000f,-1.000000000000f, };\n"
        "static const ZORflt32 dol_data_max[3] = { 3.000000000000f,3.000000000000f,3.000000000000f, };\n"
        "static const ZORflt32 dol_data_table[6] = { 0.250000000000f,-0.500000000000f,0.000000000000f,"
        "0.000000000000f,1.500000000000f,2.000000000000f, };\n";
    EXPECT_EQ(ReadAll(code), expected);

    // The C compiler takes it with a small prelude naming the library's types.
    std::ofstream(dir.File("prelude.c")) << "typedef int ZORint32;\ntypedef float ZORflt32;\n#include \"cascade.inc\"\n"
                                            "const ZORflt32* use_tables(void) { return dol_data_table + dol_data_haar[0]"
                                            " + dol_data_haarnum_per_layer[0] + (int)dol_data_threshold_per_layer[0]"
                                            " + (int)dol_data_min[0] + (int)dol_data_max[0]; }\n";
    // Compiled only, neither linked nor run, so the odd pointer sum in the prelude is never
    // evaluated.
    testsupport::CommandResult cc =
        testsupport::RunCommand({"cc", "-c", "-Wall", "-Werror", "-o", dir.File("prelude.o"), dir.File("prelude.c")});
    EXPECT_EQ(cc.exitCode, 0) << cc.err;

    // A folder converted: 6 when it does not load.
    testing::internal::CaptureStdout();
    EXPECT_EQ(zorDolConvertDataFileToCode(dir.File("nothing").c_str(), code.c_str()), 6);
    testing::internal::GetCapturedStdout();
    zorFreeNestCas(&c);
}

}  // namespace

namespace {

// The same calls with the switch off, as the program runs by default: nothing on standard output.
TEST(ZorDol, PrintsNothingWithTheTraceSwitchOff) {
    unsetenv("BLENDIVORE_ENGINE_TRACE");
    testsupport::TempDir empty;
    // An empty value and "0" count as off just like a missing variable. The null entry sets
    // nothing, and the unsetenv at the end of each round makes sure that it really runs without
    // the variable.
    for (const char* value : std::initializer_list<const char*>{"", "0", nullptr}) {
        if (value) setenv("BLENDIVORE_ENGINE_TRACE", value, 1);
        testing::internal::CaptureStdout();
        ZORdol* dol = zorDolCreate(nullptr);
        ASSERT_NE(dol, nullptr);
        const int w = 40, h = 40;
        std::vector<uint8_t> rgba(size_t(4 * w * h), 128);
        ZORimginfo image = zorImginfo(rgba.data(), ZOR_RGBA32, w, h, 4 * w);
        ZORdolresult* result = zorDolResultCreate();
        zorDolSearch(dol, &image, 20, result);
        zorDolResultRelease(&result);
        zorDolRelease(&dol);
        // The failed load has messages of its own when the switch is on, so it is captured
        // together with the successful calls.
        EXPECT_EQ(zorDolCreate(empty.Path().c_str()), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << (value ? value : "unset");
        unsetenv("BLENDIVORE_ENGINE_TRACE");
    }
}

}  // namespace
