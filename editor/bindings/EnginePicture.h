// An editor picture the engine draws on: a premultiplied ARGB32 QImage and the drawing target that
// describes its pixels to the engine. The engine's drawing state for it is released with the picture.
#pragma once

#include "engine/Blendivore.h"

#include <QImage>

namespace Declares {

class EnginePicture {
public:
    EnginePicture(int width, int height);
    explicit EnginePicture(const QImage& image);
    // A picture over memory the caller keeps, for as long as the picture lives: width x height
    // premultiplied ARGB32 words, rows bytesPerRow apart.
    EnginePicture(uint8_t* pixels, int width, int height, int bytesPerRow);
    ~EnginePicture();
    EnginePicture(const EnginePicture&) = delete;
    EnginePicture& operator=(const EnginePicture&) = delete;

    QImage& Image() { return mImage; }
    const QImage& Image() const { return mImage; }
    // The target handed to exports; it follows the image should its pixels have moved.
    BVDrawTarget* Target();

private:
    QImage mImage;
    BVDrawTarget mTarget{};
};

}  // namespace Declares
