// A full disk made by the test: a file system of its own, a few KiB large, on a folder while a
// SmallDisk lives (a tmpfs; mounting needs the power to mount, as root in a container has). What
// does not fit fails with "No space left on device", as on a real full disk.
#pragma once

#include <sys/mount.h>

#include <cstddef>
#include <string>

namespace testsupport {

class SmallDisk {
public:
    SmallDisk(std::string folder, std::size_t bytes) : mFolder(std::move(folder)) {
        const std::string size = "size=" + std::to_string(bytes);
        mReady = mount("tmpfs", mFolder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mReady) umount2(mFolder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False when no file system can be mounted here.
    bool Ready() const { return mReady; }

private:
    std::string mFolder;
    bool mReady = false;
};

}  // namespace testsupport
