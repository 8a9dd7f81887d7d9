// The keys of the sections Movie, Export, File and Print: preview and new-movie choices with the
// stuff folders, every export option with the export folder, the recent files with the project
// folder, and the print layout.
#include "editor/foundation/settings/ProfileCatalogueRows.h"

#include <limits>

using namespace ProfileRows;
using namespace ProfileKinds;

// Builds the table rows that tie entries of four settings sections to fields of clsProfile, each
// row pairing a function that reads the stored text with one that produces it again. Plain flags,
// numbers, sizes, points and texts come from shared row makers given a member pointer, while
// entries with rules of their own carry two lambdas. The three methods only append rows to the
// caller's list; the lambdas do their work later, when the rows are used. A row's read and text
// functions must agree on the format, or a value would not survive a restart.
void clsProfile::CatalogueMovie(std::vector<ProfileKey>& keys) {
    const QString s = QStringLiteral("Movie");
    keys.push_back(FlagKey(s, QStringLiteral("ForceSoftware"), &clsProfile::mForceSoftware));
    keys.push_back(FlagKey(s, QStringLiteral("AutoLoopAndReverse"), &clsProfile::mAutoLoopAndReverse));
    keys.push_back(SizeKey(s, QStringLiteral("CustomSize"), &clsProfile::mCustomSize, 1, 8192, 100));
    // A portable reference; no text, or no folder behind it, gives the kind folder of the installed
    // stuff, and a folder that does not exist gives the user's files folder. Kind 5 has no folder.
    for (size_t kind = 0; kind < kStuffKinds; ++kind)
        keys.push_back({s, QStringLiteral("StuffPath%1").arg(kind), ProfileWritten::AtExit,
                        [kind](clsProfile& p, const clsPreferences& r) {
                            // The lambda holds its own copy of kind because it is stored in the
                            // list and runs after the loop has ended; a reference would dangle.
                            const QString kindFolder = StuffKindFolder(int32_t(kind));
                            // Returning here leaves the field as it was, so a kind without a
                            // folder never takes the fallback below.
                            if (kindFolder.isEmpty()) return;
                            const QString text = r.Content();
                            // Empty text becomes a null reference without being resolved, so it
                            // meets the same test on the next line as text that resolves to
                            // nothing.
                            core::FolderItem folder = text.isEmpty() ? core::FolderItem() : p.GetFullPosFile(text);
                            if (folder.IsNull()) folder = p.StuffLibPath().Child(kindFolder);
                            // The test covers both the stored folder and the installed one put in
                            // its place. The user's files folder is taken without a test, so
                            // mUserFilesPath must already be set when this read runs.
                            p.mStuffPath[kind] = folder.IsFolder() ? folder : p.mUserFilesPath;
                        },
                        [kind](const clsProfile& p) -> std::optional<QString> {
                            // Writes whatever folder the read settled on, so a fallback chosen at
                            // start replaces the stored text unless the field changes before the
                            // write-back.
                            return p.GetSystemPosFileName(p.mStuffPath[kind]);
                        }});
    keys.push_back(NumberKey(s, QStringLiteral("PreviewRate"), &clsProfile::mPreviewRate, 1, 60, 15));
    keys.push_back(NumberKey(s, QStringLiteral("DefaultFrames"), &clsProfile::mDefaultFrames, 2, 999, 15));
    keys.push_back({s, QStringLiteral("DefaultSize"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // Every mode the size popup offers survives a restart: 0 to 12 and the four
                        // sizes added after them (15 to 18). 4 (a separator row) and the gaps read as 0.
                        p.mDefaultSize = Number(r);
                        const int32_t mode = p.mDefaultSize;
                        // The valid modes do not form one range, hence a test of two ranges with a
                        // hole: 12 and 15 pass, while 4, 13, 14, 19 and -1 fail and become 0. A
                        // new popup mode must be admitted here too, or it is lost at the next
                        // start.
                        const bool offered = (mode >= 0 && mode <= 12 && mode != 4) || (mode >= 15 && mode <= 18);
                        if (!offered) p.mDefaultSize = 0;
                    },
                    [](const clsProfile& p) -> std::optional<QString> { return QString::number(p.mDefaultSize); }});
    keys.push_back(FlagKey(s, QStringLiteral("DontPreviewFilter"), &clsProfile::mDontPreviewFilter));
    // No field: the getter reads the store itself.
    keys.push_back({s, QStringLiteral("ExportCrash"), ProfileWritten::AtOnce, [](clsProfile&, const clsPreferences&) {},
                    [](const clsProfile& p) -> std::optional<QString> { return FlagText(p.ExportCrash()); }});
}

