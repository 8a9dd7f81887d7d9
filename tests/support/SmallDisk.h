// A full disk made by the test: a file system of its own, a few KiB large, on a folder while a
// SmallDisk lives (a tmpfs; mounting needs the power to mount, as root in a container has). What
// does not fit fails with "No space left on device", as on a real full disk.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstddef>
#include <string>
#include <vector>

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

    // Fills the disk with the file "filler" to its last page, or to `left` bytes before it; false
    // when the filler cannot be written.
    bool Fill(std::size_t left = 0) const {
        const std::string filler = mFolder + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const std::vector<char> block(4096, 'x');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
        const bool cut = left == 0 || ::ftruncate(fd, size > off_t(left) ? size - off_t(left) : 0) == 0;
        return ::close(fd) == 0 && size > 0 && cut;
    }

private:
    std::string mFolder;
    bool mReady = false;
};

}  // namespace testsupport
