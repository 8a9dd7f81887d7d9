// A flag set for the life of a scope: true from construction, back to what it was however the scope
// ends, so that a scope opened inside another leaves the flag set for the rest of the outer one.
#pragma once

namespace Common {

class FlagScope {
public:
    explicit FlagScope(bool& flag) : mFlag(flag), mBefore(flag) { mFlag = true; }
    ~FlagScope() { mFlag = mBefore; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& mFlag;
    const bool mBefore;
};

}  // namespace Common
