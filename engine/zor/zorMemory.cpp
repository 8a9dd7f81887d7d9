// zorMemory: the library's allocator, through which all of its memory goes, and pointer alignment.
#include "engine/zor/zorBase.h"

#include <cstdlib>

void* zorAlloc(size_t size) {
    if (size == 0) return nullptr;
    return std::malloc(size);
}

void zorFree(void* block) {
    std::free(block);
}

void* zorAlignPtr(void* address, size_t alignment) {
    uintptr_t a = reinterpret_cast<uintptr_t>(address);
    return reinterpret_cast<void*>((a + alignment - 1) & ~(uintptr_t(alignment) - 1));
}
