// A sample picture drawn by its kind on a transparent ground.
#include "tools/samples/sample_art.h"

#include "tools/samples/picture_size.h"

namespace samples {

QImage Draw(const SamplePicture& picture) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    if (const auto* head = std::get_if<HeadShape>(&picture.shape)) DrawHead(g, *head);
    else if (const auto* butterfly = std::get_if<ButterflyShape>(&picture.shape)) DrawButterfly(g, *butterfly);
    else DrawScene(g, std::get<SceneShape>(picture.shape));
    g.end();
    return image;
}

}  // namespace samples
