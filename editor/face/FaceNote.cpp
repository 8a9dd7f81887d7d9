// The face windows' note on a face that was not found.
#include "editor/face/FaceNote.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/ShownNumbers.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <QVariant>

namespace Face {

namespace {
// The place the window gave the note, kept on the label.
constexpr const char* kPlace = "facePlace";
}  // namespace

QString FaceNote(const QString& section, const FACEBASE& e) {
    if (!e.Detected) return {};
    const bool none = e.FaceZone.w < 1;
    const QString name = QFileInfo(e.FileName).fileName();
    if (!none && !e.Guessed) {
        QStringList said;
        if (e.FaceTotal >= 2) {
            const QString count = Common::ShownCount(e.FaceTotal);
            said << (Local::LAN ? Local::LAN->GetFormatStr(section, QStringLiteral("FacesNote"), count) : count);
        }
        if (e.Located && e.Doubtful)
            said << (Local::LAN ? Local::LAN->GetLanStr(section, QStringLiteral("DoubtNote")) : name);
        return said.join(QLatin1Char(' '));
    }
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
    label->setProperty(kPlace, place);
    label->hide();
    return label;
}

void ShowFaceNote(QLabel* label, const QString& text) {
    if (!label) return;
    // A word wider than the note's line (a long file name) is shortened in its middle, the whole
    // note stays in the tool tip; a note of more lines than its place holds grows upward from the
    // place's bottom edge, so that no line is lost.
    const QRect place = label->property(kPlace).toRect().isValid() ? label->property(kPlace).toRect() : label->geometry();
    label->setGeometry(place);
    const QFontMetrics fm(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin();
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words)
        if (fm.horizontalAdvance(word) > room) word = fm.elidedText(word, Qt::ElideMiddle, room);
    label->setText(words.join(QLatin1Char(' ')));
    label->setToolTip(text);
    const int need = label->heightForWidth(place.width());
    if (need > place.height()) label->setGeometry(place.adjusted(0, place.height() - need, 0, 0));
    label->setVisible(!text.isEmpty());
    if (!text.isEmpty()) label->raise();
}

}  // namespace Face
