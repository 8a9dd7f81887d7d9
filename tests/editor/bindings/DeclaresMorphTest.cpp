// The morph-view wrappers against the recording stand-in: argument orders and dropped switches, the
// preview surface made current around the start and again before later calls, the in-between dots copied back, the layer
// parameter narrowed to 16 bits, the caption's seventeen arguments and the filter block.
#include "editor/bindings/DeclaresMorph.h"
#include "tests/editor/bindings/BindingSandbox.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using bindingtest::PutInt;

class MorphBindingTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallRecording();
    }

    static void SetMidPoints(int32_t written, int32_t answer) {
        Declares::Bind<void(int32_t, int32_t)>("RecMorphSetMidPoints")(written, answer);
    }

    void ExpectInts(const std::vector<int64_t>& ints, const std::string& what) {
        for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(LastInt(int32_t(i)), ints[i]) << what << " int " << i;
    }
    void ExpectFloats(const std::vector<float>& floats, const std::string& what) {
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_FLOAT_EQ(LastFloat(int32_t(i)), floats[i]) << what << " float " << i;
    }
};

// A surface that notes when it is made current and given up, and how many engine calls came before.
class LoggingSurface : public Declares::PreviewSurface {
public:
    explicit LoggingSurface(bool current, bool canBeMadeCurrent = true)
        : mCurrent(current), mCanBeMadeCurrent(canBeMadeCurrent) {}
    int64_t ContextHandle() const override { return 0x7F00123456789ALL; }
    bool IsCurrent() const override { return mCurrent; }
    bool MakeCurrent() override {
        log.push_back("make@" + std::to_string(EngineCalls()));
        mCurrent = mCanBeMadeCurrent;
        return mCurrent;
    }
    void DoneCurrent() override {
        log.push_back("done@" + std::to_string(EngineCalls()));
        mCurrent = false;
    }
    std::vector<std::string> log;

private:
    static int32_t EngineCalls() { return Declares::Bind<int32_t()>("RecCalls")(); }
    bool mCurrent;
    bool mCanBeMadeCurrent;
};

