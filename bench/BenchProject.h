// The generated morph the export benchmarks write: pictures of broad gradients with sharp-edged
// blocks, key frames of their whole picture with a grid of dots, and a project of one sequence
// between two of them.
#pragma once

#include "editor/project/file/ProjectContent.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <memory>

namespace benchproject {

// The export benchmarks' settings: the data folder `root` (XDG_DATA_HOME from now on) with a settings
// file that asks for a movie at 15 frames a second, quality 50, H.264; false when it cannot be written.
inline bool MakeExportHome(const QString& root) {
    qputenv("XDG_DATA_HOME", root.toUtf8());
    QDir().mkpath(root + QStringLiteral("/Korvenix Blendivore"));
    QFile ini(root + QStringLiteral("/Korvenix Blendivore/Blendivore.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return false;
    return ini.write("[Export]\nMOVRate=15\nMOVQuality=50\nMOVFormat=1,0\n") > 0;
}

// A width x height picture of a gradient with `blocks` blocks on it (120 x 80 at 1920x1080, in
// proportion at other sizes), different for each seed.
inline QImage Picture(int width, int height, int seed, int blocks = 60) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor::fromHsv(seed * 70 % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((seed * 70 + 150) % 360, 180, 90));
    p.fillRect(image.rect(), g);
    for (int i = 0; i < blocks; ++i)
        p.fillRect((i * 97 + seed * 31) % width, (i * 53 + seed * 17) % height, width / 16, height * 2 / 27,
                   QColor::fromHsv(i * 13 % 360, 220, 200));
    return image;
}

// A key frame of the whole width x height picture in `file`, with `dots` dots: a grid of ten a row
// over the picture, moved a little for each seed (at 1920x1080 the dots start at (100, 80), 170 and
// 95 pixels apart).
inline std::unique_ptr<FramePack> WholeFrame(const core::FolderItem& file, int width, int height, int seed,
                                             int dots = 100) {
    auto f = std::make_unique<FramePack>();
    f->File = file;
    f->mSourceSize = {width, height};
    f->mCrop.Zone = {0, 0, float(width), float(height)};
    if (dots <= 0) return f;
    f->DotCount(dots);
    const float sx = float(width) / 1920, sy = float(height) / 1080;
    for (int i = 0; i < dots; ++i)
        f->PT[size_t(i)] = {sx * float(100 + (i % 10) * 170 + seed * 12), sy * float(80 + (i / 10) * 95 - seed * 8), 1,
                            0, 0, 0};
    return f;
}

// A project of one sequence of `frames` frames morphing `source` into `target`, at width x height.
inline ProjectContent OneSequence(int width, int height, int frames, std::unique_ptr<FramePack> source,
                                  std::unique_ptr<FramePack> target) {
    ProjectContent p;
    p.Head.ID = HeadPack::kProjectID;
    p.Head.Version = HeadPack::kWrittenVersion;
    p.Movie.Width(width);
    p.Movie.Height(height);
    p.Movie.SeqTotal = 1;
    auto seq = std::make_unique<StoredSequence>();
    seq->Visible = true;
    seq->mFrames = frames;
    seq->Frames[0] = std::move(source);
    seq->Frames[1] = std::move(target);
    p.Sequences.push_back(std::move(seq));
    return p;
}

// The export benchmarks' morph saved as `project`: two width x height pictures written beside it
// as key0.png and key1.png, and one sequence of `frames` frames between them. False when a file
// was not written.
inline bool SaveTwoPictureMorph(const core::FolderItem& project, int width, int height, int frames) {
    std::unique_ptr<FramePack> keys[2];
    for (int i = 0; i < 2; ++i) {
        const core::FolderItem file = project.Parent().Child(QStringLiteral("key%1.png").arg(i));
        if (!Picture(width, height, i).save(file.NativePath())) return false;
        keys[i] = WholeFrame(file, width, height, i);
    }
    return SaveProjectContent(project, OneSequence(width, height, frames, std::move(keys[0]), std::move(keys[1]))) ==
           ProjectError::None;
}

}  // namespace benchproject
