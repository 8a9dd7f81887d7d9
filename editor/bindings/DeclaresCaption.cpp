// Caption measuring and drawing with Qt text layout. Measuring and drawing lay the text out the same
// way: each paragraph of the text (its line breaks kept) on lines broken at the wrap width by
// QTextLayout, the first baseline at the given origin.
#include "editor/bindings/DeclaresCaption.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/foundation/CommonColors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Declares {

namespace {

struct ShadowOffset {
    float dx = 0;
    float dy = 0;  // upward
};

ShadowOffset Shadow(int32_t SDAngle, int32_t SDDistance) {
    const float a = static_cast<float>((SDAngle + 180) * 3.1415927 / 180.0);
    return {static_cast<float>(SDDistance * std::cos(a)), static_cast<float>(SDDistance * std::sin(a))};
}

// The caption's paragraphs: its text between line breaks (a Return typed in the caption's text area,
// as "\n", "\r\n" or "\r").
QStringList Paragraphs(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines.split(QLatin1Char('\n'));
}

// The text's outline, each paragraph on lines of its own broken at the wrap width, the first baseline
// at (x, y).
QPainterPath TextPath(const QString& text, const QFont& font, qreal wrap, qreal x, qreal y, qreal* height = nullptr) {
    struct Line {
        QString text;
        qreal x, y, ascent;
    };
    std::vector<Line> lines;
    qreal top = 0;
    for (const QString& paragraph : Paragraphs(text)) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max<qreal>(wrap, 1));
            line.setPosition(QPointF(0, top));
            top += line.height();
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(), line.x(), line.y(), line.ascent()});
        }
        layout.endLayout();
    }
    if (height) *height = top;
    QPainterPath path;
    const qreal ascent = lines.empty() ? 0 : lines.front().ascent;
    for (const Line& line : lines) path.addText(QPointF(x + line.x, y - ascent + line.y + line.ascent), font, line.text);
    return path;
}

// A box blur of about `size` pixels over every channel of a premultiplied ARGB32 picture, its words
// read and written as they lie.
void Blur(QImage& image, int size) {
    const int r = size / 2;
    if (r <= 0) return;
    const int width = image.width(), height = image.height();
    for (int pass = 0; pass < 2; ++pass) {
        const bool horizontal = pass == 0;
        const QImage source = image.copy();
        for (int y = 0; y < height; ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                int sum[4] = {0, 0, 0, 0}, n = 0;
                for (int k = -r; k <= r; ++k) {
                    const int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                    sum[0] += qAlpha(p), sum[1] += qRed(p), sum[2] += qGreen(p), sum[3] += qBlue(p);
                    ++n;
                }
                out[x] = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
            }
        }
    }
}

