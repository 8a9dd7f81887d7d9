// The skin's layout state starts with every object code in place and everything else zero.
#include "editor/ui/skin/SkinLayoutFields.h"

namespace Skin {

LayoutFields::LayoutFields() {
    for (int n = 0; n < kObjects; ++n) OBJSTR[size_t(n)] = ObjectCode(n);
}

}  // namespace Skin
