// The stand-in of the project half's host: the monotonic clock, the common message boxes and the
// common save dialog on the main window the neighbours name.
#include "editor/edit/EditProjectHost.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/NeighbourServices.h"

#include <cmath>
#include <ctime>

double EditProjectHost::TickSeconds() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole ticks of 1/60 s, as the tick count gives them.
    const double ticks = std::floor((double(now.tv_sec) + double(now.tv_nsec) / 1e9) * 60.0);
    return ticks / 60.0;
}

int32_t EditProjectHost::AskYesNoCancel(const QString& text) {
    return Common::YesNoCancelMsgBox(text, Local::Neighbours.frmMAIN.data());
}

bool EditProjectHost::AskYesNo(const QString& text) { return Common::YesNoMsgBox(text, Local::Neighbours.frmMAIN.data()); }

void EditProjectHost::ShowError(const QString& text) { Common::ErrInfoMsgBox(text); }

void EditProjectHost::ShowInfo(const QString& text) { Common::InfoMsgBox(text); }

core::FolderItem EditProjectHost::AskSaveFile(const core::FolderItem& folder, const QString& name,
                                              const QString& filter, const QString& title) {
    return Common::SaveFile(Local::Neighbours.frmMAIN.data(), folder, name, filter, title);
}

core::FolderItem EditProjectHost::AskOpenPicture(const core::FolderItem& folder, const QString& name,
                                                 const QString& title) {
    return Common::OpenGraphFile(nullptr, folder, name, title, true, true);
}

bool EditProjectHost::ExportPreviewFrame() { return false; }

namespace Edit {

namespace {
std::shared_ptr<EditProjectHost>& Slot() {
    static std::shared_ptr<EditProjectHost> host;
    return host;
}
}  // namespace

EditProjectHost& ProjectHost() {
    static EditProjectHost standIn;
    return Slot() ? *Slot() : standIn;
}

void SetProjectHost(std::shared_ptr<EditProjectHost> host) { Slot() = std::move(host); }

}  // namespace Edit
