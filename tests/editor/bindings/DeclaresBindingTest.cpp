// The by-name binding: the binding failure without a library or export, a library copied into place
// found on the next call, wrappers without an engine function, file URLs and cut font names.
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresUnavailable.h"
#include "tests/editor/bindings/BindingSandbox.h"

#include <QDir>
#include <QUrl>

#include <functional>

namespace {

using bindingtest::BindingSandbox;

// Checks how wrappers find their engine function at call time and what they do when they can't. A
// table pairs export names with calls that reach them, and the first test runs it with no library
// in the folder. The tests after it install the recording library midway or at the start, then
// compare its call count and last arguments with what was passed. The last two groups need no
// library: they check the pure helpers that turn a file into a URL and a text into bounded UTF-8.
struct WrapperCase {
    const char* exportName;
    std::function<void()> call;
};

std::vector<WrapperCase> KeyFrameWrappers() {
    // These are static because the lambdas without a capture may name them only then, and because
    // the returned functions run after this method has ended. The file below is an ordinary local,
    // so the lambdas that use it take a copy.
    static Local::KEYPOINT dots[2];
    static Local::CONNECTLINE lines[1];
    static Declares::CaptionFields caption;
    static Declares::EnginePicture pic(4, 4);
    const core::FolderItem file(QStringLiteral("/nowhere/a.png"));
    return {
        {"KeyFrameSetSource", [=] { Declares::libKeyFrameSetSource(0, file); }},
        {"KeyFrameReplaceSource", [=] { Declares::libKeyFrameReplaceSource(0, file); }},
        {"KeyFrameSaveFrame", [=] { Declares::libKeyFrameSaveFrame(0, file); }},
        {"KeyFrameResetTextureParam", [] { Declares::libKeyFrameResetTextureParam(0); }},
        {"KeyFrameSetCrop", [] { Declares::libKeyFrameSetCrop(0, 0, 0, Local::EDITRECT{}); }},
        {"KeyFrameCreateFrame", [] { Declares::libKeyFrameCreateFrame(1); }},
        {"KeyFrameReleaseMemory", [] { Declares::libKeyFrameReleaseMemory(5); }},
        {"KeyFrameHalveAhead", [] { Declares::libKeyFrameHalveAhead(1, 0.25f); }},
        {"KeyFrameUploadWhileLoading", [] { Declares::libKeyFrameUploadWhileLoading(5, 1); }},
        {"KeyFrameClear", [] { Declares::libKeyFrameClear(5); }},
        {"KeyFrameSwap", [] { Declares::libKeyFrameSwap(); }},
        {"KeyFrameSetPoints", [] { Declares::libKeyFrameSetPoints(0, 2, dots); }},
        {"KeyFrameSetPointsDirect", [] { Declares::libKeyFrameSetPointsDirect(5, 2, dots); }},
        {"KeyFrameSetLines", [] { Declares::libKeyFrameSetLines(0, 1, lines); }},
        {"KeyFrameSelectLineCheck", [] { Declares::libKeyFrameSelectLineCheck(0, 1, 2, 3); }},
        {"KeyFrameShowSource", [] { Declares::libKeyFrameShowSource(5, pic, 0, 0, 4, 4, 0, 0, 4, 4); }},
        {"KeyFrameShowSourceTurned", [] { Declares::libKeyFrameShowSourceTurned(5, pic, 20, 0, 0, 4, 4, 0, 0, 4, 4); }},
        {"KeyFrameShowFrame",
         [] { Declares::libKeyFrameShowFrame(0, pic, 0, 0, 4, 4, 0, 0, 4, 4, 0, 0, 4, 4, true, true, true, true); }},
        {"KeyFrameShowFrameDirect", [] { Declares::libKeyFrameShowFrameDirect(5, pic, 0, 0, 4, 4); }},
        {"KeyFrameShowFrameThumb", [] { Declares::libKeyFrameShowFrameThumb(5, pic, 0, 0, 4, 4); }},
        {"KeyFrameStartCrop", [] { Declares::libKeyFrameStartCrop(0, 4, 4, 1, 0, 0, 4, 4, Qt::red); }},
        {"KeyFrameShowCrop", [] { Declares::libKeyFrameShowCrop(0, pic, 4, 4, 1, 0, 0, false); }},
        {"KeyFramePrepareCropDots", [] { Declares::libKeyFramePrepareCropDots(0, 4, 4); }},
        {"KeyFrameCalcCropNewDots", [] { Declares::libKeyFrameCalcCropNewDots(0, 2, dots); }},
        {"KeyFrameEndCrop", [] { Declares::libKeyFrameEndCrop(0); }},
        {"KeyFrameStartFilter", [] { Declares::libKeyFrameStartFilter(0); }},
        {"KeyFrameSetFilter", [] { Declares::libKeyFrameSetFilter(0, Local::FILTER_PARAM{}); }},
        {"KeyFrameShowFilter", [] { Declares::libKeyFrameShowFilter(0, pic, 0, 0, 4, 4); }},
        {"KeyFrameEndFilter", [] { Declares::libKeyFrameEndFilter(0); }},
        {"KeyFrameStartCaption", [] { Declares::libKeyFrameStartCaption(0); }},
        {"KeyFrameSetCaption", [] { Declares::libKeyFrameSetCaption(0, &caption); }},
        {"KeyFrameShowCaption", [] { Declares::libKeyFrameShowCaption(0, pic, 0, 0, 4, 4); }},
        {"KeyFrameEndCaption", [] { Declares::libKeyFrameEndCaption(0, true); }},
    };
}

using BindingTest = BindingSandbox;

// Each wrapper is called with arguments it accepts, so the only thing left to fail is the lookup.
// A new KeyFrame wrapper is covered once it has a row in the table.
TEST_F(BindingTest, EveryWrapperFailsNamingItsExportWhileTheLibraryIsAbsent) {
    for (const WrapperCase& wrapper : KeyFrameWrappers()) {
        // The second attempt shows that a failed lookup leaves nothing behind that would make the
        // next call return or fail in another way.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                wrapper.call();
                ADD_FAILURE() << wrapper.exportName << " returned without a library";
            } catch (const Declares::BindingFailure& failure) {
                // The failure carries the export and the library path as separate values, and its
                // text must name the export too, so that a log line alone tells which function was
                // wanted.
                EXPECT_EQ(failure.ExportName(), wrapper.exportName);
                EXPECT_EQ(failure.Library(), LibraryFile());
                EXPECT_NE(std::string(failure.what()).find(wrapper.exportName), std::string::npos);
            }
        }
    }
}

