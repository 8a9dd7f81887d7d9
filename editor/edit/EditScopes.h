// Guards of the controller's bracketed states: the skin's batched repaint and the busy cursor (and,
// through QuietChange.h, Local.NoAutoChange while code sets controls); each is put back however the
// bracket is left.
#pragma once

#include "editor/edit/EditHost.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"

namespace Edit {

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
