// zorList: the library's doubly linked list, each element a byte copy of a fixed size.
#include "engine/zor/zorBase.h"

#include <cstring>

ZORlist* zorMakeList(int32_t elementSize) {
    if (elementSize <= 0) return nullptr;
    auto* list = static_cast<ZORlist*>(zorAlloc(sizeof(ZORlist)));
    if (!list) return nullptr;
    *list = ZORlist{nullptr, nullptr, 0, elementSize};
    return list;
}

void zorListAddData(ZORlist* list, const void* element) {
    if (!list || !element) return;
    auto* node = static_cast<ZORlistnode*>(zorAlloc(sizeof(ZORlistnode)));
    if (!node) return;
    node->data = zorAlloc(size_t(list->elementSize));
    if (!node->data) {
        zorFree(node);
        return;
    }
    std::memcpy(node->data, element, size_t(list->elementSize));
    node->previous = list->tail;
    node->next = nullptr;
    if (list->tail) list->tail->next = node;
    else list->head = node;
    list->tail = node;
    ++list->count;
}

void zorListDelNode(ZORlist* list, ZORlistnode* node) {
    if (!list || !node || list->count == 0) return;
    if (node->previous) node->previous->next = node->next;
    else list->head = node->next;
    if (node->next) node->next->previous = node->previous;
    else list->tail = node->previous;
    zorFree(node->data);
    zorFree(node);
    --list->count;
}

void zorEmptyList(ZORlist* list) {
    if (!list) return;
    ZORlistnode* node = list->head;
    while (node) {
        ZORlistnode* next = node->next;
        zorFree(node->data);
        zorFree(node);
        node = next;
    }
    list->head = list->tail = nullptr;
    list->count = 0;
}

void zorFreeList(ZORlist** list) {
    if (!list || !*list) return;
    zorEmptyList(*list);
    zorFree(*list);
    *list = nullptr;
}
