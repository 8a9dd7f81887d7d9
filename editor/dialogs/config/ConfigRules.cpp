// The set-up window's widget-free rules.
#include "editor/dialogs/config/ConfigRules.h"

#include "editor/foundation/CommonValues.h"
#include "platform/framework/LeadingNumber.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Config {

// Alternates a forward and a backward pass until a clock reading after a pass exceeds one second.
// With no frames nothing is drawn, and the loop ends only because the clock moves on.
SpeedCount RunSpeedPasses(const std::function<int32_t()>& frameCount, const std::function<void(int32_t)>& draw,
                          const std::function<double()>& clock) {
    SpeedCount count;
    const double start = clock();
    double now = start;
    for (;;) {
        int32_t forward = 0;
        // `forward` is set inside the condition, so the pass follows a sequence whose length
        // changes while it is drawn, and the last length read is what gets counted.
        for (int32_t j = 0; j < (forward = frameCount()); ++j) draw(j);
        count.frames += forward;
        now = clock();
        if (now - start > 1.0) break;
        const int32_t f = frameCount();
        // Both end frames are left out because the forward passes on either side draw them: 5
        // frames add 3, 2, 1, making 8 for the round. With fewer than 3 frames nothing is drawn
        // here, and the max keeps the count from going down.
        for (int32_t n = f - 2; n >= 1; --n) draw(n);
        count.frames += std::max(f - 2, 0);
        now = clock();
        if (now - start > 1.0) break;
    }
    count.seconds = now - start;
    return count;
}

int32_t FramesPerSecond(const SpeedCount& count) {
    // The negated test turns away a NaN as well as zero and negative times before the division.
    if (!(count.seconds > 0.0)) return 0;
    return Common::CInt(double(count.frames) / count.seconds);
}

QString RatingKey(int32_t f) {
    if (f < 10) return QStringLiteral("Poor");
    if (f < 30) return QStringLiteral("Fair");
    if (f < 60) return QStringLiteral("Good");
    if (f < 100) return QStringLiteral("VeryGood");
    return QStringLiteral("Excellent");
}

// The limits 10 and 30 repeat those of RatingKey and have to change with them; the three ratings
// from 30 up share the green.
QColor RatingColour(int32_t f) {
    // red, orange and green dark enough to read on the page's light grey
    if (f < 10) return QColor(0xC0, 0, 0);
    if (f < 30) return QColor(0xA0, 0x50, 0);
    return QColor(0, 0x70, 0);
}

QString AccelerationKey(bool accelerated, int32_t f) {
    if (accelerated) return QStringLiteral("SpeedHA");
    return f < 30 ? QStringLiteral("SpeedNoHA") : QStringLiteral("SpeedNoHAFast");
}

double MillisecondsPerFrame(const SpeedCount& count) {
    return count.frames > 0 ? count.seconds * 1000.0 / count.frames : 0.0;
}

// A null picture or a size below 1 gives a null picture back.
QImage ExportCheckPicture(const QImage& exported, int32_t width, int32_t height) {
    if (exported.isNull() || width < 1 || height < 1) return {};
    QImage shown(width, height, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    // Premultiplied pixels are weighted by their opacity when smoothing averages them, so the
    // hidden colour of transparent pixels does not tint the edges.
    painter.drawImage(0, 0, exported.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return shown;
}

int32_t HueOfText(const QString& text) {
    const int64_t n = core::ValInteger(text);
    // Clamped while still 64 bits wide, so the narrowing cannot wrap.
    return int32_t(std::clamp<int64_t>(n, -100, 100));
}

QPoint LanguageTilePlace(QPoint first, int32_t i) {
    // Tile 13 ends the first column, 260 below the start; tile 14 opens the second one at the top,
    // 90 to the right.
    return {first.x() + (i > 13 ? 90 : 0), first.y() + 20 * (i % 14)};
}

int32_t DiagnosisWindowTop(int32_t mainTop, int32_t previewTop, int32_t windowHeight) {
    // previewTop counts from mainTop. With 100, 500 and a height of 400 the window stands at 150;
    // with a preview top of 100 the sum is -50, which the next line raises to 0.
    const int32_t top = int32_t(double(mainTop) + double(previewTop - windowHeight) / 2.0);
    return std::max(top, 0);
}

QUrl LinkAddress(const QString& setting, const QUrl& helpPage, const QString& section) {
    const QString text = setting.trimmed();
    if (text.isEmpty()) {
        if (!helpPage.isValid() || helpPage.isEmpty()) return {};
        QUrl page = helpPage;
        // Set on a copy, and it replaces a fragment the help page may already carry.
        page.setFragment(section);
        return page;
    }
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is required too, so a bare name without a scheme, a file address or a scheme alone
    // gives the empty URL.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

// The list is kept by hand: a text read under a new built key, or a longer numbered set, has to be
// entered here as well.
QList<LanguageKey> KeysItReads() {
    QList<LanguageKey> keys;
    const QString config = QStringLiteral("CONFIG"), diagnose = QStringLiteral("DIAGNOSE");
    // Appends prefix0 to prefix(count - 1): "Lan" with 4 gives Lan0 to Lan3.
    auto numbered = [&keys](const QString& section, const QString& prefix, int count) {
        for (int i = 0; i < count; ++i) keys.append({section, prefix + QString::number(i)});
    };
    for (const char* key : {"Caption", "LanTitle", "SkinTitle", "SkinHueTitle"}) keys.append({config, QString::fromLatin1(key)});
    numbered(config, QStringLiteral("Lan"), 4);
    numbered(config, QStringLiteral("Skin"), 4);
    numbered(config, QStringLiteral("SkinName"), 3);
    for (const char* key : {"Caption", "PreviewTitle", "PreviewCheckTitle", "SpeedTitle", "ExportTitle", "ExportCheckTitle",
                            "FinishTitle", "ProblemTitle", "Correct", "Your", "Support", "SpeedHA", "SpeedNoHA", "SpeedNoHAFast", "Poor",
                            "Fair", "Good", "VeryGood", "Excellent"})
        keys.append({diagnose, QString::fromLatin1(key)});
    numbered(diagnose, QStringLiteral("Preview"), 3);
    numbered(diagnose, QStringLiteral("PreviewCheck"), 2);
    numbered(diagnose, QStringLiteral("Speed"), 5);
    numbered(diagnose, QStringLiteral("Export"), 5);
    numbered(diagnose, QStringLiteral("ExportCheck"), 2);
    numbered(diagnose, QStringLiteral("Finish"), 2);
    numbered(diagnose, QStringLiteral("Problem"), 4);
    return keys;
}

}  // namespace Config