// The order matters: the first call has to fail before the library is copied in, or the test would
// not show that the failure is forgotten. The second call then goes through to the export and
// returns its answer.
TEST_F(BindingTest, LibraryCopiedIntoPlaceIsFoundOnTheNextCall) {
    Local::KEYPOINT dot;
    EXPECT_THROW(Declares::libKeyFrameSetPoints(0, 1, &dot), Declares::BindingFailure);
    InstallRecording();
    EXPECT_TRUE(Declares::libKeyFrameSetPoints(1, 1, &dot));
    EXPECT_EQ(LastName(), "KeyFrameSetPoints");
    // The first recorded integer is the frame index 1, which differs from the 0 of the failed
    // call.
    EXPECT_EQ(LastInt(0), 1);
}

// The library loads here but lacks this one export, so the failure comes from the name lookup and
// not from the file.
TEST_F(BindingTest, ExportMissingFromAPresentLibraryFailsOnEveryCall) {
    InstallRecording();
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Declares::libKeyFrameSwap();
            ADD_FAILURE() << "KeyFrameSwap is not in the stand-in";
        } catch (const Declares::BindingFailure& failure) {
            EXPECT_EQ(failure.ExportName(), "KeyFrameSwap");
        }
    }
    // A missing name spoils only its own wrapper: an export the library does have still binds
    // after two failures.
    EXPECT_TRUE(Declares::libKeyFrameSetCrop(0, 0, 0, Local::EDITRECT{}));
}

// Runs first with no library, where a wrapper that tried to bind would throw, and then with the
// recording library, where a call to the engine would raise the count.
TEST_F(BindingTest, WrappersWithoutAnEngineFunctionAnswerFalseAndCallNothing) {
    Declares::EnginePicture pic(2, 2);
    const core::FolderItem file(QStringLiteral("/tmp/x.png"));
    // No library at all: no binding failure either.
    EXPECT_FALSE(Declares::libKeyFramePrintFrame(0, pic, 0, 0, 2, 2));
    EXPECT_FALSE(Declares::libKeyFrameReplaceAVIFrame(0, 3));
    EXPECT_FALSE(Declares::libMorphPrintFrameStart(true, 2, 2));
    EXPECT_FALSE(Declares::libMorphSaveSCRFrame());
    EXPECT_FALSE(Declares::libImagePackSCREnd());
    EXPECT_FALSE(Declares::libImagePackAVIStart(1, true, file, 1, 2, 3, 4, 5));
    EXPECT_FALSE(Declares::libImagePackAVIFrame(0, file));
    EXPECT_FALSE(Declares::libMorphSaveAVIChoose(1, true, file, 1, 2, 3, 4));
    EXPECT_FALSE(Declares::libMorphSaveAVIFrame(0));
    EXPECT_FALSE(Declares::libMorphSaveAVISound(file, 0.5f, 1, 2));
    EXPECT_FALSE(Declares::libMorphSaveAVIEnd(file, true));
    // These return nothing, so the absence of an exception is all there is to check.
    EXPECT_NO_THROW({
        Declares::libMorphPrintFrameView(pic, 1, 2, 3, 4, 5);
        Declares::libMorphPrintFrameEnd(pic, 1, 2, 3, 4);
        Declares::libMorphSaveAVIStart(3);
        Declares::libSetContainerHandle(9);
        Declares::libSetOpenAVIIndex(2);
    });
    InstallRecording();
    // The count is read after the install and compared with itself later, so the test does not
    // depend on what number the library starts from.
    const int32_t before = Calls();
    EXPECT_FALSE(Declares::libKeyFramePrintFrame(0, pic, 0, 0, 2, 2));
    EXPECT_EQ(Calls(), before);
}

