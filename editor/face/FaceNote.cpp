// The face windows' note on a face that was not found.
#include "editor/face/FaceNote.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QRect>

namespace Face {

QString FaceNote(const QString& section, const FACEBASE& e) {
    if (!e.Detected) return {};
    const bool none = e.FaceZone.w < 1;
    if (!none && !e.Guessed) {
        if (e.FaceTotal < 2) return {};
        const QString count = QString::number(e.FaceTotal);
        return Local::LAN ? Local::LAN->GetFormatStr(section, QStringLiteral("FacesNote"), count) : count;
    }
    const QString name = QFileInfo(e.FileName).fileName();
    const QString key = none ? QStringLiteral("NoFaceNote") : QStringLiteral("GuessNote");
    if (!Local::LAN) return name;
    return Local::LAN->GetFormatStr(section, key, name);
}

QLabel* MakeFaceNote(QWidget* window, const QRect& place) {
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("lblFaceNote"));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(4);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(255, 244, 200));
    colours.setColor(QPalette::WindowText, QColor(60, 40, 0));
    label->setPalette(colours);
    label->hide();
    return label;
}

void ShowFaceNote(QLabel* label, const QString& text) {
    if (!label) return;
    label->setText(text);
    label->setToolTip(text);
    label->setVisible(!text.isEmpty());
    if (!text.isEmpty()) label->raise();
}

}  // namespace Face
