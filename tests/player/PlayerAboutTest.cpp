// The about box from the button and from the menu, its fixed content, the link that opens the web
// page on a press, the box closed by Escape, Return and its Close button, the File menu with About and
// Quit (Ctrl+Q closes the player as a close does) and the Play menu with its keys.
#include "tests/player/PlayerWindowFixture.h"

#include "player/MenuBar1.h"
#include "player/PlayerSettings.h"
#include "player/frmAbout.h"
#include "tests/editor/foundation/ModalHelper.h"

#include "editor/ui/PushButtonCP.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>

namespace {

using namespace playertest;

// Receives the web addresses the player asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

class PlayerAboutTest : public PlayerWindowFixture {};

// What the box shows, then presses on each label, and the way the box is closed. The steps run while
// the opener waits in the box's own loop.
enum class CloseBy { Escape, Return, Button };
struct AboutVisit {
    CloseBy closeBy = CloseBy::Button;
    bool seen = false;
    QStringList texts;
    QSize size;
    bool iconShown = false;
    bool openAfterLabels = false;
    bool closed = false;
    Qt::CursorShape linkCursor = Qt::ArrowCursor;
};

void VisitAbout(AboutVisit& visit) {
    WhenShown<player::frmAbout>([&visit](player::frmAbout* box) {
        visit.seen = true;
        for (QLabel* label : box->lblCap) visit.texts << label->text();
        visit.size = box->size();
        visit.iconShown = !box->imgIcon->pixmap().isNull();
        visit.linkCursor = box->lblCap[3]->cursor().shape();
        for (int i = 0; i < 4; ++i) QTest::mousePress(box->lblCap[size_t(i)], Qt::LeftButton, {}, QPoint(3, 3));
        visit.openAfterLabels = box->isVisible();
        switch (visit.closeBy) {
            case CloseBy::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
            case CloseBy::Return: QTest::keyClick(box, Qt::Key_Return); break;
            case CloseBy::Button: QTest::mouseClick(box->cmdClose, Qt::LeftButton); break;
        }
        visit.closed = !box->isVisible();
        // Were it left open, the opener would wait for ever.
        if (!visit.closed) box->close();
    });
}

TEST_F(PlayerAboutTest, TheButtonAndTheMenuOpenTheSameBoxWhoseLinkOpensOnThePress) {
    ASSERT_TRUE(Open(CopyRendered()));
    UrlCatcher urls;
    AboutVisit fromButton, fromMenu, fromMenuAgain;
    fromButton.closeBy = CloseBy::Button;
    fromMenu.closeBy = CloseBy::Escape;
    fromMenuAgain.closeBy = CloseBy::Return;
    VisitAbout(fromButton);
    QTest::mouseClick(W().cmdAbout, Qt::LeftButton);
    ASSERT_TRUE(fromButton.seen);
    auto* menu = static_cast<player::MenuBar1*>(W().menuBar());
    for (AboutVisit* visit : {&fromMenu, &fromMenuAgain}) {
        VisitAbout(*visit);
        menu->FileAbout->trigger();
        ASSERT_TRUE(visit->seen);
    }

    for (const AboutVisit* visit : {&fromButton, &fromMenu, &fromMenuAgain}) {
        SCOPED_TRACE(int(visit->closeBy));
        EXPECT_EQ(visit->texts, (QStringList{"Korvenix Blendivore Standalone Player", Program::VersionText(),
                                             player::kCopyrightText, player::kWebAddress}));
        EXPECT_EQ(visit->size, QSize(401, 162));
        EXPECT_TRUE(visit->iconShown);
        EXPECT_TRUE(visit->openAfterLabels);
        EXPECT_TRUE(visit->closed);
        EXPECT_EQ(visit->linkCursor, Qt::PointingHandCursor);
    }
    // Only the link label opened the page, once for each visit.
    EXPECT_EQ(urls.opened, (QStringList{player::kWebAddress, player::kWebAddress, player::kWebAddress}));
    // Playback went on meanwhile.
    EXPECT_TRUE(W().tmrDisplay->isActive());
}

TEST_F(PlayerAboutTest, TheFileMenuHoldsAboutAndQuitAndQuitClosesThePlayer) {
    const std::string package = CopyRendered();
    ASSERT_TRUE(Open(package));
    QList<QAction*> top = W().menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    QList<QAction*> items = top[0]->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "About Blendivore Player");
    EXPECT_EQ(items[1]->text(), "&Quit");
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction* item : items) EXPECT_FALSE(item->isSeparator());

    W().scrSpeed->setValue(42);
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    QTest::keyClick(&W(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(W().isVisible());
    EXPECT_EQ(Quits(), std::vector<int>{0});
    EXPECT_NE(ReadIndex(package).find("Speed=42\n"), std::string::npos);
}

// The Play menu names every key of the main window beside its item; the items' shortcuts are those keys.
TEST_F(PlayerAboutTest, ThePlayMenuShowsEveryKeyBesideItsItem) {
    ASSERT_TRUE(Open(CopyRendered()));
    QList<QAction*> top = W().menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[1]->text(), "&Play");
    struct Item {
        const char* text;  // as the menu shows it: the item, a tab, its keys
        QList<QKeySequence> keys;
    };
    const Item items[] = {
        {"Play or Pause\tSpace, Return", {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}},
        {"Previous Frame\tLeft", {QKeySequence(Qt::Key_Left)}},
        {"Next Frame\tRight", {QKeySequence(Qt::Key_Right)}},
        {"First Frame\tHome", {QKeySequence(Qt::Key_Home)}},
        {"Last Frame\tEnd", {QKeySequence(Qt::Key_End)}},
        {"", {}},  // a separator
        {"Full Screen\tF11, F", {QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_F)}},
        {"Leave Full Screen\tEsc", {QKeySequence(Qt::Key_Escape)}},
    };
    const QList<QAction*> shown = top[1]->menu()->actions();
    ASSERT_EQ(shown.size(), qsizetype(std::size(items)));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(items[i].text);
        EXPECT_EQ(shown[i]->isSeparator(), items[i].keys.isEmpty());
        EXPECT_EQ(shown[i]->text(), QString::fromLatin1(items[i].text));
        EXPECT_EQ(shown[i]->shortcuts(), items[i].keys);
        EXPECT_EQ(shown[i]->isEnabled(), true);
    }
}

}  // namespace

#include "PlayerAboutTest.moc"
