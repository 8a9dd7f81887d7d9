// zorTextFile: the library's text files read whole into memory and split into whitespace-separated
// numbers, in the C locale whatever the process's locale.
#pragma once

#include "engine/zor/zorBase.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zor {

// The whole content of a file, up to the library's size limit; nothing (null) for a file that
// cannot be opened or read, is empty or is too large. Freed with zorFree.
char* ReadTextFile(const char* path, int64_t* size);

// Whitespace-separated tokens of a text held in memory.
class Tokens {
public:
    Tokens(const char* p, const char* end) : mP(p), mEnd(end) {}
    bool Int(int32_t* v) {
        const char* t = Next();
        return t && std::from_chars(t, mTokenEnd, *v).ptr == mTokenEnd && mTokenEnd != t;
    }
    bool Float(float* v) {
        const char* t = Next();
        if (!t) return false;
        auto r = std::from_chars(t, mTokenEnd, *v);
        return r.ec == std::errc() && r.ptr == mTokenEnd && std::isfinite(*v);
    }
    int64_t Left() const { return mEnd - mP; }

private:
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    const char* Next() {
        while (mP < mEnd && Space(*mP)) ++mP;
        if (mP == mEnd) return nullptr;
        const char* t = mP;
        while (mP < mEnd && !Space(*mP)) ++mP;
        mTokenEnd = mP;
        return t;
    }
    const char* mP;
    const char* mEnd;
    const char* mTokenEnd = nullptr;
};

// Writes a value with twelve decimals, as the library's text files hold their numbers.
bool WriteFixed12(FILE* f, double value, const char* after);

}  // namespace zor
