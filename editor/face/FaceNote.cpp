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
#include <QTextBoundaryFinder>
#include <QVariant>

#include <algorithm>

namespace Face {

namespace {
// The place the window gave the note, kept on the label.
constexpr const char* kPlace = "facePlace";
// The highest top edge the note may grow up to, when the window set one.
constexpr const char* kCeiling = "faceCeiling";
}  // namespace

bool OnTheLargest(const FACEBASE& e) { return e.FaceRectList.empty() || e.ChosenFace == 0; }

QString FaceNote(const QString& section, const FACEBASE& e) {
    if (!e.Detected) return {};
    const bool none = e.FaceZone.w < 1;
    const QString name = QFileInfo(e.FileName).fileName();
    if (!none && !e.Guessed) {
        QStringList said;
        if (e.FaceTotal >= 2) {
            // The note names the face the points stand on: the largest, which detection takes, or the
            // one the user chose in its place.
            const QString count = Common::ShownCount(e.FaceTotal);
            const QString key = OnTheLargest(e) ? QStringLiteral("FacesNote") : QStringLiteral("FacesChosenNote");
            said << (Local::LAN ? Local::LAN->GetFormatStr(section, key, count) : count);
        }
        if (e.Located && e.Doubtful)
            said << (Local::LAN ? Local::LAN->GetLanStr(section, QStringLiteral("DoubtNote")) : name);
        return said.join(QLatin1Char(' '));
    }
    const QString key = none ? QStringLiteral("NoFaceNote") : QStringLiteral("GuessNote");
    if (!Local::LAN) return name;
    return Local::LAN->GetFormatStr(section, key, name);
}

QLabel* MakeFaceNote(QWidget* window, const QRect& place, int ceiling) {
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
    if (ceiling >= 0) label->setProperty(kCeiling, std::min(ceiling, place.top()));
    label->hide();
    return label;
}

namespace {
// `word` with a break opportunity (a zero-width space) between every two of its characters, so that
// the label's word wrap can carry a word wider than a line over several lines, whole.
QString Breakable(const QString& word) {
    QString out;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    while (graphemes.toNextBoundary() > 0) {
        const qsizetype to = graphemes.position();
        if (!out.isEmpty()) out += QChar(0x200B);
        out += word.mid(from, to - from);
        from = to;
    }
    return out;
}

// `text` as the label shows it in lines `room` pixels wide: a word wider than a line breaks between
// any two of its characters (wrap), or is shortened in its middle to one line (shorten).
QString NoteWords(const QString& text, const QFont& font, int room, bool shorten) {
    const QFontMetrics fm(font);
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words)
        if (fm.horizontalAdvance(word) > room) word = shorten ? fm.elidedText(word, Qt::ElideMiddle, room) : Breakable(word);
    return words.join(QLatin1Char(' '));
}
}  // namespace

void ShowFaceNote(QLabel* label, const QString& text) {
    if (!label) return;
    const QRect place = label->property(kPlace).toRect().isValid() ? label->property(kPlace).toRect() : label->geometry();
    const QVariant ceiling = label->property(kCeiling);
    label->setGeometry(place);
    const int room = label->contentsRect().width() - 2 * label->margin();
    label->setToolTip(text);
    // A word wider than the note's line (a long file name) wraps over the lines it takes; the note
    // grows upward from its place's bottom edge, so that no line is lost, as far as its ceiling.
    label->setText(NoteWords(text, label->font(), room, false));
    int need = label->heightForWidth(place.width());
    if (ceiling.isValid() && place.bottom() + 1 - need < ceiling.toInt()) {
        // Not even the room up to the ceiling holds it: the long word is shortened in its middle
        // (the tool tip has the whole note).
        label->setText(NoteWords(text, label->font(), room, true));
        need = std::min(label->heightForWidth(place.width()), place.bottom() + 1 - ceiling.toInt());
    }
    if (need > place.height()) label->setGeometry(place.adjusted(0, place.height() - need, 0, 0));
    label->setVisible(!text.isEmpty());
    if (!text.isEmpty()) label->raise();
}

}  // namespace Face
