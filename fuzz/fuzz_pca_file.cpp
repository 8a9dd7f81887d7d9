// Fuzzes the PCA file reader: any bytes load to a whole record or to none, and a loaded record can be
// projected, reconstructed and written back.
#include "engine/zor/zorPCA.h"
#include "fuzz/MemoryFile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFile file(data, size);
    ZORpca* pca = zorLoadPCA(file.Path());
    if (!pca) return 0;
    std::vector<float> v(size_t(pca->n), 1.0f);
    zorSetParaRangePCA(pca, 3);
    zorRunPCA(v.data(), pca, -1, 1);
    zorSavePCA(pca, "/dev/null");
    zorFreePCA(&pca);
    return 0;
}
