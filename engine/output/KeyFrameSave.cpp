// A key frame's edited picture (its source with crop, turn, mirror, adjustments and caption, at the
// frame's size) written as a picture file in the format its extension names.
#include "engine/output/KeyFrameSave.h"

#include "engine/image/StretchedImage.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/output/ExportError.h"
#include "platform/imageio/OutputFile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PictureWriters.h"
#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// The writer for a lower-case extension: 0 BMP, 1 JPEG, 2 TIFF, 3 PNG, 4 TGA, 5 GIF; -1 for none.
int FormatOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return -1;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == "bmp") return 0;
    if (ext == "jpg" || ext == "jpeg" || ext == "jpe") return 1;
    if (ext == "tif" || ext == "tiff") return 2;
    if (ext == "png") return 3;
    if (ext == "tga") return 4;
    if (ext == "gif") return 5;
    return -1;
}

bool Write(const PixelView& picture, int format, int quality, ByteSink& out) {
    switch (format) {
        case 0: return picturewriter::WriteBmp(picture, 0, out);
        case 1: return picturewriter::WriteJpeg(picture, quality, 0, out);
        case 2: return picturewriter::WriteTiff(picture, 0, out);
        case 3: return picturewriter::WritePng(picture, 0, out);
        case 4: return picturewriter::WriteTga(picture, out);
        case 5: return picturewriter::WriteGif(picture, out);
        default: return false;
    }
}

}  // namespace

bool SaveKeyFrameImage(KeyFrame& frame, const char* url, int32_t quality) {
    output::ClearExportError();
    std::string path;
    if (!url || !imageio::PathFromFileURL(url, path)) return false;
    const int format = FormatOf(path);
    if (format < 0) return false;
    if (quality < 0 || quality > 100) quality = 75;
    // The source is let go once a frame is built; bring it back for this picture only.
    const bool hadSource = frame.mSource != nullptr;
    bool written = false;
    try {
        if (frame.mFrameWidth > 0 && frame.mFrameHeight > 0 && frame.ReloadSourceFile()) {
            frame.CalcCropHasAlpha();
            const bool alpha = frame.HasAlphaPlane();
            if (imageio::FitsPixelLimit(frame.mFrameWidth, frame.mFrameHeight)) {
                MemImage image(frame.mFrameWidth, frame.mFrameHeight, alpha ? 32 : 24);
                if (image.mContext && frame.CreateFrameCropImage(image)) {
                    frame.CreateFrameFilterImage(image);
                    if (frame.CreateFrameCaptionImage(image)) {
                        OutputFile file;
                        written = file.Open(path) && Write(ViewOf(image, alpha), format, quality, file) && file.Commit();
                        if (!written) output::NoteSinkError(file, "the picture cannot be encoded");
                    }
                }
            }
        }
    } catch (...) {
        written = false;
    }
    if (!hadSource) frame.DeleteSourceImage();
    return written;
}