// The border's pen, round at its ends and corners.
QPen BorderPen(uint32_t colour, int32_t BSize) {
    return QPen(Common::RBColor(colour), BSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Measure(const char* text, float* x, float* y, float* w, float* h, const char* fontName, int32_t TSize,
             int32_t BSize, int32_t Style, int32_t SDAngle, int32_t SDDistance, int32_t SDSize) {
    const QFont font = CaptionFont(fontName, TSize, Style);
    const QFontMetricsF metrics(font);
    int32_t m = static_cast<int32_t>(TSize * 0.25);
    if (m < BSize) m = BSize;
    const QString caption = QString::fromUtf8(text);
    // The width of the widest paragraph, each laid on one line.
    qreal tw = 0;
    for (const QString& paragraph : Paragraphs(caption)) tw = std::max(tw, metrics.horizontalAdvance(paragraph));
    const auto twi = static_cast<int32_t>(tw);
    qreal th = 0;
    TextPath(caption, font, *w, 0, 0, &th);
    float width = *w > static_cast<float>(twi) ? static_cast<float>(tw + 2 * m) : static_cast<float>(twi);
    float height = static_cast<float>(th + 2 * m);
    *x += static_cast<float>(m);
    *y += static_cast<float>(metrics.ascent() + m);
    const ShadowOffset s = Shadow(SDAngle, SDDistance);
    width += static_cast<float>(SDSize) + std::fabs(s.dx);
    height += static_cast<float>(SDSize) + std::fabs(s.dy);
    *x += s.dx < 0 ? -s.dx + SDSize / 2.0f : SDSize / 2.0f;
    *y += s.dy > 0 ? s.dy + SDSize / 2.0f : SDSize / 2.0f;
    *w = width;
    *h = height;
}

void Draw(uint32_t* pixels, int32_t ox, int32_t oy, int32_t bw, int32_t bh, float wrapWidth, const char* text,
          const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor, int32_t Style,
          int32_t SDAngle, uint32_t SDColor, int32_t SDDistance, int32_t SDSize) {
    if (pixels == nullptr || bw <= 0 || bh <= 0) return;
    EnginePicture picture(bw, bh);
    picture.Image().fill(qRgba(0, 0, 0, 1));
    const QFont font = CaptionFont(fontName, TSize, Style);
    const QPainterPath path = TextPath(QString::fromUtf8(text), font, wrapWidth, ox, oy);
    // The engine records the shadow and border with the picture; the drawing itself is done here.
    BV_BIND(CaptionDrawSetShadow)(picture.Target(), SDAngle, SDColor, SDDistance, SDSize);
    const bool border = BSize >= 1;
    if (border) BV_BIND(CaptionDrawSetBorder)(picture.Target(), BSize);
    if ((SDColor >> 24) != 0) {
        const ShadowOffset s = Shadow(SDAngle, SDDistance);
        QImage shadow(bw, bh, QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        {
            QPainter g(&shadow);
            g.setRenderHint(QPainter::Antialiasing);
            g.translate(s.dx, -s.dy);
            g.fillPath(path, Common::RBColor(SDColor));
            if (border) g.strokePath(path, BorderPen(SDColor, BSize));
        }
        Blur(shadow, SDSize);
        QPainter g(&picture.Image());
        g.drawImage(0, 0, shadow);
    }
    {
        QPainter g(&picture.Image());
        g.setRenderHint(QPainter::Antialiasing);
        g.fillPath(path, Common::RBColor(TColor));
        if (border) g.strokePath(path, BorderPen(BColor, BSize));
    }
    const QImage& drawn = picture.Image();
    for (int32_t row = 0; row < bh; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(row));
        uint32_t* out = pixels + static_cast<size_t>(row) * static_cast<size_t>(bw);
        for (int32_t x = 0; x < bw; ++x) out[x] = CaptionStraightPixel(line[x]);
    }
}

}  // namespace

QRgb CaptionStraightPixel(QRgb premultiplied) {
    const uint32_t a = qAlpha(premultiplied);
    if (a == 255) return premultiplied;
    if (a == 0) return 0;
    // The engine multiplies by alpha / 255 rounding down, so each colour is divided rounding up.
    const auto up = [a](int c) { return int(std::min<uint32_t>(255, (uint32_t(c) * 255 + a - 1) / a)); };
    return qRgba(up(qRed(premultiplied)), up(qGreen(premultiplied)), up(qBlue(premultiplied)), int(a));
}

QFont CaptionFont(const char* fontName, int32_t TSize, int32_t Style) {
    QFont font(QString::fromUtf8(fontName ? fontName : ""));
    font.setPixelSize(std::max(1, TSize));
    font.setBold((Style & 1) != 0);
    font.setItalic((Style & 2) != 0);
    font.setUnderline((Style & 4) != 0);
    // The glyphs' own advances and outlines, whatever hinting the font configuration, the X
    // resources or the screen's scale would choose: the editor on its display and the headless
    // tools off screen then lay out and draw a caption alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void CaptionCalcKernel(const char* text, float* x, float* y, float* w, float* h, const char* fontName, int32_t TSize,
                       int32_t BSize, int32_t Style, int32_t, int32_t SDAngle, int32_t SDDistance, int32_t SDSize) {
    try {
        Measure(text, x, y, w, h, fontName, TSize, BSize, Style, SDAngle, SDDistance, SDSize);
    } catch (...) {
        StoreCallbackError(std::current_exception());
    }
}

void CaptionDrawKernel(uint32_t* pixels, int32_t ox, int32_t oy, int32_t bw, int32_t bh, float wrapWidth,
                       const char* text, const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize,
                       uint32_t BColor, int32_t Style, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                       int32_t SDSize) {
    try {
        Draw(pixels, ox, oy, bw, bh, wrapWidth, text, fontName, TSize, TColor, BSize, BColor, Style, SDAngle, SDColor,
             SDDistance, SDSize);
    } catch (...) {
        StoreCallbackError(std::current_exception());
    }
}

namespace {
// Plain entry points of exactly the types the engine header declares.
extern "C" void CaptionCalcEntry(const char* text, float* x, float* y, float* w, float* h, const char* fontName,
                                 int32_t TSize, int32_t BSize, int32_t Style, int32_t Alignment, int32_t SDAngle,
                                 int32_t SDDistance, int32_t SDSize) {
    CaptionCalcKernel(text, x, y, w, h, fontName, TSize, BSize, Style, Alignment, SDAngle, SDDistance, SDSize);
}
extern "C" void CaptionDrawEntry(uint32_t* pixels, int32_t ox, int32_t oy, int32_t bw, int32_t bh, float wrapWidth,
                                 const char* text, const char* fontName, int32_t TSize, uint32_t TColor, int32_t BSize,
                                 uint32_t BColor, int32_t Style, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                                 int32_t SDSize) {
    CaptionDrawKernel(pixels, ox, oy, bw, bh, wrapWidth, text, fontName, TSize, TColor, BSize, BColor, Style, SDAngle,
                      SDColor, SDDistance, SDSize);
}
}  // namespace

void CaptionCallBackSet() { BV_BIND(SetCaptionDrawKernel)(&CaptionCalcEntry, &CaptionDrawEntry); }

void libCaptionDraw(EnginePicture& pic, float zoom, const QString& text, float& x, float& y, float& w, float& h,
                    const QString& fontName, int32_t TSize, uint32_t TColor, int32_t BSize, uint32_t BColor,
                    int32_t Style, int32_t Alignment, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                    int32_t SDSize) {
    const QByteArray caption = Utf8Text(text);
    const QByteArray font = Utf8Text(fontName, kFontNameBytes);
    auto draw = BV_BIND(CaptionDraw);
    draw(pic.Target(), zoom, caption.constData(), &x, &y, &w, &h, font.constData(), TSize, TColor, BSize, BColor, Style,
         Alignment, SDAngle, SDColor, SDDistance, SDSize);
    RethrowCallbackError();
}

}  // namespace Declares