TEST_F(MorphBindingTest, PlainWrappersPassTheirValuesInTheEnginesOrder) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<int64_t> ints;
        std::vector<float> floats;
    };
    Declares::EnginePicture pic(24, 16);
    const int64_t source = 0x1122334455667788LL, target = -2;
    const Case cases[] = {
        {"MorphSetSize", [] { Declares::libMorphSetSize(1, 2, 3, 4, 5, 6, 7, 8, 9); }, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}},
        {"MorphSetType", [] { Declares::libMorphSetType(512 + 1024 + 3); }, {1539}, {}},
        {"MorphSegment", [&] { Declares::libMorphSegment(source, target); }, {source, target}, {}},
        {"MorphGen", [] { Declares::libMorphGen(); }, {}, {}},
        {"MorphPreviewPercent",
         [] { Declares::libMorphPreviewPercent(0.25f, 0.5f, 0.75f, true, false, true, false); },
         {1, 0, 1, 0},
         {0.25f, 0.5f, 0.75f}},
        // The software switch is not passed: true and false make the same call.
        {"MorphRenderStart", [] { Declares::libMorphRenderStart(true, 640, 480, 1); }, {640, 480, 1}, {}},
        {"MorphRenderStart", [] { Declares::libMorphRenderStart(false, 640, 480, 1); }, {640, 480, 1}, {}},
        {"MorphRenderFrame", [] { Declares::libMorphRenderFrame(0.1f, 0.2f, 0.3f); }, {}, {0.1f, 0.2f, 0.3f}},
        {"MorphRenderFrameEx",
         [] { Declares::libMorphRenderFrameEx(0.1f, 0.2f, 0.3f, false, true, true, false, true); },
         {0, 1, 1, 0, 1},
         {0.1f, 0.2f, 0.3f}},
        {"MorphRenderFrameShow", [&] { Declares::libMorphRenderFrameShow(pic, 1, 2, 3, 4); }, {1, 2, 3, 4, 24, 16}, {}},
        {"MorphShowRender", [&] { Declares::libMorphShowRender(pic); }, {24, 16}, {}},
        {"MorphRenderEnd", [] { Declares::libMorphRenderEnd(); }, {}, {}},
        {"MorphLayerStart", [] { Declares::libMorphLayerStart(); }, {}, {}},
        {"MorphLayerPercent",
         [] { Declares::libMorphLayerPercent(0.4f, 0.5f, 0.6f, true, false, true); },
         {1, 0, 1},
         {0.4f, 0.5f, 0.6f}},
        {"MorphLayerRender", [] { Declares::libMorphLayerRender(0.9f, false, true, false); }, {0, 1, 0}, {0.9f}},
        {"MorphLayerPreview",
         [] { Declares::libMorphLayerPreview(0.1f, 0.2f, 0.3f, false, true, false, true); },
         {0, 1, 0, 1},
         {0.1f, 0.2f, 0.3f}},
        {"MorphMultiComposeStart", [] { Declares::libMorphMultiComposeStart(112); }, {112}, {}},
        {"MorphMultiCalc", [&] { Declares::libMorphMultiCalc(source, 112, 0.25f); }, {source, 112}, {0.25f}},
        {"MorphMultiCalcTri", [] { Declares::libMorphMultiCalcTri(112); }, {112}, {}},
        {"MorphMultiCompose", [&] { Declares::libMorphMultiCompose(source, 0.75f, true); }, {source, 1}, {0.75f}},
        {"MorphTurnOnStuff", [] { Declares::libMorphTurnOnStuff(13, true); }, {13, 1}, {}},
        {"MorphTurnOnStuff", [] { Declares::libMorphTurnOnStuff(6, false); }, {6, 0}, {}},
        {"MorphPrepareStuffForML", [] { Declares::libMorphPrepareStuffForML(7); }, {7}, {}},
        {"MorphShowFilter", [&] { Declares::libMorphShowFilter(1, pic, 5, 6, 7, 8); }, {1, 5, 6, 7, 8, 24}, {}},
        {"MorphEndFilter", [] { Declares::libMorphEndFilter(); }, {}, {}},
        // The export takes the position before the frame size.
        {"MorphReCreateCaption",
         [] { Declares::libMorphReCreateCaption(1, 0.125f, 0.875f, 720, 576); },
         {1, 720, 576},
         {0.125f, 0.875f}},
        {"MorphInitFrameView", [] { Declares::libMorphInitFrameView(30); }, {30}, {}},
        {"MorphCreateFrameViewStart", [] { Declares::libMorphCreateFrameViewStart(true, 80, 60); }, {80, 60}, {}},
        {"MorphCreateFrameViewStart", [] { Declares::libMorphCreateFrameViewStart(false, 80, 60); }, {80, 60}, {}},
        {"MorphCreateFrameViewFrame", [] { Declares::libMorphCreateFrameViewFrame(29); }, {29}, {}},
        {"MorphDrawFrameView",
         [&] { Declares::libMorphDrawFrameView(pic, 4, 90, 70, 3, 2, 10, 140, 66, 400); },
         {4, 90, 70, 3, 2, 10, 140, 66, 400, 24},
         {}},
        {"MorphCreatePreviewBack", [] { Declares::libMorphCreatePreviewBack(); }, {}, {}},
        {"MorphClear", [] { Declares::libMorphClear(); }, {}, {}},
        {"MorphEnd", [] { Declares::libMorphEnd(); }, {}, {}},
    };
    for (const Case& c : cases) {
        const int32_t before = Calls();
        c.call();
        EXPECT_EQ(Calls(), before + 1) << c.name;
        EXPECT_EQ(LastName(), c.name);
        ExpectInts(c.ints, c.name);
        ExpectFloats(c.floats, c.name);
    }
}

TEST_F(MorphBindingTest, BooleanResultsReadTheLowByte) {
    EXPECT_TRUE(Declares::libMorphCheckAcceleration());  // 0x201
    EXPECT_FALSE(Declares::libMorphStartFilter());       // 0x100
}

TEST_F(MorphBindingTest, InitMakesTheSurfaceCurrentAroundTheCallOnly) {
    LoggingSurface surface(false);
    int32_t width = 0, height = 0;
    const int32_t before = Calls();
    EXPECT_EQ(Declares::libMorphInit(&surface, width, height, true, true), 1);
    EXPECT_EQ(LastName(), "MorphInit");
    EXPECT_EQ(LastInt(0), 0x7F00123456789ALL);
    EXPECT_EQ(width, 4096);
    EXPECT_EQ(height, 2048);
    const std::vector<std::string> expected = {"make@" + std::to_string(before),
                                               "done@" + std::to_string(before + 1)};
    EXPECT_EQ(surface.log, expected);
    EXPECT_FALSE(surface.IsCurrent());
}