// The key texts are the names stored in the user's file, while the members can be named
// differently, as with Reverse and mExportReverse. Changing a key text here would leave the value
// stored under the old name unread.
void clsProfile::CatalogueExport(std::vector<ProfileKey>& keys) {
    const QString s = QStringLiteral("Export");
    keys.push_back(FlagKey(s, QStringLiteral("DontPrompt"), &clsProfile::mDontPrompt));
    keys.push_back(FlagKey(s, QStringLiteral("DontPromptDriver"), &clsProfile::mDontPromptDriver));
    keys.push_back(FlagKey(s, QStringLiteral("Reverse"), &clsProfile::mExportReverse));
    keys.push_back(FlagKey(s, QStringLiteral("AutoSave"), &clsProfile::mAutoSave));
    keys.push_back(FlagKey(s, QStringLiteral("AutoOpen"), &clsProfile::mAutoOpen));
    keys.push_back(FlagKey(s, QStringLiteral("UseProjectPath"), &clsProfile::mUseProjectPath));
    keys.push_back(FlagKey(s, QStringLiteral("ExportSourceVideo"), &clsProfile::mExportSourceVideo));
    keys.push_back(FlagKey(s, QStringLiteral("RemoveDuplicate"), &clsProfile::mRemoveDuplicateFrame));
    keys.push_back({s, QStringLiteral("ExportPath"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // The project folder below is read through the same call, with only the
                        // folder name differing.
                        p.mExportPath = p.MadeFolder(r.Content(), QStringLiteral("Export"));
                    },
                    [](const clsProfile& p) { return FolderText(p.mExportPath); }});
    keys.push_back(NumberKey(s, QStringLiteral("Quality"), &clsProfile::mJPEGQuality, 0, 100, 75));
    keys.push_back(FlagKey(s, QStringLiteral("Image32Bit"), &clsProfile::mbolImage32bit));
    keys.push_back(NumberKey(s, QStringLiteral("ResDPI"), &clsProfile::mResDPI));
    keys.push_back(NumberKey(s, QStringLiteral("SWFRate"), &clsProfile::mSWFRate, 1, 60, 12));
    // The AVI rate is a Single, so a rate such as 29.97 can be kept; that is why it has lambdas
    // instead of the whole-number row used for the other rates.
    keys.push_back({s, QStringLiteral("AVIRate"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        p.mAVIRate = Single(r.Content());
                        // Written as a negated range test so that NaN, which fails both
                        // comparisons, also ends up as 15. The limits themselves are kept: 1 and
                        // 120 stay, 0.5 and 121 become 15. Rewriting it as two "outside"
                        // comparisons would let NaN through.
                        if (!(p.mAVIRate >= 1.0f && p.mAVIRate <= 120.0f)) p.mAVIRate = 15.0f;
                    },
                    [](const clsProfile& p) -> std::optional<QString> { return SingleText(p.mAVIRate); }});
    keys.push_back(FlagKey(s, QStringLiteral("AVICodec"), &clsProfile::mbolAVIChooseCodec));
    keys.push_back(FlagKey(s, QStringLiteral("AVI32Bit"), &clsProfile::mbolAVI32Bit));
    keys.push_back(NumberKey(s, QStringLiteral("GIFRate"), &clsProfile::mGIFRate, 1, 60, 15));
    keys.push_back(FlagKey(s, QStringLiteral("BindURL"), &clsProfile::mbolFlashURL));
    keys.push_back(TextKey(s, QStringLiteral("FlashURL"), &clsProfile::mstrFlashURL, kMakerHomePage));
    keys.push_back(FlagKey(s, QStringLiteral("LoopingGIF"), &clsProfile::mbolGIFlooping));
    keys.push_back(FlagKey(s, QStringLiteral("TransGIF"), &clsProfile::mbolTransGIF));
    keys.push_back(NumberKey(s, QStringLiteral("TransThreshold"), &clsProfile::mintTransGIFAlpha, 0, 254, 0));
    keys.push_back(FlagKey(s, QStringLiteral("LoopingSWF"), &clsProfile::mbolSWFlooping));
    keys.push_back(NumberKey(s, QStringLiteral("PackFormat"), &clsProfile::mintPackFormat, 1, 8, 8));
    keys.push_back(NumberKey(s, QStringLiteral("ExportFormat"), &clsProfile::mintExportFormat, 1, 8, 8));
    keys.push_back(FlagKey(s, QStringLiteral("ExportOptionDrop"), &clsProfile::mExportOptionDrop));
    keys.push_back(PointKey(s, QStringLiteral("ExportWindowPos"), &clsProfile::mExportWindowPos));
    keys.push_back(FlagKey(s, QStringLiteral("ExportForceSoftware"), &clsProfile::mExportForceSoftware));
    keys.push_back(TextKey(s, QStringLiteral("StillImageFormat"), &clsProfile::mStillImageFormat, QStringLiteral("jpg")));
    keys.push_back(TextKey(s, QStringLiteral("EditingFrameFormat"), &clsProfile::mEditingFrameFormat, QStringLiteral("ble")));
    keys.push_back(NumberKey(s, QStringLiteral("MOVRate"), &clsProfile::mMOVRate, 1, 120, 15));
    keys.push_back(NumberKey(s, QStringLiteral("MOVQuality"), &clsProfile::mMOVQuality, 0, 100, 50));
    keys.push_back({s, QStringLiteral("MOVFormat"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // One entry holds two settings: field 0 is the format and field 1 the
                        // options flag. Swapping them or putting a field in between would misread
                        // entries already stored.
                        p.mMOVFormat = Field(r, 0);
                        ValidateValue(p.mMOVFormat, 0, 1, 0);
                        p.mMOVOptions = FieldFlag(r, 1);
                    },
                    [](const clsProfile& p) -> std::optional<QString> {
                        // Joins the two in the order the read expects, so format 1 is written as
                        // "1," followed by the flag's text.
                        return QString::number(p.mMOVFormat) + QLatin1Char(',') + FlagText(p.mMOVOptions);
                    }});
}

