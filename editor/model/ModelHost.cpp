// The model's one host.
#include "editor/model/ModelHost.h"

#include "editor/model/WindowlessModelHost.h"

namespace Model {
namespace {

std::shared_ptr<ModelHost>& Current() {
    // Built on the first call, so Host() works before any SetHost().
    static std::shared_ptr<ModelHost> host = std::make_shared<WindowlessModelHost>();
    return host;
}

}  // namespace

ModelHost& Host() { return *Current(); }

void SetHost(std::shared_ptr<ModelHost> host) {
    // Replacing the host can destroy the old one, so a reference from Host() must not be kept
    // across this call.
    Current() = host ? std::move(host) : std::make_shared<WindowlessModelHost>();
}

}  // namespace Model
