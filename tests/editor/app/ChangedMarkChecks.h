// What the running editor shows of the project's changed mark on a desktop (openbox, the X
// server's pointer and keyboard), and the user's steps around it: File > Save Project into the
// sandbox, Edit > Undo and Redo, each chosen from its menu as it opens, a dot added with the add tool.
#pragma once

#include "editor/app/EditorHooks.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/RealDesktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace apptest {

class ChangedMarkChecks : public RealDesktop {
protected:
    // Item `index` of the item array `name` chosen from its menu as it opens, where it must be on.
    void Choose(const char* name, int32_t index) {
        EXPECT_TRUE(XChoose(name, index)) << name << " " << index << " is greyed as its menu shows it";
    }
    // The add tool, then a click in edit view 0 at (dx, dy) pixels from its middle.
    void AddDot(int dx, int dy) {
        XClickCanvas(Middle(9));
        XClickCanvas(InEditView(0, dx, dy));
    }
    void Undo() { EXPECT_TRUE(XChoose("mnuEditSub", 0)) << "Edit > Undo is greyed"; }
    void Redo() { EXPECT_TRUE(XChoose("mnuEditSub", 1)) << "Edit > Redo is greyed"; }
    // File > Save Project; the first time, the save dialog is answered with a file in the sandbox.
    void Save() {
        const QString file = QString::fromStdString(data.File("marked.blp"));
        Answering<QFileDialog> dialog([file](QFileDialog* d) { TypeFileName(d, file); });
        QFile::remove(file);
        ASSERT_TRUE(XChoose("mnuFileSub", 9)) << "File > Save Project is greyed";
        RunEventsFor(100);
        ASSERT_TRUE(QFile::exists(file)) << "nothing was saved";
        ASSERT_EQ(Local::EDIT->EditProjectName.NativePath(), file);
    }
    // What the desktop shows of the mark: the title bar's mark and File > Save Project as its menu
    // enables it; a marked project is asked about by the title bar's close and by Ctrl+W (where
    // File > Close Project is on), each question cancelled, so that the window and the project
    // stay. (An unmarked one is let go by either: ExpectClosesWithoutAsking.)
    void ExpectMarked(bool marked, const std::string& after) {
        SCOPED_TRACE(after);
        const QString title = ShownTitle();
        EXPECT_EQ(title.startsWith(QLatin1Char('*')), marked) << "the title bar reads " << title.toStdString();
        EXPECT_EQ(XEnabled("mnuFileSub", 9), marked) << "File > Save Project as its menu shows it";
        if (!marked) return;
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(typed ? "Ctrl+W" : "the title bar's close");
            // File > Close Project, which Ctrl+W chooses, is off while the current sequence has no picture.
            if (typed && !XEnabled("mnuFileSub", 1)) continue;
            Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
            if (typed) XKeys("ctrl+w");
            else XCloseByTitleBar();
            RunEventsFor(100);
            EXPECT_TRUE(question.shown) << "nothing was asked";
            EXPECT_TRUE(startup->MainWindow()->isVisible()) << "the window went";
        }
    }
    // The title bar's close of an unmarked project: nothing asked, the window gone.
    void ExpectClosesWithoutAsking() {
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        XCloseByTitleBar();
        RunEventsFor(200);
        EXPECT_FALSE(question.shown) << "closing asked whether to save";
        EXPECT_FALSE(startup->MainWindow()->isVisible()) << "the window stayed";
    }
};

}  // namespace apptest
