// zorDolResult: the detector's result record, the merge of neighbouring hits into faces, and the eye
// positions estimated inside a face square.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorTrace.h"

#include <cstdio>
#include <cstdlib>

namespace zor {

void DolTrace(const char* name) { Trace(name); }

}  // namespace zor

ZORdolresult* zorDolResultCreate() {
    zor::DolTrace("zorDolResultCreate");
    auto* r = static_cast<ZORdolresult*>(zorAlloc(sizeof(ZORdolresult)));
    if (r) *r = ZORdolresult{0, nullptr, ZORrect{0, 0, 0, 0}};
    return r;
}

void zorDolResultClear(ZORdolresult* result) {
    zor::DolTrace("zorDolResultClear");
    if (!result) return;
    zorFree(result->faces);
    *result = ZORdolresult{0, nullptr, ZORrect{0, 0, 0, 0}};
}

void zorDolResultRelease(ZORdolresult** result) {
    zor::DolTrace("zorDolResultRelease");
    if (!result || !*result) return;
    zorFree((*result)->faces);
    zorFree(*result);
    *result = nullptr;
}

namespace {

// Whether q joins the group headed by r: centres within a quarter of r's side, and a width from a
// quarter of r's up to a tenth more than r's (integer divisions truncating).
bool Joins(const ZORrect& r, const ZORrect& q) {
    const int64_t w = r.width, h = r.height;
    const int64_t dx = (int64_t(q.x) + q.width / 2) - (int64_t(r.x) + w / 2);
    const int64_t dy = (int64_t(q.y) + q.height / 2) - (int64_t(r.y) + h / 2);
    return std::llabs(dx) <= w / 4 && std::llabs(dy) <= h / 4 && w / 4 <= q.width && q.width <= w + w / 10;
}

}  // namespace

ZORlist* zorDolCombineDetectedRects(ZORlist* input) {
    zor::DolTrace("zorDolCombineDetectedRects");
    ZORlist* out = zorMakeList(sizeof(ZORrect));
    if (!out || !input || input->elementSize != int32_t(sizeof(ZORrect))) return out;
    while (input->head) {
        const ZORrect r = *static_cast<const ZORrect*>(input->head->data);
        zorListDelNode(input, input->head);
        float sx = float(r.x), sy = float(r.y), sw = float(r.width), sh = float(r.height);
        int32_t n = 1;
        for (ZORlistnode* node = input->head; node;) {
            ZORlistnode* next = node->next;
            const ZORrect q = *static_cast<const ZORrect*>(node->data);
            if (Joins(r, q)) {
                sx += float(q.x);
                sy += float(q.y);
                sw += float(q.width);
                sh += float(q.height);
                ++n;
                zorListDelNode(input, node);
            }
            node = next;
        }
        if (n == 1) {
            zorListAddData(out, &r);
        } else {
            const float k = float(n);
            const ZORrect mean{int32_t(sx / k), int32_t(sy / k), int32_t(sw / k), int32_t(sh / k)};
            zorListAddData(out, &mean);
        }
    }
    return out;
}

int32_t zorDolEyecenters(ZORrect rect, ZORpointf* out) {
    zor::DolTrace("zorDolEyecenters");
    if (!out) return ZOR_NULL_ARG;
    const float x = float(rect.x), y = float(rect.y), w = float(rect.width), h = float(rect.height);
    out[0] = ZORpointf{x + 0.292789f * w, y + 0.289494f * h};
    out[1] = ZORpointf{x + 0.73704f * w, y + 0.289494f * h};
    return ZOR_OK;
}
