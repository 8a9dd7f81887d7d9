// The binding tests' engine folder and the recording stand-in's read-back.
#include "tests/editor/bindings/BindingSandbox.h"

#include <cstring>
#include <filesystem>

namespace bindingtest {

// Points the binding layer at a private library path before each test and reads back what the
// recording library noted. SetUp makes the folder but leaves it empty, so a wrapper called before
// one of the Install methods finds no library. The readers bind the Rec exports by name on each
// call and so need the recording library in place.
void BindingSandbox::SetUp() {
    std::filesystem::create_directories(mDir.File("bin"));
    Declares::EngineLibraryFile(QString::fromStdString(LibraryFile()));
}

void BindingSandbox::TearDown() { Declares::EngineLibraryFile(QString()); }

void BindingSandbox::Install(const std::string& from) {
    std::filesystem::copy_file(from, LibraryFile(), std::filesystem::copy_options::overwrite_existing);
}

void BindingSandbox::InstallRecording() { Install(BV_RECORDING_ENGINE); }
void BindingSandbox::InstallEngine() { Install(BV_ENGINE_LIBRARY); }

std::string BindingSandbox::LastName() {
    return Declares::Bind<const char*()>("RecLastName")();
}
int32_t BindingSandbox::Calls() { return Declares::Bind<int32_t()>("RecCalls")(); }
// Reads in two steps: a null buffer of size 0 asks for the length, then the second call fills a
// vector of just that size.
std::vector<uint8_t> BindingSandbox::LastBytes() {
    auto read = Declares::Bind<int32_t(uint8_t*, int32_t)>("RecLastBytes");
    std::vector<uint8_t> bytes(static_cast<size_t>(read(nullptr, 0)));
    read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}
int64_t BindingSandbox::LastInt(int32_t i) { return Declares::Bind<int64_t(int32_t)>("RecLastInt")(i); }
float BindingSandbox::LastFloat(int32_t i) { return Declares::Bind<float(int32_t)>("RecLastFloat")(i); }
std::string BindingSandbox::LastText(int32_t i) {
    return Declares::Bind<const char*(int32_t)>("RecLastText")(i);
}
void BindingSandbox::SetOwnDots(int32_t n) { Declares::Bind<void(int32_t)>("RecSetOwnDots")(n); }

void PutFloat(std::vector<uint8_t>& out, float value) {
    uint32_t word;
    std::memcpy(&word, &value, 4);
    PutInt(out, word, 4);
}

// Shifting puts the low byte first on any host: 0x0180 in 2 bytes gives 80 01, and -1 in 4 bytes
// gives FF FF FF FF.
void PutInt(std::vector<uint8_t>& out, int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
}

}  // namespace bindingtest
