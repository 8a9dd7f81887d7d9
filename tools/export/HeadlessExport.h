// The exporter without a window: the engine on an off-screen OpenGL context, a project file opened
// into the movie as the project commands open it, and the exporter reporting on standard error.
// export_project and the export benchmark stand on it.
#pragma once

#include "editor/export/ExportUi.h"
#include "platform/framework/FolderItem.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

namespace headless {

// Errors, progress and the outcome on standard error; a stop request from SIGINT (or after a
// given number of frames) becomes the exporter's cancel request; nothing is ever opened.
class ConsoleExportUi : public ExportUi {
public:
    void ShowError(const QString& text) override;
    // The message and the reason on one line.
    void ShowFileError(const QString& message, const QString& name, const QString& reason) override;
    bool AskRetry(const QString& text) override;
    core::FolderItem ChooseOutput(QWidget*, const core::FolderItem&, const QString&, const QString&,
                                  const QString&) override {
        return {};
    }
    void DoEvents() override;
    void CleanUI() override {}
    void MouseWait() override {}
    void MouseNormal() override {}
    void Progress(float fraction) override;
    void AutoOpenFile(const core::FolderItem&) override {}
    // The notice's text on standard error, counted.
    void ShowMovieWriterNotice() override;
    int32_t notices = 0;

    bool quiet = false;
    int32_t cancelAfter = -1;  // frames handled before the stop request; -1 never
    int32_t waitAfter = -1;    // frames handled before the run holds for a SIGINT; -1 never
    int32_t framesHandled = 0;

private:
    // Says "waiting" on standard error and holds the run until a SIGINT arrives.
    void HoldForInterrupt();
};

// SIGINT sets this flag; the console form turns it into the cancel request.
extern std::atomic<bool> StopRequested;
void CatchInterrupt();

// The engine library and the resources of the application folder (tools::UseApplicationFolder),
// the settings of this user (read only), the language texts, and the movie on an off-screen
// context. False with the reason when any of it cannot start.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool Start(QString& error);
    // Opens the project into the movie; false with the reason (for a key frame's picture that is
    // missing, "picture NAME not found"). Nobody is asked anything.
    bool Open(const core::FolderItem& project, QString& error);
    // Makes the off-screen context current (every engine call draws on it).
    bool MakeCurrent();

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};

}  // namespace headless
