// The settings object's life: defaults first, then the settings folder, its file and the data
// folders, the reading of every key, the write-back at exit, the default file of Resources/, and
// the setters that write at once.
#include "editor/foundation/settings/clsProfile.h"

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/settings/ProfileValueKinds.h"
#include "editor/foundation/settings/SettingsFileCheck.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>

namespace {

void MakeFolder(const core::FolderItem& folder) {
    if (!folder.IsNull() && !folder.Exists()) QDir().mkdir(folder.NativePath());
}

// A folder with every missing folder above it (the documents folder may not exist on a new home).
void MakeFolderPath(const core::FolderItem& folder) {
    if (!folder.IsNull() && !folder.Exists()) QDir().mkpath(folder.NativePath());
}

// The default file of Resources/ in place of a missing settings file, writable by its owner
// whatever the installed copy's mode. A failed copy leaves no file, and the store starts empty.
void CopyDefaultFile(const core::FolderItem& from, const core::FolderItem& to) {
    if (from.IsNull() || to.IsNull() || !QFile::copy(from.NativePath(), to.NativePath())) return;
    QFile::setPermissions(to.NativePath(), QFile::permissions(to.NativePath()) | QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

clsProfile::clsProfile() : clsProfile(ProfilePlaces::OfThisProcess()) {}

clsProfile::clsProfile(DefaultsOnly) : mReg(std::make_unique<clsINI>(core::FolderItem())) {}

clsProfile::clsProfile(const ProfilePlaces& places) {
    // Every default that depends on the places is set before anything is made or read, so that
    // whatever fails later leaves a usable value.
    SetPlaces(places);
    if (!mUserPath.IsNull() && !mUserPath.Exists()) QDir().mkpath(mUserPath.NativePath());
    const core::FolderItem file = mUserPath.Child(ProfileNames::SettingsFile);
    SetAsideDamaged(file);
    if (!file.IsNull() && !file.Exists())
        CopyDefaultFile(mSystemPath.Child(ProfileNames::Resources).Child(ProfileNames::SettingsFile), file);
    // A damaged file that could not be put aside is neither read as settings nor written over.
    mReg = std::make_unique<clsINI>(mTrouble ? core::FolderItem() : file);
    if (mReg->ReadFailed())
        mTrouble = Common::MainFileMessage(QStringLiteral("SettingsUnreadable"), file.NativePath(), mReg->ReadReason());
    mMakeFolders = true;
    MakeFolderPath(mFaceLibPath);
    MakeFolder(mTempPath);
    MakeFolderPath(mCurvePath);
    ReadEveryKey();
}

clsProfile::clsProfile(const ProfilePlaces& places, NothingMade) {
    SetPlaces(places);
    const core::FolderItem file = mUserPath.Child(ProfileNames::SettingsFile);
    mReg = std::make_unique<clsINI>(file.Exists() ? file : core::FolderItem());
    ReadEveryKey();
}

void clsProfile::SetAsideDamaged(const core::FolderItem& file) {
    if (file.IsNull()) return;
    const QString path = file.NativePath();
    const std::optional<QString> why = SettingsFile::Damage(path);
    if (!why) return;
    const QString keptAs = SettingsFile::SetAsideName(path);
    if (!keptAs.isEmpty() && QFile::rename(path, keptAs)) {
        mSetAside = SetAsideFile{keptAs, *why};
        return;
    }
    // It stays where it is, and is neither read as settings nor written over.
    mTrouble = Common::MainFileMessage(QStringLiteral("SettingsUnreadable"), path, *why);
}

void clsProfile::SetPlaces(const ProfilePlaces& places) {
    mSystemPath = places.Application;
    mUserPath = places.ApplicationData.Child(ProfileNames::SettingsFolder);
    mDocumentsPath = places.Documents;
    mUserFilesPath = mDocumentsPath.Child(ProfileNames::UserFilesFolder);
    mFaceLibPath = mUserFilesPath.Child(QStringLiteral("FaceLib"));
    mTempPath = mUserPath.Child(QStringLiteral("Temp"));
    mCurvePath = mUserFilesPath.Child(QStringLiteral("Curve"));
    mViewerPath = mDocumentsPath;
    mSourcePath = mDocumentsPath;
    mExportPath = mUserFilesPath.Child(QStringLiteral("Export"));
    mProjectPath = mUserFilesPath.Child(QStringLiteral("Project"));
    for (int32_t kind = 0; kind < kStuffKinds; ++kind)
        if (!StuffKindFolder(kind).isEmpty()) mStuffPath[size_t(kind)] = StuffLibPath().Child(StuffKindFolder(kind));
}

void clsProfile::ReadEveryKey() {
    // Reading never changes the store.
    for (const ProfileKey& key : Catalogue()) {
        mReg->Section(key.Section);
        mReg->Key(key.Key);
        key.Read(*this, *mReg);
    }
}

clsProfile::~clsProfile() = default;

const std::vector<ProfileKey>& clsProfile::Catalogue() {
    static const std::vector<ProfileKey> keys = [] {
        std::vector<ProfileKey> all;
        CatalogueSystem(all);
        CatalogueEdit(all);
        CatalogueMovie(all);
        CatalogueExport(all);
        CatalogueFileAndPrint(all);
        return all;
    }();
    return keys;
}

bool clsProfile::WriteBack() {
    bool stored = true;
    for (const ProfileKey& key : Catalogue()) {
        if (key.Written != ProfileWritten::AtExit) continue;
        if (const std::optional<QString> text = key.Text(*this))
            stored = mReg->ContentDirect(key.Section, key.Key, *text) && stored;
    }
    return SaveStore() && stored;
}

bool clsProfile::SaveStore() {
    try {
        mWriter.Wait();
    } catch (const std::exception&) {
        // The write beside failed; this one writes the same and more.
    }
    QString reason;
    if (mReg->Save(&reason)) return true;
    // The latest failure is the one told; a file that could not be read says so instead.
    if (!mTold && !mReg->FileInfo().IsNull() && !mReg->ReadFailed())
        mTrouble = Common::MainFileMessage(QStringLiteral("SettingsUnwritable"), mReg->FileInfo().NativePath(), reason);
    return false;
}

void clsProfile::SaveStoreBeside() {
    QByteArray text;
    if (!mReg->SavedText(text)) return;
    const QString path = mReg->FileInfo().NativePath();
    try {
        mWriter.Start([path, text] { clsINI::WriteText(path, text); });
    } catch (const std::exception&) {
        // No thread to write on, or the write before it failed: written here instead.
        mReg->Save();
    }
}

bool clsProfile::Keep() {
    const bool written = WriteBack();
    if (!written) TellTrouble();
    return written;
}

void clsProfile::TellTrouble() {
    if (mTold || !mTrouble) return;
    mTold = true;
    std::fprintf(stderr, "Blendivore: %s\n", qPrintable(QString(*mTrouble).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    if (Tell) Tell(*mTrouble);
}

bool clsProfile::WriteDefaultFile(const core::FolderItem& file) {
    if (file.IsNull() || (file.Exists() && !QFile::remove(file.NativePath()))) return false;
    const clsProfile defaults{DefaultsOnly{}};
    clsINI store(file);
    for (const ProfileKey& key : Catalogue())
        if (const std::optional<QString> text = key.Text(defaults))
            if (!store.ContentDirect(key.Section, key.Key, *text)) return false;
    return store.Save();
}

void clsProfile::WriteAtOnce(const QString& section, const QString& key, const QString& text) {
    if (mReg->ContentDirect(section, key, text)) SaveStore();
}

void clsProfile::MainWindow(QWidget* window) { mMainWindow = window; }

void clsProfile::RecentMenu(QAction* openRecent, const std::array<QAction*, 12>& items) {
    mnuFileOpenRecent = openRecent;
    for (size_t i = 0; i < items.size(); ++i) mnuFileRecent[i] = items[i];
}

void clsProfile::ViewerPos(const Local::RECTWH& rect) {
    mViewerPos = rect;
    WriteAtOnce(QStringLiteral("System"), QStringLiteral("ViewerPos"), ProfileKinds::RectText(rect));
}

void clsProfile::ViewerPath(const core::FolderItem& folder) {
    if (folder.IsNull()) return;
    mViewerPath = folder;
    WriteAtOnce(QStringLiteral("System"), QStringLiteral("ViewerPath"), folder.NativePath());
}

void clsProfile::ViewerTreeWidth(int32_t width) {
    mViewerTreeWidth = width;
    WriteAtOnce(QStringLiteral("System"), QStringLiteral("ViewerTreeWidth"), QString::number(width));
}

void clsProfile::FaceLibPos(const Local::RECTWH& rect) {
    mFaceLibPos = rect;
    WriteAtOnce(QStringLiteral("System"), QStringLiteral("FaceLibPos"), ProfileKinds::RectText(rect));
}

void clsProfile::Language(const QString& name) {
    mLanguage = name;
    WriteAtOnce(QStringLiteral("System"), QStringLiteral("Language"), name);
}

bool clsProfile::Diagnosed() const {
    return Common::CBool(mReg->ValueDirect(QStringLiteral("System"), QStringLiteral("Diagnosed")));
}

QString clsProfile::LanguagesPage() const {
    return mReg->ContentDirect(QStringLiteral("System"), QStringLiteral("LanguagesPage"));
}

QString clsProfile::SkinsPage() const {
    return mReg->ContentDirect(QStringLiteral("System"), QStringLiteral("SkinsPage"));
}

void clsProfile::Diagnosed(bool on) {
    WriteAtOnce(QStringLiteral("System"), QStringLiteral("Diagnosed"), ProfileKinds::FlagText(on));
}

void clsProfile::OpenWindowPos(const Local::RECTWH& rect) {
    mOpenWindowPos = rect;
    WriteAtOnce(QStringLiteral("Edit"), QStringLiteral("OpenWindowPos"), ProfileKinds::RectText(rect));
}

void clsProfile::StoryBoardWindowPos(int32_t place) {
    mStoryBoardWindowPos = place;
    WriteAtOnce(QStringLiteral("Edit"), QStringLiteral("StoryBoardWindowPos"), QString::number(place));
}

bool clsProfile::ExportCrash() const {
    return Common::CBool(mReg->ValueDirect(QStringLiteral("Movie"), QStringLiteral("ExportCrash")));
}

void clsProfile::ExportCrash(bool on) {
    WriteAtOnce(QStringLiteral("Movie"), QStringLiteral("ExportCrash"), ProfileKinds::FlagText(on));
}

void clsProfile::ExportWindowPos(const Local::POINTAPI& position) {
    mExportWindowPos = position;
    WriteAtOnce(QStringLiteral("Export"), QStringLiteral("ExportWindowPos"), ProfileKinds::PointText(position));
}