// The library must be installed here: with it in place the export could be reached, and the
// unchanged count shows that the null array was refused first. Both wrappers are given a count of
// 1, so a null pointer cannot pass as an empty array.
TEST_F(BindingTest, AbsentArrayIsRefusedBeforeTheExportIsCalled) {
    InstallRecording();
    const int32_t before = Calls();
    EXPECT_THROW(Declares::libKeyFrameSetPoints(0, 1, nullptr), std::invalid_argument);
    EXPECT_THROW(Declares::libKeyFrameSetLines(0, 1, nullptr), std::invalid_argument);
    EXPECT_EQ(Calls(), before);
}

// The name holds a space, a letter outside ASCII and a '#'. Left unescaped, the '#' would start a
// URL fragment and cut the name after "Bild mit Ä "; escaped, it becomes %23, and the Ä becomes
// its two UTF-8 bytes, C3 84.
TEST_F(BindingTest, FileCrossesAsAnEscapedFileUrl) {
    InstallRecording();
    const QString path = QString::fromStdString(mDir.File("Bild mit Ä #1.png"));
    Declares::libKeyFrameSetSource(1, core::FolderItem(path));
    const std::string url = LastText(0);
    // Three slashes: the scheme's two, an empty host, and the slash that starts the absolute path.
    EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
    EXPECT_EQ(url.find(' '), std::string::npos) << url;
    EXPECT_NE(url.find("%20"), std::string::npos) << url;
    EXPECT_NE(url.find("%C3%84"), std::string::npos) << url;
    EXPECT_NE(url.find("%231.png"), std::string::npos) << url;
    // The round trip through QUrl must give back the very path, which also covers the folder part
    // that the checks above do not look at.
    EXPECT_EQ(QUrl(QString::fromStdString(url)).toLocalFile(), path);
}

TEST(LinkNameTest, AbsentReferenceIsEmptyAndAFolderEndsWithASlash) {
    EXPECT_EQ(Declares::LinkName(core::FolderItem()), QString());
    const QString url = Declares::LinkName(core::FolderItem(QDir::tempPath()));
    EXPECT_TRUE(url.startsWith(QStringLiteral("file:///"))) << url.toStdString();
    EXPECT_TRUE(url.endsWith(QLatin1Char('/'))) << url.toStdString();
}

TEST(Utf8TextTest, FontNamesAreCutAtACharacterBoundary) {
    struct Case {
        QString text;
        int maxBytes;
        QByteArray expected;
    };
    const QString thirtyA(30, QLatin1Char('A'));
    // The limit counts bytes and not characters. 30 letters and a two-byte "é" make 32, so the cut
    // falls back to 30 bytes; 28 letters and a three-byte "€" make exactly 31 and stay whole. A
    // limit of -1 means no cut.
    const Case cases[] = {
        {QStringLiteral("Liberation Sans"), 31, "Liberation Sans"},
        {QString(31, QLatin1Char('B')), 31, QByteArray(31, 'B')},
        {QString(40, QLatin1Char('B')), 31, QByteArray(31, 'B')},
        // Two-byte "é" would straddle byte 31: it goes whole.
        {thirtyA + QStringLiteral("é"), 31, thirtyA.toUtf8()},
        // Three-byte "€" after 29 bytes: cut before it.
        {QString(29, QLatin1Char('A')) + QStringLiteral("€"), 31, QByteArray(29, 'A')},
        {QString(28, QLatin1Char('A')) + QStringLiteral("€"), 31, QByteArray(28, 'A') + "\xE2\x82\xAC"},
        {QStringLiteral("ü"), -1, "\xC3\xBC"},
    };
    for (const Case& c : cases) {
        const QByteArray cut = Declares::Utf8Text(c.text, c.maxBytes);
        EXPECT_EQ(cut, c.expected) << c.text.toStdString();
        // Reads the byte just past the contents: a caller that hands constData() on as a C string
        // relies on this terminator after a cut as well.
        EXPECT_EQ(cut.constData()[cut.size()], '\0');
    }
}

}  // namespace
