// The movie tests' sandbox: the real engine in the private bin/, a settings object of their own,
// picture and sound files made on the spot, and a look into the private temporary folder.
#pragma once

#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "tests/platform/media/MovieProbe.h"

#include <QDir>
#include <QImage>

#include <filesystem>
#include <string>

namespace movietest {

class MovieSandbox : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        for (const char* folder : {"app", "data", "docs"}) std::filesystem::create_directories(mDir.File(folder));
        Local::PROF = std::make_shared<clsProfile>(
            ProfilePlaces{Item(mDir.File("app")), Item(mDir.File("data")), Item(mDir.File("docs"))});
    }
    void TearDown() override {
        // Whatever a failed test left open is dropped, so the next test starts idle.
        Declares::libImagePackMOVEnd(core::FolderItem(), true);
        Local::PROF.reset();
        BindingSandbox::TearDown();
    }

    static core::FolderItem Item(const std::string& path) { return core::FolderItem(QString::fromStdString(path)); }
    core::FolderItem Place(const std::string& name) const { return Item(mDir.File(name)); }
    static std::string Path(const core::FolderItem& file) { return file.NativePath().toStdString(); }

    // A PNG of one colour, with a clear (fully transparent) square of `clear` pixels at the top left.
    core::FolderItem Picture(const std::string& name, int w, int h, QColor colour, int clear = 0) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        for (int y = 0; y < clear; ++y)
            for (int x = 0; x < clear; ++x) image.setPixel(x, y, 0);
        const core::FolderItem file = Place(name);
        EXPECT_TRUE(image.save(file.NativePath(), "PNG"));
        return file;
    }

    core::FolderItem Sine(const std::string& name, double seconds, int rate, int channels) {
        const core::FolderItem file = Place(name);
        EXPECT_TRUE(movieprobe::MakeSine(Path(file), seconds, rate, channels)) << name;
        return file;
    }

    // The files now in the private temporary folder.
    static QStringList TemporaryFiles() {
        const core::FolderItem folder = Common::TemporaryFolder();
        return folder.IsNull() ? QStringList() : QDir(folder.NativePath()).entryList(QDir::Files | QDir::System);
    }

    // Writes the pictures as a movie through the image packer, frame i at position i, and ends it.
    bool PackMovie(const core::FolderItem& movie, int w, int h, const std::vector<core::FolderItem>& pictures) {
        if (Declares::libImagePackMOVStart(movie, w, h, int32_t(pictures.size()), Local::PROF->MOVRate(),
                                           Local::PROF->MOVQuality()) != 1)
            return false;
        for (size_t i = 0; i < pictures.size(); ++i) {
            Declares::avfExportPosition = int32_t(i);
            if (!Declares::libImagePackMOVFrame(pictures[i])) return false;
        }
        return Declares::libImagePackMOVEnd(movie, false);
    }
};

}  // namespace movietest
