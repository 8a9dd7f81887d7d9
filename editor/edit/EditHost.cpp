// The stand-in host over the window skin.
#include "editor/edit/EditHost.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/skin/clsSkin.h"

bool EditHost::ESVisible() const { return Local::SKIN && Local::SKIN->ESVisible(); }

bool EditHost::PVVisible() const { return Local::SKIN && Local::SKIN->PVVisible(); }

int32_t EditHost::ViewMode() const { return Local::SKIN ? Local::SKIN->ViewMode() : 0; }

void EditHost::ViewMode(int32_t mode) {
    if (Local::SKIN) Local::SKIN->ViewMode(mode);
}

void EditHost::InitView() {
    if (Local::SKIN) Local::SKIN->InitView();
}

void EditHost::BatchRefresh(bool on) {
    if (Local::SKIN) Local::SKIN->BatchRefresh(on);
}

namespace Edit {

namespace {

std::shared_ptr<EditHost>& Current() {
    static std::shared_ptr<EditHost> host = std::make_shared<EditHost>();
    return host;
}

}  // namespace

EditHost& Host() { return *Current(); }

void SetHost(std::shared_ptr<EditHost> host) { Current() = host ? std::move(host) : std::make_shared<EditHost>(); }

}  // namespace Edit
