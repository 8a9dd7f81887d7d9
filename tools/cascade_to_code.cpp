// cascade_to_code: a detector model folder written as the source-code tables of the engine's
// built-in cascade. cascade_to_code FOLDER OUT.inc
#include "engine/zor/zorDol.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cascade_to_code FOLDER OUT.inc\n");
        return 2;
    }
    int32_t result = zorDolConvertDataFileToCode(argv[1], argv[2]);
    if (result != 0) std::fprintf(stderr, "cascade_to_code: %s -> %s failed (%d)\n", argv[1], argv[2], result);
    return result == 0 ? 0 : 1;
}
