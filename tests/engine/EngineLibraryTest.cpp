// The built engine library as the editor meets it: loaded by path, every export found by name,
// nothing exported beyond the engine header, and exports that work through the library.
#include "engine/Blendivore.h"
#include "tests/support/ExternalTools.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compared both ways: each name must be found in the library, and the library may define no
// others. An export added to or taken from the engine has to be changed here as well. The order
// does not matter.
const std::vector<std::string> kExports = {
    "DrawTargetRelease",  "GraphInit",         "GraphQuit",           "DotStyleMake",    "SetTrColor",
    "SetGridStyle",       "ImageSetViewHeight", "CalcBestWH",         "GetRedValue",     "GetGreenValue",
    "GetBlueValue",       "GetAlphaValue",     "CGContextSetLineColor", "ConvertRGBAtoPRGBA", "ConvertPRGBAtoRGBA",
    "CGContextDrawSubImage", "DrawAlphaBack",  "CreateColoredImage",  "FaceGraphDrawBegin", "FaceGraphDrawEnd",
    "FaceDrawLine",       "FaceDrawRect",      "MorphInit",           "MorphEnd",        "MorphClear",
    "MorphCheckAcceleration", "MorphCreatePreviewBack", "MorphSetSize", "MorphSetType", "MorphRenderStart",
    "MorphRenderEnd",     "Triangulate",
    // key frames, edit-box transforms and the caption kernel
    "TransformReset", "TransformSet", "TransformGet", "TransformGetMatrix", "TransformSetMatrix", "CalcRotateSize",
    "CalcRotatePoint", "CheckInEditBox", "CheckDotCloseToLine", "SetCaptionDrawKernel", "CaptionDraw",
    "CaptionDrawSetShadow", "CaptionDrawSetBorder", "SetTextMode", "KeyFrameSetSource", "KeyFrameReplaceSource",
    "KeyFrameSetCrop", "KeyFrameSetFilter", "KeyFrameSetCaption", "KeyFrameCreateFrame", "KeyFrameResetTextureParam",
    "KeyFrameReleaseMemory", "KeyFrameHalveAhead", "KeyFrameUploadWhileLoading", "KeyFrameSetPoints", "KeyFrameSetPointsDirect", "KeyFrameSetLines",
    "KeyFrameSelectLineCheck", "KeyFrameSwap", "KeyFrameSaveFrame", "KeyFrameClear", "MorphSegment",
    // timing curves, track curve and camera tracks
    "CurveSetPoint", "CurveDraw", "CurveDrawThumb", "TrackSetPoint", "TrackDraw", "TrackDrawThumb", "TrackCheck",
    "TrackCatch", "TrackDrawEditGrid", "CameraSetTrack", "CameraGetPos", "ScaleRotateTranslate",
    "CameraDrawEditBox", "CameraCheckInEditBox", "CameraDrawPreviewBox", "CameraDrawPreviewBoxes", "CameraDrawEditGrid", "CameraTrackDraw",
    "CameraTrackCheck", "CameraTrackCatch", "CameraPercentCatch", "CameraPercentLocate",
    // mesh building and morph frame rendering
    "MorphGen", "MorphGetMidPoint", "MorphRenderFrame", "MorphRenderFrameEx",
    // still frames, animated GIF, SWF movies and picture files
    "MorphSaveSetQuality", "MorphSaveBMPStart", "MorphSaveBMPFrame", "MorphSaveBMPQueueStart",
    "MorphSaveBMPQueueEnd", "MorphSaveGIFSetTrans", "MorphSaveGIFStart",
    "MorphSaveGIFFrame", "ImagePackGIFStart", "ImagePackGIFFrame", "ImagePackGIFEnd", "ImagePackSWFStart",
    "MorphSaveSWFStart", "ImagePackSWFFrame", "MorphSaveSWFFrame", "MorphSaveSWFAddSound", "ImagePackSWFEnd", "SWFLinkAddress",
    "ExportLastError",
    "ImageFileInfo", "ImageFileFullInfo", "ImageShowThumb", "ImageShow", "ImageFileResize", "ImageFileResizedSize", "ImageFileComing",
    "ImageFilesComingDone", "ImageFileFailure", "ImageReleaseIdleMemory",
    // preview display, frame-view strip and key-frame display
    "MorphPreviewPercent", "MorphShowRender", "MorphRenderFrameShow", "MorphRenderFrameRead", "MorphInitFrameView",
    "MorphCreateFrameViewStart", "MorphCreateFrameViewFrame", "MorphDrawFrameView", "KeyFrameShowFrame",
    "KeyFrameShowFrameDirect", "KeyFrameShowFrameThumb", "KeyFrameShowSource", "KeyFrameShowSourceTurned",
    // filters, crop editing and the key frame's previews
    "MorphSetFilter", "MorphStartFilter", "MorphShowFilter", "MorphEndFilter", "KeyFramePrepareCropDots",
    "KeyFrameStartCrop", "KeyFrameShowCrop", "KeyFrameCalcCropNewDots", "KeyFrameEndCrop", "KeyFrameStartFilter",
    "KeyFrameShowFilter", "KeyFrameEndFilter", "KeyFrameStartCaption", "KeyFrameShowCaption", "KeyFrameEndCaption",
    // overlay layers, overlay effects, morph-view captions, layer and multi-source morphs
    "MorphStuff", "MorphTurnOnStuff", "MorphStuffParam", "MorphPrepareStuffForML", "MorphSetCaption",
    "MorphReCreateCaption", "MorphLayerStart", "MorphLayerPercent", "MorphLayerPreview", "MorphLayerRender",
    "MorphMultiComposeStart", "MorphMultiCalc", "MorphMultiCalcTri", "MorphMultiCompose",
    // face detection and face fitting
    "FDInit", "FDQuit", "FDDetect", "FDGetFace", "FDFound", "FDDetectTake", "FDDetectRun", "FDDetectEnd",
    "FDDetectDrop", "FFInit", "FFQuit", "FFGetMeanShape", "FFSetFaceModel",
    "FFSetAndPrepare", "FFSetAndPrepareTurned", "FFSearchKernel", "FFFitError", "FFFitScore",
    "FFGetInitPos", "FFDrawFaceImage", "FFDrawFace", "FFDrawFaceModel",
    "FFDrawDots", "FFEditCheck", "FFEditSelectClear", "FFEditSelectSet", "FFEditMove",
};

