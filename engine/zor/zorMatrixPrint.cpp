// zorMatrixPrint: float matrices as text, on standard output or into a file, for inspection.
#include "engine/zor/zorMatrix.h"

#include "engine/zor/zorVector.h"

#include <cstdio>

void zorPrintMatrix(const ZORarr* m, int32_t framed) {
    if (framed) std::fputs("\n\n", stdout);
    for (int32_t i = 0; i < m->height; ++i) {
        zorPrintVector(m->width, zorRow(m, i), 0);
        std::fputs("\n", stdout);
    }
    if (framed) std::fputs("\n\n", stdout);
}

int32_t zorPrintMatrixDiag(const ZORarr* m, int32_t framed) {
    if (m->width != m->height) return ZOR_BAD_SHAPE;
    if (framed) std::fputs("\n\n", stdout);
    for (int32_t i = 0; i < m->height; ++i) std::printf("%f, ", double(zorRow(m, i)[i]));
    if (framed) std::fputs("\n\n", stdout);
    return ZOR_OK;
}

int32_t zorPrintMatrixToFile(const ZORarr* m, const char* path) {
    FILE* f = path ? std::fopen(path, "wb") : nullptr;
    if (!f) return ZOR_NULL_ARG;  // a file that cannot be created is not reported as a success
    for (int32_t i = 0; i < m->height; ++i) {
        for (int32_t j = 0; j < m->width; ++j) std::fprintf(f, "%f ", double(zorRow(m, i)[j]));
        std::fputc('\n', f);
    }
    return std::fclose(f);
}
