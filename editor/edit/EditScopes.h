// Guards of the controller's bracketed states: Local.NoAutoChange while code sets controls, the
// skin's batched repaint, and the busy cursor; each is put back however the bracket is left.
#pragma once

#include "editor/edit/EditHost.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"

namespace Edit {

class NoAutoChangeScope {
public:
    NoAutoChangeScope() { Local::NoAutoChange = true; }
    ~NoAutoChangeScope() { Local::NoAutoChange = false; }
    NoAutoChangeScope(const NoAutoChangeScope&) = delete;
    NoAutoChangeScope& operator=(const NoAutoChangeScope&) = delete;
};

class BatchRefreshScope {
public:
    BatchRefreshScope() { Host().BatchRefresh(true); }
    ~BatchRefreshScope() { Host().BatchRefresh(false); }
    BatchRefreshScope(const BatchRefreshScope&) = delete;
    BatchRefreshScope& operator=(const BatchRefreshScope&) = delete;
};

class BusyCursor {
public:
    BusyCursor() { Common::MouseWait(); }
    ~BusyCursor() { Common::MouseNormal(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace Edit
