// The shipped help page against the running editor: every menu item it names is an item of the
// menu bar the start-up builds, and what it says of undo holds: Delete Sequence cannot be undone.
#include "editor/app/frmMainMenus.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace apptest {
namespace {

class HelpPage : public ProgramWiring {
protected:
    static QString HelpText() {
        QFile file(Local::ResourcesFolder().Child(QStringLiteral("Help")).Child(QStringLiteral("index.html")).NativePath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).simplified();
    }
    static QString Plain(QString text) { return text.remove(QLatin1Char('&')); }
    // True when the menu titled `top` holds, at any depth, an item that reads `item` (the Undo and
    // Redo items add the name of their step).
    bool HasItem(const QString& top, const QString& item) {
        for (QAction* menu : Bar().actions()) {
            if (!menu->menu() || Plain(menu->text()) != top) continue;
            std::function<bool(QMenu*)> holds = [&](QMenu* m) {
                for (QAction* a : m->actions()) {
                    const QString text = Plain(a->text());
                    if (text == item || text.startsWith(item + QLatin1Char(' '))) return true;
                    if (a->menu() && holds(a->menu())) return true;
                }
                return false;
            };
            if (holds(menu->menu())) return true;
        }
        return false;
    }
};

TEST_F(HelpPage, EveryMenuItemItNamesIsInTheMenuBar) {
    StartWithTwoPictures();
    const QString help = HelpText();
    ASSERT_FALSE(help.isEmpty());
    const QRegularExpression path(QStringLiteral("<b>([^<&]+) &gt; ([^<]+)</b>"));
    int named = 0;
    for (const QRegularExpressionMatch& m : path.globalMatch(help)) {
        ++named;
        EXPECT_TRUE(HasItem(m.captured(1).trimmed(), m.captured(2).trimmed()))
            << "the help names " << m.captured(0).toStdString() << ", which the menu bar does not hold";
    }
    EXPECT_GT(named, 5);
}

TEST_F(HelpPage, WhatItSaysOfUndoHoldsForDeleteSequence) {
    const QString help = HelpText();
    EXPECT_FALSE(help.contains(QStringLiteral("Every edit can be undone")));
    EXPECT_TRUE(help.contains(QStringLiteral("Delete Sequence</b> asks before it deletes, and a deleted sequence stays deleted")));

    StartWithTwoPictures();
    Choose("mnuSeqSub", 0);  // Sequence > Add Sequence
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    WhenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    Choose("mnuSeqSub", 2);  // Sequence > Delete Sequence, answered Yes
    ASSERT_EQ(Local::MORPH->SeqTotal, 1);
    App::Event_EnableMenuItems();
    QAction* undo = Bar().Item(QStringLiteral("mnuEditSub"), 0);
    ASSERT_TRUE(undo);
    EXPECT_FALSE(undo->isEnabled()) << "Undo offers " << undo->text().toStdString() << " after Delete Sequence";
}

}  // namespace
}  // namespace apptest
