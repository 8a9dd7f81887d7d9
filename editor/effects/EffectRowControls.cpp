// The effect windows' shared row pieces (EffectRowControls.h).
#include "editor/effects/EffectRowControls.h"

#include <QFontDatabase>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace EffectRows {

QString Indexed(const char* name, int index) {
    return QString::fromLatin1(name) + QLatin1Char('$') + QString::number(index);
}

QFont SmallFont() { return QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont); }

QPushButton* IconButton(QWidget* parent, const QString& name, int left, int top, const QImage& icon) {
    auto* b = new QPushButton(parent);
    if (!icon.isNull()) {
        b->setIcon(QIcon(QPixmap::fromImage(icon)));
        b->setIconSize(icon.size().boundedTo(QSize(20, 20)));
    }
    b->setObjectName(name);
    b->setGeometry(left, top, 24, 24);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setFlat(true);
    return b;
}

core::FolderItem DraggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return core::FolderItem(url.toLocalFile());
    return {};
}

}  // namespace EffectRows
