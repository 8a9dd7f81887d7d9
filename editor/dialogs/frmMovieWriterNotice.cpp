// The movie-writer notice: its text, picture and link.
#include "editor/dialogs/frmMovieWriterNotice.h"

#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QUrl>

#include <exception>

// Puts up a small fixed-size modal notice about movie support with one link to the help page. The
// constructor lays out text, picture and link, then calls Event_Open, which fills in the
// translated words, the link colour and the hand cursor; ShowModal runs the finished window. An
// event filter on the link and the picture turns a mouse press on either into OpenHelpPage.
const QString frmMovieWriterNotice::kHelpAddress = clsProfile::kMakerHomePage + QStringLiteral("help.html#movies");

frmMovieWriterNotice::frmMovieWriterNotice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMovieWriterNotice"));
    setWindowTitle(QStringLiteral("Movie Support"));
    // CustomizeWindowHint drops the default window decorations, so the frame gets just the title
    // and the close button named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setGeometry(20, 12, 400, 51);
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHint->setTextInteractionFlags(Qt::NoTextInteraction);
    imgDownload = new QLabel(this);
    imgDownload->setObjectName(QStringLiteral("imgDownload"));
    imgDownload->setGeometry(68, 61, 24, 24);
    imgDownload->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgDownload->setFocusPolicy(Qt::NoFocus);
    imgDownload->setAttribute(Qt::WA_TranslucentBackground);
    // With no icon the label stays blank, yet it keeps its 24 by 24 area and a press on it still
    // opens the page.
    if (!ICON_DOWNLOAD().isNull()) imgDownload->setPixmap(QPixmap::fromImage(ICON_DOWNLOAD()));
    lblLink = new QLabel(kHelpAddress, this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setGeometry(100, 64, 274, 16);
    // The address is plain text, not a QLabel hyperlink; the event filter below is what makes it
    // react to a press.
    lblLink->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont underlined = lblLink->font();
    underlined.setUnderline(true);
    lblLink->setFont(underlined);
    lblLink->installEventFilter(this);
    imgDownload->installEventFilter(this);
    // Comes last because it works on the labels created above.
    Event_Open();
}

void frmMovieWriterNotice::ShowModal(QWidget* parent) {
    frmMovieWriterNotice notice(parent);
    notice.exec();
}

void frmMovieWriterNotice::Event_Open() {
    // Without a language object the English title from the constructor stays and the hint is left
    // empty.
    if (Local::LAN) {
        setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("NOTICE"), QStringLiteral("Caption")));
        lblHint->setText(Local::LAN->GetLanStr(QStringLiteral("NOTICE"), QStringLiteral("QuickTime")));
    }
    QPalette link = lblLink->palette();
    // A label paints its text in the WindowText role, so the dialog's link colour is copied into
    // that role.
    link.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    lblLink->setPalette(link);
    // This runs inside the constructor, where an escaping exception would stop the notice from
    // opening; a custom cursor that fails to load is replaced by Qt's own hand.
    try {
        const QCursor& hand = Resource::LoadCustomMouseCursor(Resource::CURSOR_HANDPICK);
        lblLink->setCursor(hand);
        imgDownload->setCursor(hand);
    } catch (const std::exception&) {
        lblLink->setCursor(Qt::PointingHandCursor);
        imgDownload->setCursor(Qt::PointingHandCursor);
    }
}

bool frmMovieWriterNotice::eventFilter(QObject* watched, QEvent* event) {
    // The button is not looked at, so a right or middle press opens the page as a left one does.
    if (event->type() == QEvent::MouseButtonPress && (watched == lblLink || watched == imgDownload)) {
        OpenHelpPage();
        return false;  // the press is not claimed
    }
    return QDialog::eventFilter(watched, event);
}

void frmMovieWriterNotice::OpenHelpPage() {
    // Only our own fixed address, and only a web or file address, reaches the opener.
    const QUrl address(kHelpAddress, QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QStringLiteral("https") && scheme != QStringLiteral("http") &&
                               scheme != QStringLiteral("file")))
        return;
    // The opener runs detached, so the notice does not wait for it, and a failed start goes
    // unreported.
    QProcess::startDetached(Local::DesktopOpener, {address.toString(QUrl::FullyEncoded)});
}