TEST_F(MorphBindingTest, InitLeavesACurrentSurfaceCurrent) {
    LoggingSurface surface(true);
    int32_t width = 0, height = 0;
    EXPECT_EQ(Declares::libMorphInit(&surface, width, height, false, false), 1);
    EXPECT_TRUE(surface.log.empty());
    EXPECT_TRUE(surface.IsCurrent());
}

TEST_F(MorphBindingTest, InitOnASurfaceThatCannotBeMadeCurrentCallsNoEngine) {
    LoggingSurface surface(false, false);
    int32_t width = 7, height = 9;
    const int32_t before = Calls();
    EXPECT_EQ(Declares::libMorphInit(&surface, width, height, false, false), -4);
    EXPECT_EQ(Calls(), before);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);
    EXPECT_EQ(surface.log, std::vector<std::string>{"make@" + std::to_string(before)});
}

// Between two events the window system may leave a context of its own current: every later
// engine call makes the surface the morph view was made on current again, on the thread that made it.
TEST_F(MorphBindingTest, LaterEngineCallsMakeTheMorphSurfaceCurrentAgain) {
    LoggingSurface surface(false);
    int32_t width = 0, height = 0;
    ASSERT_EQ(Declares::libMorphInit(&surface, width, height, false, false), 1);
    EXPECT_EQ(Declares::DrawingSurface(), &surface);
    EXPECT_FALSE(surface.IsCurrent());
    surface.log.clear();
    const int32_t before = Calls();
    Declares::libMorphSetType(3);
    EXPECT_TRUE(surface.IsCurrent()) << "made current before the call";
    EXPECT_EQ(surface.log, std::vector<std::string>{"make@" + std::to_string(before)});
    Declares::libMorphGen();
    EXPECT_EQ(surface.log.size(), 1u) << "a current surface is left as it is";

    // Another thread's calls leave the context where it is.
    surface.DoneCurrent();
    surface.log.clear();
    std::thread other([] { Declares::libMorphGen(); });
    other.join();
    EXPECT_EQ(LastName(), "MorphGen");
    EXPECT_TRUE(surface.log.empty());
    EXPECT_FALSE(surface.IsCurrent());
}

TEST_F(MorphBindingTest, ASurfaceThatIsGoneIsNoLongerMadeCurrent) {
    {
        LoggingSurface surface(false);
        int32_t width = 0, height = 0;
        ASSERT_EQ(Declares::libMorphInit(&surface, width, height, false, false), 1);
    }
    EXPECT_EQ(Declares::DrawingSurface(), nullptr);
    Declares::libMorphGen();
    EXPECT_EQ(LastName(), "MorphGen");
}

TEST(MorphBindingNoEngine, NullSurfaceRaisesBeforeAnythingIsBound) {
    // No engine library at all: the nil surface is found first.
    Declares::EngineLibraryFile(QStringLiteral("/nonexistent/bin/Blendivore.so"));
    int32_t width = 0, height = 0;
    EXPECT_THROW(Declares::libMorphInit(nullptr, width, height, false, false), std::invalid_argument);
    EXPECT_THROW(Declares::libMorphGen(), Declares::BindingFailure);
    Declares::EngineLibraryFile(QString());
}

TEST_F(MorphBindingTest, MidPointsRebuildTheArrayToTheEnginesCount) {
    struct Case {
        int32_t written, answer;
        size_t startSize, expectedSize;
    };
    const Case cases[] = {
        {3, 3, 5, 3},        // a longer array shrinks
        {4, 4, 0, 4},        // an empty one grows
        {0, 0, 5, 0},        // no dots: empty
        {2, -1, 2, 0},       // a negative answer: empty
        {2048, 5000, 0, 2048},  // never past the block
    };
    for (const Case& c : cases) {
        std::vector<Local::FLOATPOINT> points(c.startSize, Local::FLOATPOINT{99, 99});
        SetMidPoints(c.written, c.answer);
        Declares::libMorphGetMidPoint(points);
        EXPECT_EQ(LastName(), "MorphGetMidPoint");
        ASSERT_EQ(points.size(), c.expectedSize) << c.answer;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, float(i) + 0.5f) << i;
            EXPECT_FLOAT_EQ(points[i].y, -2.0f * float(i)) << i;
        }
    }
}

