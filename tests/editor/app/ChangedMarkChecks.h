// What the running editor shows of the project's changed mark, and the user's steps around it:
// File > Save Project into the sandbox, Edit > Undo and Redo, a dot added with the add tool.
#pragma once

#include "editor/app/EditorHooks.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace apptest {

class ChangedMarkChecks : public ProgramWiring {
protected:
    // The add tool, then a click in edit view 0 at (dx, dy) pixels from its middle.
    void AddDot(int dx, int dy) {
        ClickCanvas(Middle(9));
        ClickCanvas(InEditView(0, dx, dy));
    }
    void Undo() { Choose("mnuEditSub", 0); }
    void Redo() { Choose("mnuEditSub", 1); }
    // File > Save Project; the first time, the save dialog is answered with a file in the sandbox.
    void Save() {
        const QString file = QString::fromStdString(data.File("marked.blp"));
        Answering<QFileDialog> dialog([file](QFileDialog* d) { TypeFileName(d, file); });
        QFile::remove(file);
        Choose("mnuFileSub", 9);
        RunEventsFor(50);
        ASSERT_TRUE(QFile::exists(file)) << "nothing was saved";
        ASSERT_EQ(Local::EDIT->EditProjectName.NativePath(), file);
    }
    // What the window shows of the mark: the title's modified mark, File > Save Project enabled,
    // and the save question that closing the window asks (cancelled here, so the window stays).
    void ExpectMarked(bool marked, const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(startup->MainWindow()->isWindowModified(), marked) << "the title's mark";
        App::Event_EnableMenuItems();
        EXPECT_EQ(Bar().Item(QStringLiteral("mnuFileSub"), 9)->isEnabled(), marked) << "File > Save Project";
        Answering<QMessageBox> question([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        // The question the window's close asks before it lets the project go.
        const bool letGo = App::Hooks().ProjectCheckChange();
        EXPECT_EQ(question.shown, marked) << "the save question on closing";
        EXPECT_EQ(letGo, !marked);
    }
};

}  // namespace apptest
