// The binding tests' engine folder: a private bin/ whose Blendivore.so is absent until a test
// copies the recording stand-in (or the real engine) into place, and the stand-in's read-back.
#pragma once

#include "editor/bindings/DeclaresBinding.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bindingtest {

class BindingSandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string LibraryFile() const { return mDir.File("bin/Blendivore.so"); }
    // Copies the recording stand-in, or the real engine, to LibraryFile().
    void InstallRecording();
    void InstallEngine();

    // What the stand-in last received.
    static std::string LastName();
    static int32_t Calls();
    static std::vector<uint8_t> LastBytes();
    static int64_t LastInt(int32_t i);
    static float LastFloat(int32_t i);
    static std::string LastText(int32_t i);
    static void SetOwnDots(int32_t n);

    testsupport::TempDir mDir;

private:
    void Install(const std::string& from);
};

// Bytes of little-endian values, for expected block images.
void PutFloat(std::vector<uint8_t>& out, float value);
void PutInt(std::vector<uint8_t>& out, int64_t value, int bytes);

}  // namespace bindingtest