// Loads the library afresh for each test and closes it afterwards, so function pointers got from
// it are good only within one test body.
class EngineLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every function the library needs at once, so a missing dependency
        // fails here with dlerror's message and not at some later call. RTLD_LOCAL keeps its names
        // out of the global scope, leaving the handle as the way to reach them.
        handle = dlopen(BV_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void TearDown() override {
        // TearDown also runs when SetUp failed fatally, and then there is no handle to close.
        if (handle) dlclose(handle);
    }
    // F is the function's type, taken with decltype from the engine header. That borrows only the
    // signature, so the call goes to the address found in the library. The compiler cannot check
    // that the type and the name belong together, and a name not found gives null.
    template <typename F>
    F* Bind(const char* name) {
        return reinterpret_cast<F*>(dlsym(handle, name));
    }
    void* handle = nullptr;
};

TEST_F(EngineLibrary, EveryExportIsFoundByName) {
    // EXPECT rather than ASSERT, so one run reports every missing name. dlsym on a handle searches
    // the library's dependencies too; that the engine itself defines the names is settled by the
    // nm test.
    for (const std::string& name : kExports) EXPECT_NE(dlsym(handle, name.c_str()), nullptr) << name;
    // Shows that a failed lookup really gives null, without which the loop above would prove
    // nothing.
    EXPECT_EQ(dlsym(handle, "DoesNotExist"), nullptr);
}

