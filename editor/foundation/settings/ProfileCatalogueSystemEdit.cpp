// The keys of the sections System and Edit: the main window, viewer, skin, language and start-up
// choices; the dot styles and colours, grid, crop options, window positions and editing aids.
#include "editor/foundation/settings/ProfileCatalogueRows.h"

#include "editor/foundation/LocalGlobals.h"

#include <QWidget>

using namespace ProfileRows;
using namespace ProfileKinds;

// Fills a list with descriptions of settings entries, one ProfileKey for each entry: section,
// name, time of writing, a reader that turns stored text into fields, and a writer that turns
// fields back into text. Nothing is read or written while the list is built. The lambdas get the
// settings object as an argument and capture no this, so the list is not tied to one object. Plain
// entries come from the ProfileRows helpers; entries that touch several fields or live state are
// spelled out here. Order matters: WindowPos depends on the field read by WindowStyle, and
// DotSelect on one read by DotPaired.
void clsProfile::CatalogueSystem(std::vector<ProfileKey>& keys) {
    const QString s = QStringLiteral("System");
    keys.push_back({s, QStringLiteral("WindowStyle"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) { p.mWindowState = Number(r); },
                    [](const clsProfile&) -> std::optional<QString> {
                        // The text comes from the live Local::IsMaximized, not from mWindowState,
                        // which keeps what was read. Only 2 and 0 are ever written, so a stored 1
                        // comes back as 0.
                        return QString::number(Local::IsMaximized == 2 ? 2 : 0);
                    }});
    // Read only when the main window was not maximised; written from the main window's bounds while
    // it is not maximised (the rectangle read at start when there is no main window yet).
    keys.push_back({s, QStringLiteral("WindowPos"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // Needs mWindowState from the WindowStyle entry, so that key has to be
                        // read first. With state 2 the stored rectangle is ignored and mWindowPos
                        // keeps the value it had.
                        if (p.mWindowState != 2) p.mWindowPos = Rect(r);
                    },
                    [](const clsProfile& p) -> std::optional<QString> {
                        // Gives no text at all while maximised, so the full-screen bounds are
                        // never offered as the normal rectangle.
                        if (Local::IsMaximized == 2) return std::nullopt;
                        Local::RECTWH bounds = p.mWindowPos;
                        // In Qt, x() and y() of a top-level window include its frame while width()
                        // and height() leave it out, so code that restores this rectangle has to
                        // treat position and size the same way.
                        if (const QWidget* main = p.mMainWindow) {
                            bounds.x = main->x();
                            bounds.y = main->y();
                            bounds.w = main->width();
                            bounds.h = main->height();
                        }
                        return RectText(bounds);
                    }});
    keys.push_back(RectKey(s, QStringLiteral("ViewerPos"), &clsProfile::mViewerPos));
    keys.push_back({s, QStringLiteral("ViewerPath"), ProfileWritten::AtOnce,
                    [](clsProfile& p, const clsPreferences& r) {
                        // A text that names no existing folder falls back to mDocumentsPath, which
                        // must therefore be set before this entry is read.
                        p.mViewerPath = p.StoredFolder(r.Content(), p.mDocumentsPath);
                    },
                    [](const clsProfile& p) { return FolderText(p.mViewerPath); }});
    // A width outside 0 to 32000 is replaced by 0, not moved to the nearest limit: 40000 gives 0.
    keys.push_back(NumberKey(s, QStringLiteral("ViewerTreeWidth"), &clsProfile::mViewerTreeWidth, 0, 32000, 0,
                             ProfileWritten::AtOnce));
    keys.push_back(RectKey(s, QStringLiteral("FaceLibPos"), &clsProfile::mFaceLibPos));
    // Can be set from the stored settings, but is marked as never written back.
    keys.push_back(FlagKey(s, QStringLiteral("DebugSkin"), &clsProfile::mDebugSkin, ProfileWritten::Never));
    // Only the test for a blank entry trims the text; a name with spaces around it is kept with
    // them.
    keys.push_back(TextKey(s, QStringLiteral("Skin"), &clsProfile::mNowSkin, QStringLiteral("Standard")));
    keys.push_back({s, QStringLiteral("SkinHue"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // The three numbers are tested one by one, so a bad one does not spoil the
                        // others: "50,200,-30" gives 50, 0, -30.
                        for (int i = 0; i < 3; ++i) {
                            p.mSkinHue[size_t(i)] = Field(r, i);
                            ValidateValue(p.mSkinHue[size_t(i)], -100, 100, 0);
                        }
                    },
                    [](const clsProfile& p) -> std::optional<QString> {
                        return QStringLiteral("%1,%2,%3").arg(p.mSkinHue[0]).arg(p.mSkinHue[1]).arg(p.mSkinHue[2]);
                    }});
    keys.push_back(TextKey(s, QStringLiteral("Language"), &clsProfile::mLanguage, QString(), ProfileWritten::AtOnce));
    keys.push_back(FlagKey(s, QStringLiteral("DontShowWizard"), &clsProfile::mDontShowWizard));
    // No field: the getter reads the store itself, so there is nothing to read here.
    keys.push_back({s, QStringLiteral("Diagnosed"), ProfileWritten::AtOnce, [](clsProfile&, const clsPreferences&) {},
                    [](const clsProfile& p) -> std::optional<QString> { return FlagText(p.Diagnosed()); }});
}

