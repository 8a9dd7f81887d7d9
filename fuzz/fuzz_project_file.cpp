// Fuzzes the opening of project files, binary and XML: any bytes open to a whole project or fail
// with an error key; nothing an XML project unpacks lands outside its own folder, and the folder
// goes again. Built twice: FUZZ_PROJECT_EXTENSION is "blp" or "xml".
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/file/ProjectContent.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A private home for the run: the settings the records name files through, and the temporary
// folder XML projects unpack into.
struct FuzzHome {
    QString root;
    core::FolderItem input;

    FuzzHome() {
        char pattern[] = "/tmp/bv-fuzz-project-XXXXXX";
        root = QString::fromLocal8Bit(mkdtemp(pattern));
        setenv("XDG_DATA_HOME", pattern, 1);
        ProfilePlaces places{core::FolderItem(root), core::FolderItem(root), core::FolderItem(root)};
        Local::PROF = std::make_shared<clsProfile>(places, clsProfile::NothingMade{});
        input = core::FolderItem(root + QStringLiteral("/input." FUZZ_PROJECT_EXTENSION));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzHome home;
    QFile file(home.input.NativePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    ProjectContent project;
    const ProjectError error = OpenProjectContent(home.input, project, true);
    if (error == ProjectError::None && !project.Extraction.IsNull()) {
        // Every unpacked file lies directly in the project's own folder.
        const QString inside = project.Extraction.NativePath() + QLatin1Char('/');
        for (const QFileInfo& info : QDir(project.Extraction.NativePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!info.isFile() || info.isSymLink() || !info.absoluteFilePath().startsWith(inside)) std::abort();
    }
    RemoveExtraction(project);
    return 0;
}
