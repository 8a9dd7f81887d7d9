// The user settings: every preference of the editor with its default and range, read from the
// settings file when the object is made (a damaged file put aside first) and written back by
// WriteBack at exit and by Keep whenever the user confirms a change; also the data
// folders, portable file references, recent files and window positions. One object, in Local::PROF.
#pragma once

#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/records/LocalPoints.h"
#include "editor/foundation/records/LocalRects.h"
#include "editor/foundation/settings/ProfileCatalogue.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "platform/framework/FolderItem.h"
#include "platform/threads/Aside.h"

#include <QAction>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class clsProfile {
public:
    // Stuff kinds: the index of StuffPath and of a level's overlay layers.
    static constexpr int kStuffKinds = 7;
    static constexpr int kRecentFiles = 10;
    static constexpr int kCurveWindows = 19;   // curve types 0 to 17, and 18 the track-curve editor
    static constexpr int kCameraWindows = 15;  // camera types 0 to 14
    // The web address the SWF link and the GIF comment name when nothing else is set.
    inline static const QString kMakerHomePage = QStringLiteral("https://www.korvenix.example/");

    // Sets every default, finds or makes the settings folder, copies the default settings file of
    // Resources/ when the user has none, opens it as the store, makes the folder Temp in it and the
    // folders FaceLib and Curve in the user's files folder (UserFilesPath, with the documents folder
    // when it is missing), and reads every key, which makes the export and project folders. Nothing
    // fails: what cannot be read or made leaves its default.
    clsProfile();
    explicit clsProfile(const ProfilePlaces& places);
    // The same places and settings for a tool that only reads: the settings file is read when it
    // exists, and nothing is made or copied.
    struct NothingMade {};
    clsProfile(const ProfilePlaces& places, NothingMade);
    // Writes nothing; the settings reach the file through WriteBack.
    ~clsProfile();
    clsProfile(const clsProfile&) = delete;
    clsProfile& operator=(const clsProfile&) = delete;

    // The write-back at exit: every key written at exit goes into the store, then the store is
    // saved. False when an entry was refused or the file could not be written (the old file then
    // stays whole); the trouble is then kept for TellTrouble.
    bool WriteBack();
    // The settings the user has just confirmed (Options OK or Apply, the end of the set-up or of
    // the diagnosis, a skin chosen): written back at once as at exit, so that a kill, a crash or
    // a power cut later keeps them. A failure is told (TellTrouble).
    bool Keep();

    // ---- The settings file's troubles, each told once a run.
    // A settings file (or a folder in its place) that could not be taken as settings, found when
    // the object was made: the name it is kept under now, and why it was put aside. A fresh file
    // took its place.
    struct SetAsideFile {
        QString KeptAs;
        QString Why;
    };
    const std::optional<SetAsideFile>& SetAside() const { return mSetAside; }
    // How a trouble reaches the user: the program's message box. Unset (the headless tools), a
    // line on the standard error.
    std::function<void(const QString& message)> Tell;
    // Tells the first trouble of the run, unless one has been told already: the file that could
    // not be read (or put aside), or the write that failed, with the file and the system's reason.
    void TellTrouble();
    // True while a trouble waits to be told.
    bool HasTrouble() const { return !mTold && mTrouble.has_value(); }

    // Every key of the settings file, section by section, in reading order.
    static const std::vector<ProfileKey>& Catalogue();
    // Writes the default settings file: every key with the text of its default (the four folders
    // whose default depends on the machine are left out). False when it could not be written.
    static bool WriteDefaultFile(const core::FolderItem& file);

    // The store loaded from the settings file.
    clsINI& Reg() const { return *mReg; }

    // ---- Seams to the windows and menus of later subsystems, set by the start-up.
    // The main window: placed by ShowMe, centres the tool windows, gives WindowPos at exit.
    QWidget* MainWindow() const { return mMainWindow; }
    void MainWindow(QWidget* window);
    // The File menu's "Open Recent" item and the twelve items of its submenu (0 to 9 the files,
    // 10 the separator, 11 "Clear Recent"), refreshed by FileRecentCheckMenu.
    void RecentMenu(QAction* mnuFileOpenRecent, const std::array<QAction*, 12>& mnuFileRecent);
    // Opens a project file (the editor controller's ProjectOpen, with the append flag).
    std::function<void(const core::FolderItem& file, bool append)> ProjectOpen;

    // ---- Values held for other subsystems, never read from or written to the file.
    int32_t DefaultDarkIntensity = 50;
    int32_t DefaultLightIntensity = 50;
    int32_t DefaultTransitionBorder = 10;
    void ActiveSCR(const QString&) {}

    // ---- Section System.
    const Local::RECTWH& ViewerPos() const { return mViewerPos; }
    void ViewerPos(const Local::RECTWH& rect);  // at once
    const core::FolderItem& ViewerPath() const { return mViewerPath; }
    void ViewerPath(const core::FolderItem& folder);  // at once; the empty reference is ignored
    // The width of the viewer's folder list; 0 when none was stored.
    int32_t ViewerTreeWidth() const { return mViewerTreeWidth; }
    void ViewerTreeWidth(int32_t width);  // at once
    const Local::RECTWH& FaceLibPos() const { return mFaceLibPos; }
    void FaceLibPos(const Local::RECTWH& rect);  // at once
    bool DebugSkin() const { return mDebugSkin; }
    const QString& NowSkin() const { return mNowSkin; }
    void NowSkin(const QString& name) { mNowSkin = name; }
    int32_t SkinHue(int32_t index) const { return mSkinHue.at(size_t(index)); }
    void SkinHue(int32_t index, int32_t hue) { mSkinHue.at(size_t(index)) = hue; }
    const QString& Language() const { return mLanguage; }
    void Language(const QString& name);  // at once
    bool DontShowWizard() const { return mDontShowWizard; }
    void DontShowWizard(bool on) { mDontShowWizard = on; }
    // The pages the set-up window's two link lines open ([System] "LanguagesPage" and "SkinsPage"):
    // an http or https address, or empty for the matching section of the help page. No field: read
    // from the store on every call, never written.
    QString LanguagesPage() const;
    QString SkinsPage() const;
    // No field: read from and written to the store on every call.
    bool Diagnosed() const;
    void Diagnosed(bool on);

    // ---- Section Edit.
    const core::FolderItem& SourcePath() const { return mSourcePath; }
    void SourcePath(const core::FolderItem& folder) { mSourcePath = folder; }
    // Dot kinds 0 paired, 1 unpaired, 2 selected, 3 and 4 feature points of the face tools.
    int32_t DotStyle(int32_t kind) const { return mDotStyle.at(size_t(kind)); }
    void DotStyle(int32_t kind, int32_t style) { mDotStyle.at(size_t(kind)) = style; }
    uint32_t DotColor(int32_t kind) const { return mDotColor.at(size_t(kind)); }
    void DotColor(int32_t kind, uint32_t colour) { mDotColor.at(size_t(kind)) = colour; }
    bool MultiColor() const { return mMultiColor; }
    void MultiColor(bool on) { mMultiColor = on; }
    // 0 connect lines, 1 selected lines, 2 triangle borders, 3 feature track, 4 shape track,
    // 5 grid lines, 6 the background drawing.
    uint32_t TrackColor(int32_t index) const { return mTrackColor.at(size_t(index)); }
    void TrackColor(int32_t index, uint32_t colour) { mTrackColor.at(size_t(index)) = colour; }
    int32_t GridEvery() const { return mGridEvery; }
    void GridEvery(int32_t pixels) { mGridEvery = pixels; }
    int32_t GridSubdivisions() const { return mGridSubdivisions; }
    void GridSubdivisions(int32_t count) { mGridSubdivisions = count; }
    bool CropAllowOutside() const { return mCropAllowOutside; }
    void CropAllowOutside(bool on) { mCropAllowOutside = on; }
    bool CropDeleteOutside() const { return mCropDeleteOutside; }
    void CropDeleteOutside(bool on) { mCropDeleteOutside = on; }
    bool CropShowGhost() const { return mCropShowGhost; }
    void CropShowGhost(bool on) { mCropShowGhost = on; }
    const Local::RECTWH& OpenWindowPos() const { return mOpenWindowPos; }
    void OpenWindowPos(const Local::RECTWH& rect);  // at once
    int32_t StoryBoardWindowPos() const { return mStoryBoardWindowPos; }
    void StoryBoardWindowPos(int32_t place);  // at once
    // x the width, y the height.
    const Local::POINTAPI& WarningSize() const { return mWarningSize; }
    void WarningSize(const Local::POINTAPI& size) { mWarningSize = size; }
    const Local::POINTAPI& FrameShowSize() const { return mFrameShowSize; }
    void FrameShowSize(const Local::POINTAPI& size) { mFrameShowSize = size; }
    bool SyncSource() const { return mSyncSource; }
    void SyncSource(bool on) { mSyncSource = on; }
    bool SyncPreview() const { return mSyncPreview; }
    void SyncPreview(bool on) { mSyncPreview = on; }
    bool AddDotSync() const { return mAddDotSync; }
    void AddDotSync(bool on) { mAddDotSync = on; }
    // The most steps the edit undo history keeps (10 to 10000, 200 by default); older ones are dropped.
    int32_t UndoLevels() const { return mUndoLevels; }
    void UndoLevels(int32_t steps) { mUndoLevels = steps; }
    bool AddDotJump() const { return mAddDotJump; }
    void AddDotJump(bool on) { mAddDotJump = on; }
    bool MemoryProtect() const { return mMemoryProtect; }
    void MemoryProtect(bool on) { mMemoryProtect = on; }
    int32_t MemoryReserve() const { return mMemoryReserve; }
    void MemoryReserve(int32_t megabytes) { mMemoryReserve = megabytes; }
    bool AutoRecover() const { return mAutoRecover; }
    void AutoRecover(bool on) { mAutoRecover = on; }
    int32_t AutoSaveEvery() const { return mAutoSaveEvery; }
    void AutoSaveEvery(int32_t minutes) { mAutoSaveEvery = minutes; }
    // On at every start, never stored; LineMode is its opposite.
    bool DotMode() const { return mDotMode; }
    void DotMode(bool on) { mDotMode = on; }
    bool LineMode() const { return !mDotMode; }

    // ---- Section Movie.
    bool ForceSoftware() const { return mForceSoftware; }
    void ForceSoftware(bool on) { mForceSoftware = on; }
    bool AutoLoopAndReverse() const { return mAutoLoopAndReverse; }
    void AutoLoopAndReverse(bool on) { mAutoLoopAndReverse = on; }
    const Local::POINTAPI& CustomSize() const { return mCustomSize; }
    void CustomSize(const Local::POINTAPI& size) { mCustomSize = size; }
    // The folder the file dialog of a stuff kind opens in; kind 5 has none.
    const core::FolderItem& StuffPath(int32_t kind) const { return mStuffPath.at(size_t(kind)); }
    void StuffPath(int32_t kind, const core::FolderItem& folder) { mStuffPath.at(size_t(kind)) = folder; }
    int32_t PreviewRate() const { return mPreviewRate; }
    void PreviewRate(int32_t fps) { mPreviewRate = fps; }
    int32_t DefaultFrames() const { return mDefaultFrames; }
    void DefaultFrames(int32_t frames) { mDefaultFrames = frames; }
    int32_t DefaultSize() const { return mDefaultSize; }
    void DefaultSize(int32_t mode) { mDefaultSize = mode; }
    bool DontPreviewFilter() const { return mDontPreviewFilter; }
    void DontPreviewFilter(bool on) { mDontPreviewFilter = on; }
    // No field: read from and written to the store on every call.
    bool ExportCrash() const;
    void ExportCrash(bool on);

    // ---- Section Export.
    bool DontPrompt() const { return mDontPrompt; }
    void DontPrompt(bool on) { mDontPrompt = on; }
    bool DontPromptDriver() const { return mDontPromptDriver; }
    void DontPromptDriver(bool on) { mDontPromptDriver = on; }
    bool ExportReverse() const { return mExportReverse; }
    void ExportReverse(bool on) { mExportReverse = on; }
    bool AutoSave() const { return mAutoSave; }
    void AutoSave(bool on) { mAutoSave = on; }
    bool AutoOpen() const { return mAutoOpen; }
    void AutoOpen(bool on) { mAutoOpen = on; }
    bool UseProjectPath() const { return mUseProjectPath; }
    void UseProjectPath(bool on) { mUseProjectPath = on; }
    bool ExportSourceVideo() const { return mExportSourceVideo; }
    void ExportSourceVideo(bool on) { mExportSourceVideo = on; }
    bool RemoveDuplicateFrame() const { return mRemoveDuplicateFrame; }
    void RemoveDuplicateFrame(bool on) { mRemoveDuplicateFrame = on; }
    // ProjectPath while UseProjectPath is on, else the export folder; the setter always sets the
    // export folder.
    const core::FolderItem& ExportPath() const { return mUseProjectPath ? mProjectPath : mExportPath; }
    void ExportPath(const core::FolderItem& folder) { mExportPath = folder; }
    int32_t JPEGQuality() const { return mJPEGQuality; }
    void JPEGQuality(int32_t quality) { mJPEGQuality = quality; }
    bool Image32Bit() const { return mbolImage32bit; }
    void Image32Bit(bool on) { mbolImage32bit = on; }
    int32_t ResDPI() const { return mResDPI; }
    void ResDPI(int32_t dpi) { mResDPI = dpi; }
    int32_t FlashRate() const { return mSWFRate; }
    void FlashRate(int32_t fps) { mSWFRate = fps; }
    float AVIRate() const { return mAVIRate; }
    void AVIRate(float fps) { mAVIRate = fps; }
    bool AVICodec() const { return mbolAVIChooseCodec; }
    void AVICodec(bool on) { mbolAVIChooseCodec = on; }
    bool AVI32Bit() const { return mbolAVI32Bit; }
    void AVI32Bit(bool on) { mbolAVI32Bit = on; }
    int32_t GIFRate() const { return mGIFRate; }
    void GIFRate(int32_t fps) { mGIFRate = fps; }
    bool FlashBindURL() const { return mbolFlashURL; }
    void FlashBindURL(bool on) { mbolFlashURL = on; }
    const QString& FlashURL() const { return mstrFlashURL; }
    void FlashURL(const QString& address) { mstrFlashURL = address; }
    bool GIFLooping() const { return mbolGIFlooping; }
    void GIFLooping(bool on) { mbolGIFlooping = on; }
    bool GIFTrans() const { return mbolTransGIF; }
    void GIFTrans(bool on) { mbolTransGIF = on; }
    int32_t GIFTransAlpha() const { return mintTransGIFAlpha; }
    void GIFTransAlpha(int32_t threshold) { mintTransGIFAlpha = threshold; }
    bool FlashLooping() const { return mbolSWFlooping; }
    void FlashLooping(bool on) { mbolSWFlooping = on; }
    // Export format numbers 1 to 8.
    int32_t PackFormat() const { return mintPackFormat; }
    void PackFormat(int32_t format) { mintPackFormat = format; }
    int32_t ExportFormat() const { return mintExportFormat; }
    void ExportFormat(int32_t format) { mintExportFormat = format; }
    int32_t ExportFormatTotal() const { return 8; }
    bool ExportOptionDrop() const { return mExportOptionDrop; }
    void ExportOptionDrop(bool on) { mExportOptionDrop = on; }
    // x the left edge, y the top edge; (0, 0) means none stored.
    const Local::POINTAPI& ExportWindowPos() const { return mExportWindowPos; }
    void ExportWindowPos(const Local::POINTAPI& position);  // at once
    bool ExportForceSoftware() const { return mExportForceSoftware; }
    void ExportForceSoftware(bool on) { mExportForceSoftware = on; }
    const QString& StillImageFormat() const { return mStillImageFormat; }
    void StillImageFormat(const QString& extension) { mStillImageFormat = extension; }
    const QString& EditingFrameFormat() const { return mEditingFrameFormat; }
    void EditingFrameFormat(const QString& extension) { mEditingFrameFormat = extension; }
    int32_t MOVRate() const { return mMOVRate; }
    void MOVRate(int32_t fps) { mMOVRate = fps; }
    int32_t MOVQuality() const { return mMOVQuality; }
    void MOVQuality(int32_t quality) { mMOVQuality = quality; }
    // 0 a QuickTime movie, 1 an MPEG-4 movie; MOVOptions asks for ProRes 4444 with alpha.
    int32_t MOVFormat() const { return mMOVFormat; }
    void MOVFormat(int32_t format) { mMOVFormat = format; }
    bool MOVOptions() const { return mMOVOptions; }
    void MOVOptions(bool on) { mMOVOptions = on; }

    // ---- Section File.
    const core::FolderItem& ProjectPath() const { return mProjectPath; }
    void ProjectPath(const core::FolderItem& folder) { mProjectPath = folder; }

    // ---- Section Print.
    int32_t FramesPerRow() const { return mFramesPerRow; }
    void FramesPerRow(int32_t count) { mFramesPerRow = count; }
    const QString& CaptionFormat(int32_t index) const { return mCaptionFormat.at(size_t(index)); }
    void CaptionFormat(int32_t index, const QString& format) { mCaptionFormat.at(size_t(index)) = format; }
    const QString& CaptionFontName() const { return mCaptionFontName; }
    void CaptionFontName(const QString& name) { mCaptionFontName = name; }
    int32_t CaptionFontSize() const { return mCaptionFontSize; }
    void CaptionFontSize(int32_t size) { mCaptionFontSize = size; }
    int32_t CaptionFontProp() const { return mCaptionFontProp; }
    void CaptionFontProp(int32_t style) { mCaptionFontProp = style; }
    int32_t CaptionFontColor() const { return mCaptionFontColor; }
    void CaptionFontColor(int32_t colour) { mCaptionFontColor = colour; }

    // ---- Data folders and portable file references.
    const core::FolderItem& SystemPath() const { return mSystemPath; }
    // The desktop's documents folder, where a user's browsing starts.
    const core::FolderItem& DocumentsPath() const { return mDocumentsPath; }
    // The copies of the skins the user imported: "Skin" in the settings folder.
    core::FolderItem SkinPath() const { return mUserPath.IsNull() ? core::FolderItem() : mUserPath.Child(QStringLiteral("Skin")); }
    // Where the user's own files go by default: "Blendivore" in the desktop's documents folder,
    // holding Project, Export, Curve and FaceLib. The settings file and the temporary folders stay
    // in the settings folder under the XDG data folder.
    const core::FolderItem& UserFilesPath() const { return mUserFilesPath; }
    // The installed sample projects and their pictures: Resources/Samples of the application folder.
    core::FolderItem SamplesPath() const;
    core::FolderItem StuffLibPath() const;
    core::FolderItem SystemCurvePath() const;
    const core::FolderItem& CurvePath() const { return mCurvePath; }
    // The folder of a stuff kind inside the installed stuff: "Background", "Mask", "Foreground",
    // "Transition", "Light", "Sound" for kinds 0 to 4 and 6; empty for kind 5 and any other number.
    static QString StuffKindFolder(int32_t kind);
    const core::FolderItem& FaceLibPath() const { return mFaceLibPath; }
    // The text by which project and settings files name a file: "Project/name" for a file directly
    // in the Project folder of UserFilesPath, "Samples/name" directly in the installed samples,
    // "Stuff/..." anywhere below the installed stuff, else the full path. Paths compare exactly.
    QString GetSystemPosFileName(const core::FolderItem& file) const;
    // The file a portable reference names. The prefixes are taken in any letter case and resolve
    // to the folders' real names; "\" reads as "/". A relative reference that would leave its
    // folder, or a text that is neither a reference nor an absolute path, names no file.
    core::FolderItem GetFullPosFile(const QString& reference) const;
    // The bare name of a file in the settings Temp folder, else its portable reference.
    QString GetTempPosFileName(const core::FolderItem& file) const;
    // The file of that name (every "/" turned into "_") in the settings Temp folder; none for an
    // empty name, "." or "..".
    core::FolderItem GetFullTempPosFile(const QString& name) const;
    // The file itself when it exists, else one of the same name in ProjectPath, else one in
    // Local::SourceReplacePath; else the file itself, which does not exist.
    core::FolderItem GetFullPosFileReplaced(const core::FolderItem& file) const;

    // ---- Recent files.
    // Moves the file to position 0 of the list (exactly equal paths are one entry), drops the
    // eleventh, stores Recent1 to Recent10 and saves at once, and refreshes the submenu.
    void AddFileRencent(const core::FolderItem& file);
    // The file at position 0 to 9, or the empty reference; out-of-range positions throw.
    const core::FolderItem& FileRecent(int32_t position) const { return mFileRecent.at(size_t(position)); }
    // Shows the items of existing files under their names without extension, hides the others,
    // and enables the submenu when it shows any.
    void FileRecentCheckMenu();
    // Item 0 to 9 opens that project, item 11 clears the list (not the stored keys).
    void FileRecentClick(int32_t index);
    // The number of files the last refresh showed.
    int32_t FileRecentTotal() const { return mFileRecentTotal; }

    // ---- Tool-window positions: a Get places the window where it was last closed (centred over
    // the main window when nothing is stored), a Let records and saves where it is now.
    void GetCurveWindowPos(int32_t curveType, QWidget& window) const;
    void GetCameraWindowPos(int32_t cameraType, QWidget& window) const;
    void GetEffectWindowPos(QWidget& window) const;
    void GetCameraEffectWindowPos(QWidget& window) const;
    void GetSeqLengthWindowPos(QWidget& window) const;
    void GetSeqMorphTypeWindowPos(QWidget& window) const;
    void LetCurveWindowPos(int32_t curveType, const QWidget& window);
    void LetCameraWindowPos(int32_t cameraType, const QWidget& window);
    void LetEffectWindowPos(const QWidget& window);
    void LetCameraEffectWindowPos(const QWidget& window);
    void LetSeqLengthWindowPos(const QWidget& window);
    void LetSeqMorphTypeWindowPos(const QWidget& window);
    // Places the main window once at start-up: at its stored rectangle, or centred on the main
    // screen when none is stored or it meets no screen; maximised when it was at the last exit.
    void ShowMe();

