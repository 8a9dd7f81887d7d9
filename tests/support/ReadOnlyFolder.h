// A folder made read-only for a while, as an installed program's folder is to the user who runs it,
// and the state of a folder to tell afterwards whether anything in it changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// While it lives, the folder and everything in it are read-only (folders r-x, files r--); the
// modes before come back at the end. Root is not bound by file modes: a process run as root gives
// up, on the calling thread and for as long, the power to write past them (CAP_DAC_OVERRIDE), so
// that what the thread writes there fails as a user's writes would.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether this thread may still write past file modes (root kept the power: the modes prove
    // nothing then).
    static bool WritesPastModes();

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> mModes;
    bool mRaiseAgain = false;
};

// While it lives, the calling thread reads and writes only as file modes let it, as a user's
// process does: root gives up, on this thread and for as long, the power to read and write past
// them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), and a program the thread starts gets no powers when
// it is run (SECBIT_NOROOT), so that the tools a test runs meet an unreadable file as a user's do.
// For any other user it changes nothing.
class BoundByFileModes {
public:
    BoundByFileModes();
    ~BoundByFileModes();
    BoundByFileModes(const BoundByFileModes&) = delete;
    BoundByFileModes& operator=(const BoundByFileModes&) = delete;

    // Whether this thread and what it starts are bound by file modes now.
    bool Bound() const { return mBound; }

private:
    uint32_t mDropped = 0;
    int mSecureBits = -1;  // the bits before, when they were changed
    bool mBound = false;
};

// Every entry of the folder and the folder itself, one line each in name order: its path inside
// the folder, its kind, and for a file its size, its contents' hash and its modification time, for
// a folder its modification time (which a file made, renamed or removed in it moves on).
std::vector<std::string> FolderState(const std::string& folder);

}  // namespace testsupport
