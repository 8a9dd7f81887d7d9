// The drawing of a row of a list of project files.
#include "editor/dialogs/ProjectRowDrawing.h"

#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/project/file/ProjectOrder.h"
#include "editor/ui/SmallFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

#include <cmath>
#include <optional>

namespace ProjectRows {

namespace {

// Paints a row from back to front: cleared background, bar, name, then the thumbnail or a message.
// The name is drawn before the file is read, which is why it remains when the read fails. Each
// drawing function saves and restores the painter, so a message drawn inside a row leaves the
// row's pen and font as they were.
QColor TextColour() { return QGuiApplication::palette().color(QPalette::Text); }
QColor SelectedTextColour() { return QGuiApplication::palette().color(QPalette::HighlightedText); }

QString RowMessage(ProjectError error, const QString& fileName) {
    // Without a loaded language the bare file name stands in for the message.
    if (!Local::LAN) return fileName;
    return Local::LAN->GetFormatStr(QStringLiteral("MAIN"), ErrorKey(error), fileName);
}

}  // namespace

void DrawRowMessage(QPainter& g, QSize target, const QString& text) {
    g.save();
    g.setPen(TextColour());
    g.setFont(UI::SmallFont(QGuiApplication::font()));
    const QFontMetricsF metrics(g.fontMetrics());
    const double textHeight = std::trunc(metrics.height());
    // Subtracting the ascent puts the first baseline at 16 + textHeight, 16 pixels under the
    // name's baseline: a height of 12 and an ascent of 10 give a top of 18 and a baseline at 28. A
    // target narrower than 24 gets width 0, not a negative one.
    const QRectF box(24, 16 + textHeight - metrics.ascent(), std::max(target.width() - 24, 0), target.height());
    g.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    g.restore();
}

bool DrawProjectRow(QPainter& g, QSize target, const core::FolderItem& file, int32_t status, bool noBar,
                    const QString& name, QString* failure) {
    if (failure) failure->clear();
    const int32_t w = target.width(), h = target.height();
    g.save();
    // In source mode the transparent fill replaces the old pixels; blended over them it would
    // change nothing.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(QRect(0, 0, w, h), Qt::transparent);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!noBar) Local::DrawOptListBar(g, w, h, 13, status);
    g.setPen(status == 1 ? TextColour() : SelectedTextColour());
    g.setFont(UI::SmallFont(QGuiApplication::font()));
    const QFontMetricsF metrics(g.fontMetrics());
    const double textHeight = std::trunc(metrics.height());
    g.drawText(QPointF(2, textHeight), name.isEmpty() ? Common::FilePureName(file.Name()) : name);
    std::optional<QByteArray> thumb;
    QString reason;
    const ProjectError error = ReadProjectThumb(file, thumb, &reason);
    // These two errors are shown in the row itself, so the row counts as drawn: the answer is true
    // and `failure` stays empty.
    if (error == ProjectError::VersionError || error == ProjectError::NotProject) {
        DrawRowMessage(g, target, RowMessage(error, file.Name()));
    } else if (error != ProjectError::None) {
        // A row whose file cannot be read keeps what is drawn so far.
        if (failure) *failure = Common::MainFileLine(ErrorKey(error), file.Name(), reason);
        // This early return needs its own restore to balance the save above.
        g.restore();
        return false;
    } else if (thumb) {
        // A damaged thumbnail leaves its place empty: the project itself is read as any other.
        QImage picture;
        if (picture.loadFromData(*thumb)) g.drawImage(QPoint(24, 16), picture);
    }
    g.restore();
    return true;
}

}  // namespace ProjectRows
