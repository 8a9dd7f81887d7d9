// The running program's places, from /proc/self/exe, the XDG data variable and the desktop's
// documents folder.
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QDir>
#include <QProcess>

namespace {

// What `xdg-user-dir DOCUMENTS` answers: its first line, when it is an absolute path other than the
// home folder (which the desktop's rules give for a folder the user has not set, or has turned off).
QString DesktopAnswer(const QString& home) {
    QProcess tool;
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOCUMENTS")});
    if (!tool.waitForStarted(5000)) return {};
    if (!tool.waitForFinished(5000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {};
    const QString answer = QString::fromLocal8Bit(tool.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!QDir::isAbsolutePath(answer)) return {};
    const QString folder = QDir::cleanPath(answer);
    return folder == QDir::cleanPath(home) ? QString() : folder;
}

}  // namespace

core::FolderItem ProfilePlaces::DesktopDocuments() {
    const QString home = QDir::homePath();
    const QString answer = DesktopAnswer(home);
    return core::FolderItem(answer.isEmpty() ? home + QStringLiteral("/Documents") : answer);
}

core::FolderItem ProfilePlaces::ApplicationDataOfThisProcess() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    return core::FolderItem(QDir::isAbsolutePath(data) ? data : QDir::homePath() + QStringLiteral("/.local/share"));
}

ProfilePlaces ProfilePlaces::OfThisProcess() {
    ProfilePlaces places;
    places.Application = Local::ApplicationFolder();
    places.ApplicationData = ApplicationDataOfThisProcess();
    places.Documents = DesktopDocuments();
    return places;
}
