// For tests of the diagnosis in the running editor: the user's answers once the set-up window is up
// (Next, and Yes to both checks, through to Finish), with the pages seen and what the editor held
// while the sample was being checked.
#pragma once

#include "editor/dialogs/config/frmConfig.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace apptest {

struct DiagnosisRun {
    std::vector<int32_t> pages;
    // The project file the editor had open on the preview check.
    QString checkedProject;
};

// Answers every page of the next diagnosis that shows; the run fills `run`. A page that does not
// move on ends the window, so that the test fails instead of waiting for an answer.
inline void AnswerTheDiagnosis(std::shared_ptr<DiagnosisRun> run) {
    WhenShown<frmConfig>([run](frmConfig* window) {
        while (!window->Closed() && window->isVisible()) {
            const int32_t page = window->NowShowNo;
            run->pages.push_back(page);
            if (page == frmConfig::kPreviewCheck && Local::EDIT)
                run->checkedProject = Local::EDIT->EditProjectName.Name();
            window->cmdOK->click();
            if (!window->Closed() && window->NowShowNo == page) {
                window->done(QDialog::Rejected);
                return;
            }
        }
    });
}

}  // namespace apptest
