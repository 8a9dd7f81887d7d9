// The face wrappers the editor does itself: text placed in a box of a picture, and the backup of the
// main window's picture that skinned controls wipe their area back to.
#include "editor/bindings/DeclaresFace.h"

#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Declares {

QFont FaceTextFont(const QString& fontName, float size, int32_t flags) {
    QFont font(fontName);
    font.setPixelSize(std::max(1, Common::CInt(size)));
    font.setBold(flags & FaceText::kBold);
    font.setItalic(flags & FaceText::kItalic);
    font.setUnderline(flags & FaceText::kUnderline);
    return font;
}

void libFaceDrawText(QImage* pic, const QString& text, const QString& shortText, int32_t x, int32_t y, int32_t w,
                     int32_t h, int32_t flags, const QString& fontName, float size, uint32_t colour) {
    if (pic == nullptr || pic->isNull()) return;
    QPainter g(pic);
    g.setClipRect(QRect(x, y, w, h));
    g.translate(x, y);

    const QFont font = FaceTextFont(fontName, size, flags);
    g.setFont(font);
    const QFontMetricsF metrics(font);
    const int32_t textWidth = static_cast<int32_t>(metrics.horizontalAdvance(text));
    const int32_t textHeight = static_cast<int32_t>(metrics.height());
    // A box narrower than the text shows the short text, placed by its own width: placed by the text's,
    // a centred or right-aligned short text would land left of the box and be cut away.
    const bool narrow = w < textWidth;
    const QString& shown = narrow ? shortText : text;
    if (shown.isEmpty()) return;
    const int32_t shownWidth = narrow ? static_cast<int32_t>(metrics.horizontalAdvance(shown)) : textWidth;

    int32_t px = 0;  // placement 0, and the undefined 3, start at the left edge
    switch (flags & FaceText::kPlacement) {
        case FaceText::kCentred: px = Common::CInt((w - shownWidth) / 2.0); break;
        case FaceText::kRight: px = w - shownWidth; break;
        default: break;
    }
    const int32_t baseline = Common::CInt(metrics.ascent() + (h - textHeight) / 2.0);

    const int32_t d = (flags & FaceText::kOffsetForward) ? 1 : -1;
    const int32_t opacity = (flags & FaceText::kCopyOpacity) >> 8;
    if (flags & FaceText::kBlackCopy) {
        g.setPen(QColor(0, 0, 0, opacity));
        g.drawText(QPointF(px + d, baseline + d), shown);
    }
    if (flags & FaceText::kWhiteCopy) {
        g.setPen(QColor(255, 255, 255, opacity));
        g.drawText(QPointF(px - d, baseline - d), shown);
    }
    g.setPen(Common::RBColor(colour));
    g.drawText(QPointF(px, baseline), shown);
}

void libFaceGraphBackup() {
    if (Local::MainImage.isNull()) throw std::invalid_argument("no main window picture to back up");
    const QImage& main = Local::MainImage;
    QImage& copy = Local::MainImageCopy;
    // A snapshot of the same size that nothing else shares takes the new pixels in place: every layout
    // takes one, and a fresh picture of the window's size costs more in page faults than the copy.
    if (copy.isDetached() && copy.size() == main.size() && copy.format() == main.format() &&
        copy.bytesPerLine() == main.bytesPerLine()) {
        std::memcpy(copy.bits(), main.constBits(), size_t(main.sizeInBytes()));
        copy.setDevicePixelRatio(main.devicePixelRatio());
        return;
    }
    copy = main.copy();  // its own pixels, not shared with the original
}

void libFaceGraphRestore(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (Local::MainImageCopy.isNull() || Local::MainImage.isNull()) return;
    // The region is put back as it was, translucent pixels included.
    QPainter g(&Local::MainImage);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QRect(x, y, w, h), Local::MainImageCopy, QRect(x, y, w, h));
}

}  // namespace Declares
