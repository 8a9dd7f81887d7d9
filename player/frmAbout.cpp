// The about box's fixed layout, its engraved separator, the link label that opens the web page on
// the mouse press, and its Close button.
#include "player/frmAbout.h"

#include "editor/ui/PushButtonCP.h"
#include "editor/ui/SmallFont.h"

#include "player/PlayerSettings.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace player {

namespace {

// A static inside a function is made at its first use, so the order in which files are initialised
// does not matter.
QString& IconFolder() {
    static QString folder;
    return folder;
}

// The label belongs to `parent`, which deletes it. Position and size are in the dialog's pixels.
QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w, int h, const QFont& font,
                const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

// Takes effect only before Icon32x32 has tried to load from a folder; after that the kept picture
// stays.
void SetIconFolder(const QString& folder) { IconFolder() = folder; }

const QPixmap& Icon32x32() {
    static QPixmap icon;
    static bool read = false;
    // An empty folder does not count as an attempt, so a call made too early leaves a later one
    // free to load. With a folder set, the file is tried once, and a failed load leaves the pixmap
    // null from then on.
    if (!read && !IconFolder().isEmpty()) {
        read = true;
        icon.load(IconFolder() + QStringLiteral("/Icon32x32.png"));
    }
    return icon;
}

// Builds the whole box at fixed coordinates. The order of lblCap matters: lblCap_MouseDown knows
// the web address by its index 3.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About Blendivore Player"));
    setFixedSize(401, 162);
    QFont system;
    QFont bold = system;
    bold.setBold(true);
    const QFont small = UI::SmallFont(system);
    lblCap[0] = Caption(this, QStringLiteral("Korvenix Blendivore Standalone Player"), 62, 15, 270, 23, bold, Qt::black);
    lblCap[1] = Caption(this, kVersionText, 62, 38, 245, 16, small, Qt::black);
    lblCap[2] = Caption(this, kCopyrightText, 62, 106, 319, 16, small, Qt::black);
    lblCap[2]->setWordWrap(true);
    lblCap[3] = Caption(this, kWebAddress, 62, 126, 157, 16, small, QColor(0, 0, 255));
    // the address as long as it is, so that none of it is cut
    lblCap[3]->resize(std::max(lblCap[3]->width(), lblCap[3]->sizeHint().width()), lblCap[3]->height());
    // QLabel has no signal for a plain press, so the dialog watches its labels' events in
    // eventFilter.
    for (QLabel* label : lblCap) label->installEventFilter(this);
    imgIcon = new QLabel(this);
    imgIcon->setGeometry(20, 20, 32, 32);
    imgIcon->setFocusPolicy(Qt::NoFocus);
    imgIcon->setPixmap(Icon32x32());
    // Close, at the bottom right below the copyright line: the default button, so that Return closes
    // the box as Escape does.
    cmdClose = new PushButtonCP(QStringLiteral("Close"), this);
    cmdClose->setGeometry(301, 130, 80, PushButtonCP::kHeight);
    cmdClose->setFont(small);
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Event_Open.
    lblCap[3]->setCursor(Qt::PointingHandCursor);
}

// The box must come from `new`, since WA_DeleteOnClose makes it delete itself once closed. exec()
// returns only then, and the box is not used afterwards.
void frmAbout::ShowModal(QWidget* parent) {
    QPointer<frmAbout> box = new frmAbout(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

// The result goes back through eventFilter, where false lets the label receive the press as well.
bool frmAbout::lblCap_MouseDown(int index) {
    if (index == 3) QDesktopServices::openUrl(QUrl(kWebAddress));
    return false;
}

// Any mouse button counts, as the button is not looked at. Events other than a press on one of the
// labels go to the base class.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < int(lblCap.size()); ++i)
            if (watched == lblCap[size_t(i)]) return lblCap_MouseDown(i);
    return QDialog::eventFilter(watched, event);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawLine(62, 95, 380, 95);
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawLine(62, 96, 380, 96);
}

}  // namespace player
