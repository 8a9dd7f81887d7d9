// The frame read-back behind a fence.
#include "editor/ui/FrameReadback.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <array>
#include <cstring>

namespace {

constexpr GLenum kPackInvert = 0x8758;  // GL_PACK_INVERT_MESA

GLsync Fence(void* fence) { return static_cast<GLsync>(fence); }

// The pixel-store state and the bindings of a read, left as they were.
class ReadState {
public:
    ReadState(QOpenGLFunctions& gl, GLuint framebuffer) : mGl(gl) {
        for (size_t i = 0; i < kNames.size(); ++i) mGl.glGetIntegerv(kNames[i], &mValues[i]);
        // Row length 0 means rows as wide as the read. At four bytes a pixel an alignment of 4
        // adds no padding, so rows lie exactly width * 4 bytes apart, as Take counts on.
        for (GLenum name : kNames) mGl.glPixelStorei(name, name == GL_PACK_ALIGNMENT ? 4 : 0);
        mGl.glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &mBuffer);
        mGl.glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &mFramebuffer);
        // With a pack buffer bound, glReadPixels would take the pointer as an offset into that
        // buffer.
        mGl.glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        // Only the read binding moves; the framebuffer being drawn to stays bound.
        mGl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    }
    ~ReadState() {
        for (size_t i = 0; i < kNames.size(); ++i) mGl.glPixelStorei(kNames[i], mValues[i]);
        mGl.glBindBuffer(GL_PIXEL_PACK_BUFFER, GLuint(mBuffer));
        mGl.glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(mFramebuffer));
    }
    ReadState(const ReadState&) = delete;
    ReadState& operator=(const ReadState&) = delete;

private:
    static constexpr std::array<GLenum, 4> kNames{GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS,
                                                  GL_PACK_ALIGNMENT};
    QOpenGLFunctions& mGl;
    std::array<GLint, 4> mValues{};
    GLint mBuffer = 0, mFramebuffer = 0;
};

}  // namespace

FrameReadback::FrameReadback(QOpenGLContext& context) : mContext(context) {
    // An OpenGL ES context goes without fences whatever its version; a desktop one needs 3.2 or
    // the extension.
    mFences = !context.isOpenGLES() &&
              (context.format().version() >= qMakePair(3, 2) || context.hasExtension("GL_ARB_sync"));
    mInvertedPack = context.hasExtension("GL_MESA_pack_invert");
}

void FrameReadback::Read(uchar* pixels, bool topDown) {
    QOpenGLFunctions& gl = *mContext.functions();
    const ReadState state(gl, mFramebuffer);
    if (topDown) gl.glPixelStorei(kPackInvert, GL_TRUE);
    gl.glReadPixels(0, 0, mSize.width(), mSize.height(), GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    if (topDown) gl.glPixelStorei(kPackInvert, GL_FALSE);
}

void FrameReadback::Issue(uint32_t framebuffer, QSize size) {
    // A frame still waiting is given up unread and its fence deleted; an empty size then leaves
    // nothing waiting.
    Drop();
    if (size.isEmpty()) return;
    mFramebuffer = framebuffer;
    mSize = size;
    mWaiting = true;
    if (mFences) {
        mFence = mContext.extraFunctions()->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Sends the fence to the renderer; Done polls without flushing, so an unsent fence might
        // never be seen as signalled.
        mContext.functions()->glFlush();
    } else {
        mPixels.resize(size_t(size.width()) * size.height() * 4);
        Read(mPixels.data(), false);
    }
}

bool FrameReadback::Done() {
    if (!mWaiting) return false;
    // Without a fence the pixels were already read in Issue.
    if (mFence == nullptr) return true;
    // A timeout of 0 returns at once; both an expired and a failed wait count as not done.
    const GLenum state = mContext.extraFunctions()->glClientWaitSync(Fence(mFence), 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

bool FrameReadback::Take(QImage& image) {
    if (!mWaiting) return false;
    mWaiting = false;
    if (image.size() != mSize || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(mSize, QImage::Format_ARGB32_Premultiplied);
    if (mFence != nullptr) {
        QOpenGLExtraFunctions& gl = *mContext.extraFunctions();
        // Blocks until the drawing is finished. The pixels are read only after this, so the
        // framebuffer must still hold the frame marked by Issue.
        gl.glClientWaitSync(Fence(mFence), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        gl.glDeleteSync(Fence(mFence));
        mFence = nullptr;
        if (mInvertedPack) {
            // Rows of a 32-bit QImage are width * 4 bytes, so the read can go straight into the
            // image without a copy.
            Read(image.bits(), true);
            return true;
        }
        mPixels.resize(size_t(mSize.width()) * mSize.height() * 4);
        Read(mPixels.data(), false);
    }
    const size_t row = size_t(mSize.width()) * 4;
    const int height = mSize.height();
    // OpenGL delivers the bottom row first, so rows are copied in reverse: with a height of 3,
    // image row 0 comes from read row 2 and row 2 from row 0.
    for (int y = 0; y < height; ++y) std::memcpy(image.scanLine(y), mPixels.data() + row * size_t(height - 1 - y), row);
    return true;
}

void FrameReadback::Drop() {
    if (mFence != nullptr) mContext.extraFunctions()->glDeleteSync(Fence(mFence));
    mFence = nullptr;
    mWaiting = false;
}