void clsProfile::CatalogueEdit(std::vector<ProfileKey>& keys) {
    const QString s = QStringLiteral("Edit");
    keys.push_back({s, QStringLiteral("SourcePath"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        p.mSourcePath = p.StoredFolder(r.Content(), p.mDocumentsPath);
                    },
                    [](const clsProfile& p) { return FolderText(p.mSourcePath); }});
    // The dots of kinds 0 to 2: style unchecked, colour (0 gives the kind's default), and for the
    // paired dots the multicolour flag.
    static constexpr uint32_t kDotDefaults[3] = {0xC000FF00u, 0xC0FF0000u, 0xFFFFFFFFu};
    // The position in this list is the kind, which also indexes kDotDefaults, mDotStyle and
    // mDotColor; reordering the names would attach stored entries to other dots.
    const QString dotKeys[3] = {QStringLiteral("DotPaired"), QStringLiteral("DotUnpaired"), QStringLiteral("DotSelect")};
    for (size_t kind = 0; kind < 3; ++kind)
        keys.push_back({s, dotKeys[kind], ProfileWritten::AtExit,
                        [kind](clsProfile& p, const clsPreferences& r) {
                            p.mDotStyle[kind] = r.MultiValue(0);
                            // kDotDefaults is static, so the reader can use it without capturing
                            // it and after this function has returned.
                            p.mDotColor[kind] = Colour(r.MultiContent(1), kDotDefaults[kind]);
                            // Only DotPaired has this third field; the writer adds it under the
                            // same condition, and the two must stay in step.
                            if (kind == 0) p.mMultiColor = FieldFlag(r, 2);
                            // Elements 3 and 4 have no entry of their own and are filled here. The
                            // style is copied from element 0, so DotPaired must already have been
                            // read; a later change to element 0 does not reach the copies.
                            if (kind == 2) {
                                // The face tools' feature points follow the paired dots' style.
                                p.mDotStyle[3] = p.mDotStyle[4] = p.mDotStyle[0];
                                p.mDotColor[3] = 0xC0FFFF00u;
                                p.mDotColor[4] = 0x80FF0000u;
                            }
                        },
                        [kind](const clsProfile& p) -> std::optional<QString> {
                            QString text = QString::number(p.mDotStyle[kind]) + QLatin1Char(',') +
                                           ColourText(p.mDotColor[kind]);
                            if (kind == 0) text += QLatin1Char(',') + FlagText(p.mMultiColor);
                            return text;
                        }});
    // The number after the field is the element of mTrackColor, used without a bounds check.
    // Elements 0 to 4 and 6 have their own entries; element 5 is stored within Gridline.
    keys.push_back(ColourKey(s, QStringLiteral("LineNormal"), &clsProfile::mTrackColor, 0, 0xC0FFFFFFu));
    keys.push_back(ColourKey(s, QStringLiteral("LineSelect"), &clsProfile::mTrackColor, 1, 0xFFFF0000u));
    keys.push_back(ColourKey(s, QStringLiteral("TriangleBorder"), &clsProfile::mTrackColor, 2, 0x80FFFFFFu));
    keys.push_back(ColourKey(s, QStringLiteral("FeatureTrack"), &clsProfile::mTrackColor, 3, 0xC0FF0000u));
    keys.push_back(ColourKey(s, QStringLiteral("ShapeTrack"), &clsProfile::mTrackColor, 4, 0xC0FFFF00u));
    keys.push_back({s, QStringLiteral("Gridline"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        // One entry holds colour, spacing and subdivisions, in the order the
                        // writer uses. The two numbers are tested separately: a spacing of 0
                        // becomes 100 while a valid 20 subdivisions beside it stays.
                        p.mTrackColor[5] = Colour(r.MultiContent(0), 0xFF828282u);
                        p.mGridEvery = Field(r, 1, 100);
                        ValidateValue(p.mGridEvery, 1, 1000, 100);
                        p.mGridSubdivisions = Field(r, 2, 10);
                        ValidateValue(p.mGridSubdivisions, 1, 100, 10);
                    },
                    [](const clsProfile& p) -> std::optional<QString> {
                        return ColourText(p.mTrackColor[5]) + QLatin1Char(',') + QString::number(p.mGridEvery) +
                               QLatin1Char(',') + QString::number(p.mGridSubdivisions);
                    }});
    // The background drawing's colour has no default: a stored 0 stays 0.
    keys.push_back(ColourKey(s, QStringLiteral("TransBackground"), &clsProfile::mTrackColor, 6, 0));
    keys.push_back(FlagKey(s, QStringLiteral("CropAllowOutside"), &clsProfile::mCropAllowOutside));
    keys.push_back(FlagKey(s, QStringLiteral("CropDeleteOutside"), &clsProfile::mCropDeleteOutside));
    keys.push_back(FlagKey(s, QStringLiteral("CropShowGhost"), &clsProfile::mCropShowGhost));
    keys.push_back(RectKey(s, QStringLiteral("OpenWindowPos"), &clsProfile::mOpenWindowPos));
    // One entry for each window, numbered from 0. The index goes unchecked into mCurveWindowPos,
    // so kCurveWindows must not exceed that array's size.
    for (size_t i = 0; i < kCurveWindows; ++i)
        keys.push_back(PointKey(s, QStringLiteral("CurveWindowPos%1").arg(i), &clsProfile::mCurveWindowPos, i));
    // Unlike the neighbouring window positions this is a single number, 0 or 1; other values give
    // 0.
    keys.push_back(NumberKey(s, QStringLiteral("StoryBoardWindowPos"), &clsProfile::mStoryBoardWindowPos, 0, 1, 0,
                             ProfileWritten::AtOnce));
    keys.push_back(PointKey(s, QStringLiteral("EffectWindowPos"), &clsProfile::mEffectWindowPos));
    keys.push_back(PointKey(s, QStringLiteral("CameraEffectWindowPos"), &clsProfile::mCameraEffectWindowPos));
    for (size_t i = 0; i < kCameraWindows; ++i)
        keys.push_back(PointKey(s, QStringLiteral("CameraWindowPos%1").arg(i), &clsProfile::mCameraWindowPos, i));
    keys.push_back(PointKey(s, QStringLiteral("SeqLengthWindowPos"), &clsProfile::mSeqLengthWindowPos));
    keys.push_back(PointKey(s, QStringLiteral("SeqMorphTypeWindowPos"), &clsProfile::mSeqMorphTypeWindowPos));
    keys.push_back({s, QStringLiteral("WarningSize"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        p.mWarningSize = Point(r);
                        // Width and height are replaced separately and only when below 100:
                        // "50,600" gives 1024 by 600. There is no upper limit.
                        if (p.mWarningSize.x < 100) p.mWarningSize.x = 1024;
                        if (p.mWarningSize.y < 100) p.mWarningSize.y = 768;
                    },
                    [](const clsProfile& p) -> std::optional<QString> { return PointText(p.mWarningSize); }});
    // Each side must lie in 64 to 512 or becomes 200: "600,300" gives 200 by 300.
    keys.push_back(SizeKey(s, QStringLiteral("FrameShowSize"), &clsProfile::mFrameShowSize, 64, 512, 200));
    keys.push_back(FlagKey(s, QStringLiteral("SyncSource"), &clsProfile::mSyncSource));
    keys.push_back(FlagKey(s, QStringLiteral("SyncPreview"), &clsProfile::mSyncPreview));
    keys.push_back(FlagKey(s, QStringLiteral("AddDotSync"), &clsProfile::mAddDotSync));
    // A count outside the range goes to the default, not to the nearest limit: 5 gives 200, not
    // 10.
    keys.push_back(NumberKey(s, QStringLiteral("UndoLevels"), &clsProfile::mUndoLevels, 10, 10000, 200));
    keys.push_back({s, QStringLiteral("AddDotJump"), ProfileWritten::AtExit,
                    [](clsProfile& p, const clsPreferences& r) {
                        p.mAddDotJump = Flag(r);
                        // Reading this entry also turns mDotMode on, whatever the stored flag
                        // says; the writer stores only the flag.
                        p.mDotMode = true;
                    },
                    [](const clsProfile& p) -> std::optional<QString> { return FlagText(p.mAddDotJump); }});
    // A flag with a number: a number field that reads 0 (missing included) turns the flag on.
    keys.push_back(GuardKey(s, QStringLiteral("MemoryProtect"), &clsProfile::mMemoryProtect, &clsProfile::mMemoryReserve,
                            64, 512, 256));
    // The zero test comes before the range test, which would otherwise hide the zero: "0,0" turns
    // the flag on and gives 1, while "0,20" leaves it off and also gives 1.
    keys.push_back(GuardKey(s, QStringLiteral("AutoRecover"), &clsProfile::mAutoRecover, &clsProfile::mAutoSaveEvery, 1,
                            10, 1));
}
