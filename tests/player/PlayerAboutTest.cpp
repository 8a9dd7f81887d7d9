// The about box from the button and from the menu, its fixed content, the link that opens the web
// page on a press, and the File menu with About and Quit (Ctrl+Q closes the player as a close does).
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

// What the box shows, then presses on each label, Escape and Return; the box stays open until its
// close button. The steps run while the opener waits in the box's own loop.
struct AboutVisit {
    bool seen = false;
    QStringList texts;
    QSize size;
    bool iconShown = false;
    bool openAfterKeys = false;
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
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        visit.openAfterKeys = box->isVisible();
        box->close();
    });
}

TEST_F(PlayerAboutTest, TheButtonAndTheMenuOpenTheSameBoxWhoseLinkOpensOnThePress) {
    ASSERT_TRUE(Open(CopyRendered()));
    UrlCatcher urls;
    AboutVisit fromButton, fromMenu;
    VisitAbout(fromButton);
    QTest::mouseClick(W().cmdAbout, Qt::LeftButton);
    ASSERT_TRUE(fromButton.seen);
    auto* menu = static_cast<player::MenuBar1*>(W().menuBar());
    VisitAbout(fromMenu);
    menu->FileAbout->trigger();
    ASSERT_TRUE(fromMenu.seen);

    for (const AboutVisit* visit : {&fromButton, &fromMenu}) {
        EXPECT_EQ(visit->texts, (QStringList{"Korvenix Blendivore Standalone Player", Program::VersionText(),
                                             player::kCopyrightText, player::kWebAddress}));
        EXPECT_EQ(visit->size, QSize(401, 162));
        EXPECT_TRUE(visit->iconShown);
        EXPECT_TRUE(visit->openAfterKeys);
        EXPECT_EQ(visit->linkCursor, Qt::PointingHandCursor);
    }
    // Only the link label opened the page, once for each visit.
    EXPECT_EQ(urls.opened, (QStringList{player::kWebAddress, player::kWebAddress}));
    // Playback went on meanwhile.
    EXPECT_TRUE(W().tmrDisplay->isActive());
}

TEST_F(PlayerAboutTest, TheFileMenuHoldsAboutAndQuitAndQuitClosesThePlayer) {
    const std::string package = CopyRendered();
    ASSERT_TRUE(Open(package));
    QList<QAction*> top = W().menuBar()->actions();
    ASSERT_EQ(top.size(), 1);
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

}  // namespace

#include "PlayerAboutTest.moc"
