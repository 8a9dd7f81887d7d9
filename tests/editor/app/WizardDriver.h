// For tests of the new-project wizard: the user's clicks, run on the wizard once it is up while the
// code under test holds it open modally.
#pragma once

#include "editor/dialogs/frmProjectWizard.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/AppSandbox.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace apptest {

// Opens the wizard through `open` and runs `clicks` on it once; its file chooser answers `files`
// meanwhile. False when the wizard never came up.
inline bool DriveWizard(const std::vector<core::FolderItem>& files, const std::function<void(frmProjectWizard&)>& clicks,
                        const std::function<void()>& open) {
    const auto keep = frmProjectWizard::Hooks();
    frmProjectWizard::Hooks().ChooseFiles = [&files](QWidget*) { return files; };
    bool driven = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmProjectWizard* w = VisibleWindow<frmProjectWizard>();
        if (!w || driven) return;
        driven = true;
        clicks(*w);
    });
    driver.start();
    open();
    driver.stop();
    frmProjectWizard::Hooks() = keep;
    return driven;
}

// Opens the wizard through `open` and runs `steps` one after the other as the user takes them: each
// when the wizard is on screen as the modal window, with the event loop run between two steps; its
// file chooser answers `files` meanwhile. The number of steps run: fewer when the wizard went away
// before the last one.
using WizardStep = std::function<void(frmProjectWizard&)>;
inline size_t StepThroughWizard(const std::vector<core::FolderItem>& files, const std::vector<WizardStep>& steps,
                                const std::function<void()>& open) {
    const auto keep = frmProjectWizard::Hooks();
    frmProjectWizard::Hooks().ChooseFiles = [&files](QWidget*) { return files; };
    size_t done = 0;
    bool running = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmProjectWizard* w = VisibleWindow<frmProjectWizard>();
        if (!w || running || done == steps.size() || QApplication::activeModalWidget() != w) return;
        running = true;
        steps[done++](*w);
        running = false;
    });
    driver.start();
    open();
    driver.stop();
    frmProjectWizard::Hooks() = keep;
    return done;
}

// The first clicks of a new list project: past the welcome page, a sequence morph of a list chosen.
inline void StartAListMorph(frmProjectWizard& w) {
    w.cmdNext->click();     // welcome: start a new project
    w.optType[2]->click();  // a sequence morph of a list
    w.cmdNext->click();
}

}  // namespace apptest
