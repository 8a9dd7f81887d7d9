// The data folders of the settings object and the portable file references: the texts by which
// project and settings files name files in the user's Project folder or in the installed
// Samples and Stuff, and the files those texts name on this machine.
#include "editor/foundation/settings/clsProfile.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/ProfileValueKinds.h"

#include <QDir>

namespace {

enum class PortableBase { UserFiles, Resources, Application };
struct PortableFolder {
    const char* name;   // the folder's name on disk, and the reference's prefix before "/"
    PortableBase base;  // the folder that holds it
};
constexpr PortableFolder kPortableFolders[] = {
    {"Project", PortableBase::UserFiles}, {"Samples", PortableBase::Resources}, {"Stuff", PortableBase::Application}};

// The path of `item` after `folder` and "/", when the item lies inside the folder (at any depth);
// empty otherwise. Paths compare exactly: Linux file names are case-sensitive.
QString InsidePart(const core::FolderItem& item, const core::FolderItem& folder) {
    if (item.IsNull() || folder.IsNull()) return {};
    const QString base = folder.NativePath() == QLatin1String("/") ? folder.NativePath() : folder.NativePath() + QLatin1Char('/');
    return item.NativePath().startsWith(base, Qt::CaseSensitive) ? item.NativePath().sliced(base.size()) : QString();
}

}  // namespace

QString clsProfile::StuffKindFolder(int32_t kind) {
    static const char* const kNames[kStuffKinds] = {"Background", "Mask", "Foreground", "Transition",
                                                    "Light",      nullptr, "Sound"};
    if (kind < 0 || kind >= kStuffKinds || !kNames[kind]) return {};
    return QLatin1String(kNames[kind]);
}

// The installed samples lie with the other resources of the application folder.
core::FolderItem clsProfile::SamplesPath() const {
    return mSystemPath.Child(ProfileNames::Resources).Child(QStringLiteral("Samples"));
}

core::FolderItem clsProfile::StuffLibPath() const { return mSystemPath.Child(QStringLiteral("Stuff")); }

core::FolderItem clsProfile::SystemCurvePath() const { return mSystemPath.Child(QStringLiteral("Curve")); }

core::FolderItem clsProfile::StoredFolder(const QString& text, const core::FolderItem& deflt) const {
    const core::FolderItem folder(ProfileKinds::AbsolutePath(text));
    return folder.IsFolder() ? folder : deflt;
}

core::FolderItem clsProfile::MadeFolder(const QString& text, const QString& name) const {
    const core::FolderItem deflt = mUserFilesPath.Child(name);
    const core::FolderItem stored(ProfileKinds::AbsolutePath(text));
    // One level only: a path on a volume that is gone is not made again under the mount point.
    if (mMakeFolders && !stored.IsNull() && !stored.Exists()) QDir().mkdir(stored.NativePath());
    if (stored.IsFolder()) return stored;
    if (mMakeFolders && !deflt.IsNull() && !deflt.Exists()) QDir().mkpath(deflt.NativePath());
    return deflt;
}

QString clsProfile::GetSystemPosFileName(const core::FolderItem& file) const {
    if (file.IsNull()) return {};
    const core::FolderItem parent = file.Parent();
    const core::FolderItem project = mUserFilesPath.Child(QStringLiteral("Project"));
    // Project and Samples name their direct children only; Stuff names any depth.
    if (!project.IsNull() && parent == project) return QStringLiteral("Project/") + file.Name();
    const core::FolderItem samples = SamplesPath();
    if (!samples.IsNull() && parent == samples) return QStringLiteral("Samples/") + file.Name();
    const QString stuff = InsidePart(file, StuffLibPath());
    if (!stuff.isEmpty()) return QStringLiteral("Stuff/") + stuff;
    return file.NativePath();
}

core::FolderItem clsProfile::GetFullPosFile(const QString& reference) const {
    QString text = reference;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const PortableFolder& portable : kPortableFolders) {
        const QString prefix = QLatin1String(portable.name) + QLatin1Char('/');
        if (!text.startsWith(prefix, Qt::CaseInsensitive)) continue;
        // The folder's real spelling, whatever the reference's; the rest may not climb out of it.
        const core::FolderItem base = portable.base == PortableBase::UserFiles   ? mUserFilesPath
                                      : portable.base == PortableBase::Resources ? mSystemPath.Child(ProfileNames::Resources)
                                                                                 : mSystemPath;
        const core::FolderItem folder = base.Child(QLatin1String(portable.name));
        if (folder.IsNull()) return {};
        const core::FolderItem file(folder.NativePath() + QLatin1Char('/') + text.sliced(prefix.size()));
        if (InsidePart(file, folder).isEmpty()) return {};
        // Earlier versions kept the user's folders in the settings folder: a file named there and
        // not found in the user's folder is taken from where it was saved.
        if (portable.base == PortableBase::UserFiles && !file.Exists()) {
            const core::FolderItem earlier = mUserPath.Child(QLatin1String(portable.name));
            const core::FolderItem old(earlier.NativePath() + QLatin1Char('/') + text.sliced(prefix.size()));
            if (!earlier.IsNull() && !InsidePart(old, earlier).isEmpty() && old.Exists()) return old;
        }
        return file;
    }
    // Anything else is the full path the user chose; a relative text names nothing.
    return core::FolderItem(ProfileKinds::AbsolutePath(text));
}

QString clsProfile::GetTempPosFileName(const core::FolderItem& file) const {
    if (file.IsNull()) return {};
    if (!mTempPath.IsNull() && file.Parent() == mTempPath) return file.Name();
    return GetSystemPosFileName(file);
}

core::FolderItem clsProfile::GetFullTempPosFile(const QString& name) const {
    QString flat = name;
    flat.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (flat.isEmpty() || flat == QLatin1String(".") || flat == QLatin1String("..")) return {};
    return mTempPath.Child(flat);
}

core::FolderItem clsProfile::GetFullPosFileReplaced(const core::FolderItem& file) const {
    if (file.IsNull() || file.Exists()) return file;
    for (const core::FolderItem& folder : {mProjectPath, Local::SourceReplacePath}) {
        const core::FolderItem substitute = folder.Child(file.Name());
        if (substitute.Exists()) return substitute;
    }
    return file;
}