// Covers two sections, so the rows take their section from f or from s; a new row must use the
// right one.
void clsProfile::CatalogueFileAndPrint(std::vector<ProfileKey>& keys) {
    const QString f = QStringLiteral("File");
    // Position n - 1 of the recent files as an absolute path, kept whether the file exists or not;
    // a missing key leaves a hole. Written at once by AddFileRencent.
    for (size_t i = 0; i < kRecentFiles; ++i)
        keys.push_back({f, QStringLiteral("Recent%1").arg(i + 1), ProfileWritten::AtOnce,
                        [i](clsProfile& p, const clsPreferences& r) {
                            // No fallback is applied, unlike the folder keys, so each path stays
                            // at its own position in the list.
                            p.mFileRecent[i] = core::FolderItem(AbsolutePath(r.Content()));
                        },
                        [i](const clsProfile& p) -> std::optional<QString> { return p.mFileRecent[i].NativePath(); }});
    keys.push_back({f, QStringLiteral("ProjectPath"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        p.mProjectPath = p.MadeFolder(r.Content(), QStringLiteral("Project"));
                    },
                    [](const clsProfile& p) { return FolderText(p.mProjectPath); }});

    const QString s = QStringLiteral("Print");
    // The upper limit is the largest int32_t, which no value of that type can exceed, so only the
    // lower limit of 1 has an effect.
    keys.push_back(NumberKey(s, QStringLiteral("FramesPerRow"), &clsProfile::mFramesPerRow, 1,
                             std::numeric_limits<int32_t>::max(), 3));
    // The count must stay within the size of mCaptionFormat, as i indexes it directly. The formats
    // are taken and written back unchanged, and an empty one stays empty.
    for (size_t i = 0; i < 4; ++i)
        keys.push_back({s, QStringLiteral("CaptionFormat%1").arg(i + 1), ProfileWritten::AtExit,
                        [i](clsProfile& p, const clsPreferences& r) { p.mCaptionFormat[i] = r.Content(); },
                        [i](const clsProfile& p) -> std::optional<QString> { return p.mCaptionFormat[i]; }});
    // The one list that opens with a text: name, size, style, colour (the colour in decimal).
    keys.push_back({s, QStringLiteral("CaptionFont"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // Fields are read by position, in the order in which the text function
                        // below joins them.
                        p.mCaptionFontName = r.MultiContent(0);
                        if (p.mCaptionFontName.isEmpty()) p.mCaptionFontName = QStringLiteral("Arial");
                        p.mCaptionFontSize = r.MultiValue(1);
                        // Zero and negative sizes both become 12; there is no upper limit here.
                        if (p.mCaptionFontSize <= 0) p.mCaptionFontSize = 12;
                        // Style and colour are taken as they come, since 0 is an ordinary value
                        // for both and needs no replacement.
                        p.mCaptionFontProp = r.MultiValue(2);
                        p.mCaptionFontColor = r.MultiValue(3);
                    },
                    [](const clsProfile& p) -> std::optional<QString> {
                        // With an empty name and zeros for the rest, the read gives Arial and 12,
                        // and this writes "Arial,12,0,0".
                        return p.mCaptionFontName + QLatin1Char(',') + QString::number(p.mCaptionFontSize) +
                               QLatin1Char(',') + QString::number(p.mCaptionFontProp) + QLatin1Char(',') +
                               QString::number(p.mCaptionFontColor);
                    }});
}