TEST_F(EngineLibrary, ExportsNothingButTheHeader) {
    // Reads the dynamic symbol table, which is what a loader sees. Leaving out undefined symbols
    // also matters for the parsing: their lines carry no address and would shift the three fields
    // read below.
    auto result = testsupport::RunCommand({"nm", "-D", "--defined-only", BV_ENGINE_LIBRARY});
    ASSERT_EQ(result.exitCode, 0);
    std::set<std::string> found;
    std::istringstream lines(result.out);
    std::string address, kind, name;
    // Capital letters mark global symbols: T is code, D initialised data, B zeroed data and W weak
    // symbols.
    while (lines >> address >> kind >> name)
        if (kind == "T" || kind == "D" || kind == "B" || kind == "W") found.insert(name);
    // Sanitizer builds add their own interface symbols.
    std::erase_if(found, [](const std::string& n) { return n.starts_with("__"); });
    std::set<std::string> expected(kExports.begin(), kExports.end());
    EXPECT_EQ(found, expected);
}

TEST_F(EngineLibrary, DrawsOnACallersTargetThroughTheLibrary) {
    auto* drawAlphaBack = Bind<decltype(DrawAlphaBack)>("DrawAlphaBack");
    auto* release = Bind<decltype(DrawTargetRelease)>("DrawTargetRelease");
    auto* calc = Bind<decltype(CalcBestWH)>("CalcBestWH");
    // Fatal, because calling through a null pointer would crash the whole test program.
    ASSERT_TRUE(drawAlphaBack && release && calc);
    std::vector<uint32_t> px(8 * 8);
    // The target draws straight into px; 32 is the row length in bytes, 8 pixels of 4 bytes. The
    // engine's own state starts as null and must be null again after the release.
    BVDrawTarget target{reinterpret_cast<uint8_t*>(px.data()), 8, 8, 32, nullptr};
    drawAlphaBack(&target, 0, 0, 8, 8);
    release(&target);
    EXPECT_EQ(target.engineState, nullptr);
    // Read only after the release, by which time the drawing must have reached the caller's
    // memory. The buffer began as zeros, so both colours, four pixels apart in one row, come from
    // the engine.
    EXPECT_EQ(px[0], 0xFFBFBFBFu);
    EXPECT_EQ(px[4], 0xFFFFFFFFu);
    int32_t w = 400, h = 300;
    // The size is changed in place to fit 200 x 200 with its proportions kept: the width is the
    // tighter limit, 200 / 400 = 0.5, so 300 becomes 150.
    calc(&w, &h, 200, 200);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
}

TEST_F(EngineLibrary, BuildsTheDotPicturesFromTheShippedSheet) {
    // These are the bytes of the PNG file as they stand, not decoded pixels; DotStyleMake gets
    // them with their length.
    auto sheet = fixtures::ReadFile(std::string(BV_RESOURCES_DIR) + "/DotStyle.png");
    auto size = testsupport::IdentifySize(std::string(BV_RESOURCES_DIR) + "/DotStyle.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 130);  // ten styles in 13-pixel cells
    EXPECT_EQ(size->height, 26);  // two rows: normal and selected
    auto* init = Bind<decltype(GraphInit)>("GraphInit");
    auto* make = Bind<decltype(DotStyleMake)>("DotStyleMake");
    auto* quit = Bind<decltype(GraphQuit)>("GraphQuit");
    ASSERT_EQ(init(), 1);
    for (int32_t style = 0; style < 10; ++style) {
        // All five entries take the same style, so the number printed on failure names the one at
        // fault.
        int32_t styles[5] = {style, style, style, style, style};
        uint32_t colours[5] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
        EXPECT_EQ(make(styles, colours, 1, sheet.data(), int32_t(sheet.size())), 1) << style;
    }
    // Has to come before TearDown, which closes the library this pointer leads into.
    quit();
}

}  // namespace