TEST_F(MorphBindingTest, SecondLayerParameterCrossesAsSixteenBitsSigned) {
    struct Case {
        int32_t para2;
        int64_t sent;
    };
    const Case cases[] = {{70000, 4464}, {100, 100},     {-1, -1},           {32767, 32767},
                          {32768, -32768}, {65535, -1}, {-70000, -4464}, {0x7FFFFFFF, -1}};
    for (const Case& c : cases) {
        Declares::libMorphStuffParam(9, 70000, c.para2);
        EXPECT_EQ(LastName(), "MorphStuffParam");
        EXPECT_EQ(LastInt(0), 9);
        EXPECT_EQ(LastInt(1), 70000);  // Para1 is not narrowed
        EXPECT_EQ(LastInt(2), c.sent) << c.para2;
    }
}

TEST_F(MorphBindingTest, LayerFileCrossesAsItsUrlAndAnAbsentOneAsEmptyText) {
    const QString path = QString::fromStdString(mDir.File("Ebene ä #1.png"));
    Declares::libMorphStuff(3, core::FolderItem(path));
    EXPECT_EQ(LastName(), "MorphStuff");
    EXPECT_EQ(LastInt(0), 3);
    EXPECT_EQ(LastText(0), Declares::LinkName(core::FolderItem(path)).toStdString());
    EXPECT_EQ(LastText(0).find(' '), std::string::npos);
    Declares::libMorphStuff(12, core::FolderItem());
    EXPECT_EQ(LastInt(0), 12);
    EXPECT_EQ(LastText(0), "");
}

TEST_F(MorphBindingTest, CaptionGoesAsSeventeenArgumentsWithTheFrameSizeAfterTheText) {
    Declares::CaptionFields caption;
    caption.Text = QStringLiteral("Grüße aus Köln");
    caption.TSize = 36;
    caption.TColor = 0xFF112233;
    caption.BSize = 3;
    caption.XPos = 0.1f;
    caption.YPos = 0.9f;
    caption.BColor = 0x80445566;
    caption.Style = 6;
    caption.Alignment = 1;
    caption.SDAngle = 135;
    caption.SDColor = 0x40778899;
    caption.SDDistance = 5;
    caption.SDSize = 2;
    struct FontCase {
        QString name;
        std::string sent;
    };
    const FontCase fonts[] = {
        {QStringLiteral("Liberation Sans"), "Liberation Sans"},
        {QString(31, QLatin1Char('A')) + QLatin1Char('B'), std::string(31, 'A')},
        // 32 bytes whose last character takes two: cut before it, never inside it.
        {QString(30, QLatin1Char('F')) + QStringLiteral("ß"), std::string(30, 'F')},
    };
    for (const FontCase& f : fonts) {
        caption.Name = f.name;
        Declares::libMorphSetCaption(1, &caption, 720, 576);
        EXPECT_EQ(LastName(), "MorphSetCaption");
        ExpectInts({1, 720, 576, 36, 0xFF112233, 3, 0x80445566, 6, 1, 135, 0x40778899, 5, 2}, "caption");
        ExpectFloats({0.1f, 0.9f}, "caption");
        EXPECT_EQ(LastText(0), "Grüße aus Köln");
        EXPECT_EQ(LastText(1), f.sent);
    }
}

TEST_F(MorphBindingTest, AbsentCaptionCallsNothing) {
    const int32_t before = Calls();
    Declares::libMorphSetCaption(0, nullptr, 640, 480);
    EXPECT_EQ(Calls(), before);
}

TEST_F(MorphBindingTest, FilterChainIsTheFortyFourByteBlockOfItsLevel) {
    Local::FILTER_PARAM chain;
    chain.Total = 2;
    chain.Filter(0, Local::FILTER_BLOCK{22, 1, -300});
    chain.Filter(1, Local::FILTER_BLOCK{5, 0, 0x1234});
    chain.Filter(9, Local::FILTER_BLOCK{1, 1, 7});  // beyond the total: still sent
    std::vector<uint8_t> expected;
    PutInt(expected, 2, 4);
    for (int n = 0; n < 10; ++n) {
        const Local::FILTER_BLOCK b = chain.Filter(n);
        expected.push_back(b.Type);
        expected.push_back(b.Visible);
        PutInt(expected, b.Param, 2);
    }
    ASSERT_EQ(expected.size(), 44u);
    Declares::libMorphSetFilter(1, chain);
    EXPECT_EQ(LastName(), "MorphSetFilter");
    EXPECT_EQ(LastInt(0), 1);
    EXPECT_EQ(LastBytes(), expected);
    EXPECT_EQ(LastBytes()[4], 22);
    EXPECT_EQ(LastBytes()[6], 0xD4);  // -300 = 0xFED4, low byte first
}

}  // namespace
