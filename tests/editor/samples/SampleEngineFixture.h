// The built sample projects on the real engine (off-screen OpenGL): settings over the built
// application folder, a movie opened from its samples folder as the project commands open it, and
// its frames rendered at the movie's size.
#pragma once

#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/model/MovieSandbox.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace sampletest {

class SampleOnEngine : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the sample into the cleared movie with the project commands' reader (pictures loaded
    // into the engine as they are read), then switches to the stored current sequence.
    void Open(const QString& name);
    // The frame of sequence n at the fraction, rendered off screen at the movie's size.
    QImage Render(int32_t n, float position);
    // The picture file of key frame `slot` of sequence n.
    QImage Picture(int32_t n, int slot) const;

    gl::OffscreenGLHost mGL;
    Declares::OffscreenPreviewSurface mSurface{mGL};
    bool mStarted = false;
    testsupport::TempDir mData;
    std::shared_ptr<movietest::RecordingHost> mHost = std::make_shared<movietest::RecordingHost>();
};

}  // namespace sampletest
