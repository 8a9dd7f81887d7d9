// A folder nothing can be written into while an UnwritableFolder lives: immutable when running as
// root (who may write anywhere else), else without write permission. Undone when it goes. A file
// given in place of the folder is locked alike: it can be read, not written, replaced or removed.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace testsupport {

class UnwritableFolder {
public:
    explicit UnwritableFolder(std::string folder) : mFolder(std::move(folder)) {
        if (geteuid() == 0) {
            mImmutable = SetImmutable(true);
            mReady = mImmutable;
        } else {
            mReady = chmod(mFolder.c_str(), IsFolder() ? 0555 : 0444) == 0;
        }
    }
    ~UnwritableFolder() {
        if (mImmutable) SetImmutable(false);
        else if (mReady) chmod(mFolder.c_str(), IsFolder() ? 0755 : 0644);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when this file system or this user cannot lock the folder.
    bool Ready() const { return mReady; }

private:
    bool IsFolder() const {
        struct stat info{};
        return stat(mFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    bool SetImmutable(bool on) const {
        const int fd = open(mFolder.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    std::string mFolder;
    bool mImmutable = false;
    bool mReady = false;
};

}  // namespace testsupport
