/*
 * Drives the editor's main window through the X server by running xdotool, xprop and a window
 * manager as outside processes. Each pointer or key helper blocks until xdotool exits and then
 * runs Qt events, because the editor lives in this same process and handles the input only then.
 * Menu helpers look up the QAction, click down the chain of menus that holds it, and read its
 * state once its menu is open.
 */
#include "tests/editor/app/RealDesktop.h"

#include "editor/app/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace apptest {
namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs events until `ready` holds, for two seconds at most.
template <typename F> bool WaitFor(F ready) {
    // 400 waits of 5 ms make the two seconds; the condition is tested before each wait, so one
    // that already holds costs no time.
    for (int i = 0; i < 400 && !ready(); ++i) QTest::qWait(5);
    return ready();
}

}  // namespace

void RealDesktop::SetUp() {
    // A failed assertion returns from here, so the base fixture is not set up without a window
    // manager.
    ASSERT_TRUE(mManager.Start()) << "openbox does not manage the screen";
    ProgramWiring::SetUp();
}

bool RealDesktop::XDo(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

void RealDesktop::XClick(QWidget& w, QPoint p, int button, int count) {
    const QPoint at = w.mapToGlobal(p);
    // The pointer comes in a pixel away first, as a hand moves it, so that the window sees it arrive.
    EXPECT_TRUE(XDo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x() - 1),
                     QString::number(at.y() - 1)}));
    RunEventsFor(30);
    EXPECT_TRUE(XDo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())}));
    RunEventsFor(30);
    for (int k = 0; k < count; ++k) {
        EXPECT_TRUE(XDo({QStringLiteral("click"), QString::number(button)}));
        RunEventsFor(60);
    }
}

void RealDesktop::XKeys(const char* keys) {
    // Splitting at spaces gives xdotool one argument per key: "ctrl+w" stays a single chord,
    // "Escape Escape" becomes two presses.
    EXPECT_TRUE(XDo(QStringList{QStringLiteral("key")} + QString::fromLatin1(keys).split(QLatin1Char(' '))));
    RunEventsFor(100);
}

void RealDesktop::XClickCanvas(QPoint p, int button, int count) { XClick(*startup->MainWindow()->PB, p, button, count); }

QMenu* RealDesktop::OpenMenusTo(QAction* item) {
    // The menus from the one holding the item up to the menu bar.
    std::vector<QMenu*> chain;
    QAction* a = item;
    // For an item in submenu B of menu A, the first pass finds B, the second finds A through B's
    // own action, and the third finds no QMenu, since A hangs on the menu bar. The chain is then
    // A, B.
    for (;;) {
        QMenu* holder = nullptr;
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) holder = m;
        if (!holder) break;
        chain.insert(chain.begin(), holder);
        a = holder->menuAction();
    }
    if (chain.empty()) return nullptr;
    QMenuBar& bar = Bar();
    XClick(bar, bar.actionGeometry(chain.front()->menuAction()).center());
    if (!WaitFor([&] { return chain.front()->isVisible(); })) return nullptr;
    // A submenu's entry has a place to click only once its parent is shown, hence the wait at each
    // level.
    for (size_t k = 1; k < chain.size(); ++k) {
        QMenu& parent = *chain[k - 1];
        XClick(parent, parent.actionGeometry(chain[k]->menuAction()).center());
        if (!WaitFor([&] { return chain[k]->isVisible(); })) return nullptr;
    }
    return chain.back();
}

bool RealDesktop::XChoose(const char* name, int32_t index) {
    QAction* item = Bar().Item(QString::fromLatin1(name), index);
    EXPECT_TRUE(item) << name << " " << index;
    if (!item) return false;
    QMenu* menu = OpenMenusTo(item);
    EXPECT_TRUE(menu) << "the menu of " << item->text().toStdString() << " did not open";
    if (!menu) return false;
    if (!item->isEnabled() || !item->isVisible()) {
        XKeys("Escape Escape Escape");
        return false;
    }
    XClick(*menu, menu->actionGeometry(item).center());
    RunEventsFor(100);
    return true;
}

bool RealDesktop::XEnabled(const char* name, int32_t index) {
    QAction* item = Bar().Item(QString::fromLatin1(name), index);
    EXPECT_TRUE(item) << name << " " << index;
    if (!item || !OpenMenusTo(item)) return false;
    // Read before Escape, while the menu is still open.
    const bool enabled = item->isEnabled();
    XKeys("Escape Escape Escape");
    WaitFor([] { return !QApplication::activePopupWidget(); });
    return enabled;
}

QString RealDesktop::ShownTitle() const {
    const QString out = Output(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(startup->MainWindow()->winId()),
                                                      QStringLiteral("_NET_WM_NAME")});
    // Output such as _NET_WM_NAME(UTF8_STRING) = "Girl" yields Girl; without a quoted value the
    // result is a null string.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("= \"(.*)\"")).match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

void RealDesktop::XCloseByTitleBar() {
    EXPECT_TRUE(ClickTitleBarClose(*startup->MainWindow())) << "openbox gives the main window no frame";
    RunEventsFor(200);
}

}  // namespace apptest
