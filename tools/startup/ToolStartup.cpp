// The tools' Qt application and application folder.
#include "tools/startup/ToolStartup.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QGuiApplication>

namespace tools {

namespace {

// An application folder holds bin/ (the editor and the engine library) and Resources/.
bool IsApplicationFolder(const core::FolderItem& folder) {
    return !folder.IsNull() && folder.Child(QStringLiteral("bin")).IsFolder() &&
           folder.Child(QStringLiteral("Resources")).IsFolder();
}

}  // namespace

core::FolderItem UseApplicationFolder() {
    // The editor's own rule first: the parent of the folder that holds the running program.
    Local::ApplicationFolder(core::FolderItem());
    Local::ResourcesFolder(core::FolderItem());
    const core::FolderItem own = Local::ApplicationFolder();
    const core::FolderItem folder = IsApplicationFolder(own) ? own : own.Child(QStringLiteral(BV_BUILD_APP_FOLDER));
    Local::ApplicationFolder(folder);
    return folder;
}

void UseTheUsersLanguage() {
    Local::PROF = std::make_shared<clsProfile>(ProfilePlaces::OfThisProcess(), clsProfile::NothingMade{});
    Local::Neighbours.GetLanguage = [] { return Local::PROF ? Local::PROF->Language() : QString(); };
    try {
        Local::LAN = std::make_shared<clsLanguage>();
        Local::LAN->LoadLanguage();
    } catch (const std::exception&) {
        Local::LAN.reset();  // messages then name their keys
    }
}

ToolStartup::ToolStartup(int argc, char** argv, Qt qt) {
    for (int i = 0; i < argc; ++i) mArguments << QString::fromLocal8Bit(argv[i]);
    mQtArgv[0] = argc > 0 ? argv[0] : nullptr;
    mQtArgc = argc > 0 ? 1 : 0;
    if (qt == Qt::Gui) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        mApplication = std::make_unique<QGuiApplication>(mQtArgc, mQtArgv);
    } else {
        mApplication = std::make_unique<QCoreApplication>(mQtArgc, mQtArgv);
    }
    UseApplicationFolder();
}

ToolStartup::~ToolStartup() = default;

}  // namespace tools
