// Giving the heap's free pages back to the system.
#include "platform/framework/FreedMemory.h"

#include <malloc.h>

namespace core {

void GiveBackFreedMemory() { malloc_trim(0); }

}  // namespace core
