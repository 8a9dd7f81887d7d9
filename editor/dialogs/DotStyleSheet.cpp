// The dot-style sheet read from the resources and tinted for one dot kind.
#include "editor/dialogs/DotStyleSheet.h"

#include "editor/foundation/CommonColors.h"
#include "editor/foundation/CommonPictures.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace EditOptions {

// Reads the dot sheet, decodes it and cuts out one tinted half. LoadDotSheet passes the file's
// bytes to DecodeDotSheet, and the decoded sheet is what TintedDotRow takes. A failure travels on
// as a null image instead of an error, so testing the final image is enough.
QImage LoadDotSheet() {
    QFile file(Local::ResourcesFolder().Child(QStringLiteral("DotStyle.png")).NativePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeDotSheet(file.readAll());
}

QImage DecodeDotSheet(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    QImage sheet;
    if (!reader.read(&sheet)) return {};
    return sheet;
}

QImage TintedDotRow(const QImage& sheet, int32_t kind, uint32_t colour) {
    const int32_t o = sheet.width();
    const int32_t m = sheet.height() / 2;
    // A null sheet has size 0 x 0. With an odd height of 27, m is 13 and the bottom line belongs
    // to neither half.
    if (sheet.isNull() || m < 1) return {};
    QImage row(o, m, QImage::Format_ARGB32);
    row.fill(Qt::transparent);
    {
        // The inner block ends the painter before TransColor changes the pixels of the same image.
        QPainter g(&row);
        // Source mode copies the pixels together with their alpha instead of blending them over
        // the row.
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(QPoint(0, 0), sheet, QRect(0, kind == 2 ? m : 0, o, m));
    }
    Common::TransColor(row, float(Common::GetRedValue(colour)) / 255.0f, float(Common::GetGreenValue(colour)) / 255.0f,
                       float(Common::GetBlueValue(colour)) / 255.0f, 0, 0, 0);
    return row;
}

}  // namespace EditOptions