private:
    struct DefaultsOnly {};
    explicit clsProfile(DefaultsOnly);
    // Every folder that follows from the places; nothing is made.
    void SetPlaces(const ProfilePlaces& places);
    void ReadEveryKey();

    static void CatalogueSystem(std::vector<ProfileKey>& keys);
    static void CatalogueEdit(std::vector<ProfileKey>& keys);
    static void CatalogueMovie(std::vector<ProfileKey>& keys);
    static void CatalogueExport(std::vector<ProfileKey>& keys);
    static void CatalogueFileAndPrint(std::vector<ProfileKey>& keys);

    // Stores a text written at once and saves the store.
    void WriteAtOnce(const QString& section, const QString& key, const QString& text);
    // Saves the store; a failure is kept for TellTrouble. A write still running beside is waited
    // for first, so that the file ends with the store as it is now.
    bool SaveStore();
    // Saves the store on a thread beside this one: what this thread goes on with does not wait for
    // the disk. Failures are not told; the next SaveStore, at the latest the one at exit, writes
    // the store again.
    void SaveStoreBeside();
    // Puts a damaged settings file aside (SetAside), or keeps the trouble when it cannot be.
    void SetAsideDamaged(const core::FolderItem& file);
    void LetWindowPos(Local::POINTAPI& field, const QString& key, const QWidget& window);
    void SetSeqWindowPosition(QWidget& window, const Local::POINTAPI& position) const;
    // The folder a folder key names when its text is an absolute path, else its default.
    core::FolderItem StoredFolder(const QString& text, const core::FolderItem& deflt) const;
    // The export and project folders: the stored folder (made when missing, one level only) or
    // else the named child of UserFilesPath (made with the folders above it). Nothing is made for
    // a profile that makes nothing.
    core::FolderItem MadeFolder(const QString& text, const QString& name) const;

    std::unique_ptr<clsINI> mReg;
    threads::Aside mWriter;  // SaveStoreBeside's writes, one at a time; waited for at the end
    QPointer<QWidget> mMainWindow;
    QPointer<QAction> mnuFileOpenRecent;
    std::array<QPointer<QAction>, 12> mnuFileRecent;

    core::FolderItem mSystemPath;
    core::FolderItem mUserPath;
    core::FolderItem mFaceLibPath;
    core::FolderItem mTempPath;
    core::FolderItem mCurvePath;
    core::FolderItem mDocumentsPath;
    core::FolderItem mUserFilesPath;
    bool mMakeFolders = false;  // only the profile of the program makes folders
    std::optional<SetAsideFile> mSetAside;
    std::optional<QString> mTrouble;  // the message of the first trouble of the run
    bool mTold = false;

    // System.
    int32_t mWindowState = 0;
    Local::RECTWH mWindowPos{};
    Local::RECTWH mViewerPos{};
    core::FolderItem mViewerPath;
    int32_t mViewerTreeWidth = 0;
    Local::RECTWH mFaceLibPos{};
    bool mDebugSkin = false;
    QString mNowSkin = QStringLiteral("Standard");
    std::array<int32_t, 3> mSkinHue{};
    QString mLanguage;
    bool mDontShowWizard = false;

    // Edit.
    core::FolderItem mSourcePath;
    std::array<int32_t, 5> mDotStyle{};
    std::array<uint32_t, 5> mDotColor{0xC000FF00u, 0xC0FF0000u, 0xFFFFFFFFu, 0xC0FFFF00u, 0x80FF0000u};
    bool mMultiColor = false;
    std::array<uint32_t, 7> mTrackColor{0xC0FFFFFFu, 0xFFFF0000u, 0x80FFFFFFu, 0xC0FF0000u,
                                        0xC0FFFF00u, 0xFF828282u, 0u};
    int32_t mGridEvery = 100;
    int32_t mGridSubdivisions = 10;
    bool mCropAllowOutside = false;
    bool mCropDeleteOutside = false;
    bool mCropShowGhost = false;
    Local::RECTWH mOpenWindowPos{};
    std::array<Local::POINTAPI, kCurveWindows> mCurveWindowPos{};
    int32_t mStoryBoardWindowPos = 0;
    Local::POINTAPI mEffectWindowPos{};
    Local::POINTAPI mCameraEffectWindowPos{};
    std::array<Local::POINTAPI, kCameraWindows> mCameraWindowPos{};
    Local::POINTAPI mSeqLengthWindowPos{};
    Local::POINTAPI mSeqMorphTypeWindowPos{};
    Local::POINTAPI mWarningSize{1024, 768};
    Local::POINTAPI mFrameShowSize{200, 200};
    bool mSyncSource = false;
    int32_t mUndoLevels = 200;
    bool mSyncPreview = false;
    bool mAddDotSync = false;
    bool mAddDotJump = false;
    bool mDotMode = true;
    bool mMemoryProtect = true;
    int32_t mMemoryReserve = 256;
    bool mAutoRecover = true;
    int32_t mAutoSaveEvery = 1;

    // Movie.
    bool mForceSoftware = false;
    bool mAutoLoopAndReverse = false;
    Local::POINTAPI mCustomSize{100, 100};
    std::array<core::FolderItem, kStuffKinds> mStuffPath;
    int32_t mPreviewRate = 15;
    int32_t mDefaultFrames = 15;
    int32_t mDefaultSize = 0;
    bool mDontPreviewFilter = false;

    // Export.
    bool mDontPrompt = false;
    bool mDontPromptDriver = false;
    bool mExportReverse = false;
    bool mAutoSave = false;
    bool mAutoOpen = false;
    bool mUseProjectPath = false;
    bool mExportSourceVideo = false;
    bool mRemoveDuplicateFrame = false;
    core::FolderItem mExportPath;
    int32_t mJPEGQuality = 75;
    bool mbolImage32bit = false;
    int32_t mResDPI = 0;
    int32_t mSWFRate = 12;
    float mAVIRate = 15.0f;
    bool mbolAVIChooseCodec = false;
    bool mbolAVI32Bit = false;
    int32_t mGIFRate = 15;
    bool mbolFlashURL = false;
    QString mstrFlashURL = kMakerHomePage;
    bool mbolGIFlooping = false;
    bool mbolTransGIF = false;
    int32_t mintTransGIFAlpha = 0;
    bool mbolSWFlooping = false;
    int32_t mintPackFormat = 8;
    int32_t mintExportFormat = 8;
    bool mExportOptionDrop = false;
    Local::POINTAPI mExportWindowPos{};
    bool mExportForceSoftware = false;
    QString mStillImageFormat = QStringLiteral("jpg");
    QString mEditingFrameFormat = QStringLiteral("ble");
    int32_t mMOVRate = 15;
    int32_t mMOVQuality = 50;
    int32_t mMOVFormat = 0;
    bool mMOVOptions = false;

    // File.
    core::FolderItem mProjectPath;
    std::array<core::FolderItem, kRecentFiles> mFileRecent;
    int32_t mFileRecentTotal = 0;

    // Print.
    int32_t mFramesPerRow = 3;
    std::array<QString, 4> mCaptionFormat;
    QString mCaptionFontName = QStringLiteral("Arial");
    int32_t mCaptionFontSize = 12;
    int32_t mCaptionFontProp = 0;
    int32_t mCaptionFontColor = 0;
};
