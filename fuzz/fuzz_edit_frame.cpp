// Fuzzes the reading of edit-frame files and face-library items: any bytes read to a key frame and
// its view or fail with an error.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/project/file/EditFrameFile.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

// Built once, it gives all inputs the same two paths, which differ in extension, and sets the
// shared profile before the first read.
struct FuzzHome {
    core::FolderItem frame, face;

    FuzzHome() {
        // mkdtemp writes the real folder name over the X's in place, so this must be a writable
        // array; setenv below then passes the finished name.
        char pattern[] = "/tmp/bv-fuzz-edit-frame-XXXXXX";
        const QString root = QString::fromLocal8Bit(mkdtemp(pattern));
        setenv("XDG_DATA_HOME", pattern, 1);
        ProfilePlaces places{core::FolderItem(root), core::FolderItem(root), core::FolderItem(root)};
        Local::PROF = std::make_shared<clsProfile>(places, clsProfile::NothingMade{});
        frame = core::FolderItem(root + QStringLiteral("/input.ble"));
        face = core::FolderItem(root + QStringLiteral("/input.blb"));
    }
};

// Truncating drops the longer tail of an earlier input, and the QFile closes on return, so the
// bytes are written out before the read.
void Put(const core::FolderItem& file, const uint8_t* data, size_t size) {
    QFile f(file.NativePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzHome home;
    for (const core::FolderItem& file : {home.frame, home.face}) {
        Put(file, data, size);
        // Fresh for each file, so nothing from the .ble read reaches the .blb one.
        FramePack frame;
        Local::FrameView view;
        try {
            EditFrameFiles::Read(file, frame, view);
            // With 3 entries in PT, a count of 3 passes and 4 aborts; abort is no exception, so
            // the catch cannot hide it.
            if (frame.TotalPT < 0 || size_t(frame.TotalPT) > frame.PT.size()) std::abort();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
