/*
 * Takes write access away from a folder tree, and from the calling thread root's means of passing
 * file modes, then gives both back in destructors. Both guard classes use the same helpers, which
 * read the thread's capability sets, change bits of the effective set alone and write them back.
 * As these sets belong to a thread, a guard must be made and destroyed on the same one.
 * FolderState stands apart and only reads.
 */
#include "tests/support/ReadOnlyFolder.h"

#include <linux/capability.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// Capability n below 32 is bit n of the first word: CAP_DAC_OVERRIDE is 1, so this mask is 2.
constexpr uint32_t kOverride = 1u << CAP_DAC_OVERRIDE;

// The calling thread's capability sets (the raw call: capabilities are per thread).
bool Capabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

constexpr uint32_t kReadSearch = 1u << CAP_DAC_READ_SEARCH;

// Raises or lowers the powers of `mask` in the calling thread's effective set.
bool SetEffective(uint32_t mask, bool on) {
    __user_cap_data_struct data[2]{};
    if (!Capabilities(data)) return false;
    // The permitted set stays as it was, which is what lets a lowered power be raised again later.
    data[0].effective = on ? (data[0].effective | mask) : (data[0].effective & ~mask);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

bool SetEffectiveOverride(bool on) { return SetEffective(kOverride, on); }

}  // namespace

bool ReadOnlyFolder::WritesPastModes() {
    __user_cap_data_struct data[2]{};
    return Capabilities(data) && (data[0].effective & kOverride) != 0;
}

ReadOnlyFolder::ReadOnlyFolder(const std::string& folder) {
    std::vector<fs::path> paths{fs::path(folder)};
    // Setting permissions follows a link, so links are left out lest a target, perhaps outside the
    // folder, be changed.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_symlink()) paths.push_back(entry.path());
    // The deepest first: a folder loses its write right after what lies in it.
    std::reverse(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        const fs::file_status status = fs::status(path);
        mModes.emplace_back(path, status.permissions());
        const fs::perms read = fs::is_directory(status) ? fs::perms::owner_read | fs::perms::owner_exec |
                                                               fs::perms::group_read | fs::perms::group_exec |
                                                               fs::perms::others_read | fs::perms::others_exec
                                                         : fs::perms::owner_read | fs::perms::group_read |
                                                               fs::perms::others_read;
        fs::permissions(path, read, fs::perm_options::replace);
    }
    // True only when the power was held and given up, so the destructor raises nothing the thread
    // lacked before.
    if (WritesPastModes()) mRaiseAgain = SetEffectiveOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (mRaiseAgain) SetEffectiveOverride(true);
    // The folders first, so that the owner may set what lies in them.
    for (auto mode = mModes.rbegin(); mode != mModes.rend(); ++mode) {
        // An entry removed meanwhile gives an error code here, not an exception, which would end
        // the program when thrown from a destructor.
        std::error_code ignored;
        fs::permissions(mode->first, mode->second, fs::perm_options::replace, ignored);
    }
}

BoundByFileModes::BoundByFileModes() {
    __user_cap_data_struct data[2]{};
    if (!Capabilities(data)) return;
    // With an effective word of 3, 3 & (2 | 4) keeps 2: just CAP_DAC_OVERRIDE is dropped and later
    // raised.
    const uint32_t held = data[0].effective & (kOverride | kReadSearch);
    if (held == 0) {
        mBound = true;  // a user's process already
        return;
    }
    // Programs started from here are not given root's powers when they run.
    const int bits = prctl(PR_GET_SECUREBITS);
    if (bits < 0 || prctl(PR_SET_SECUREBITS, bits | SECBIT_NOROOT) != 0) return;
    mSecureBits = bits;
    // When this step fails mBound stays false, yet the destructor still restores the bits, since
    // mSecureBits is set already.
    if (!SetEffective(held, false)) return;
    mDropped = held;
    mBound = true;
}

BoundByFileModes::~BoundByFileModes() {
    if (mDropped) SetEffective(mDropped, true);
    if (mSecureBits >= 0) prctl(PR_SET_SECUREBITS, mSecureBits);
}

std::vector<std::string> FolderState(const std::string& folder) {
    std::vector<std::string> lines;
    auto line = [&](const fs::path& path, const std::string& inside) {
        std::ostringstream out;
        const fs::file_status status = fs::symlink_status(path);
        out << (inside.empty() ? "." : inside);
        if (fs::is_symlink(status)) {
            out << " link to " << fs::read_symlink(path).string();
        } else if (fs::is_directory(status)) {
            out << " folder";
        } else {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            out << " file of " << bytes.size() << " bytes, hash " << std::hash<std::string>{}(bytes);
        }
        // last_write_time follows a link: it would give the target's time, or throw when the
        // target is gone.
        if (!fs::is_symlink(status))
            out << ", written " << fs::last_write_time(path).time_since_epoch().count();
        lines.push_back(out.str());
    };
    line(folder, "");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        line(entry.path(), fs::relative(entry.path(), folder).string());
    // The iterator's order is unspecified; sorting lets two lists be compared directly.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace testsupport
