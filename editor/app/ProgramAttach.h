// The whole editor attached to the start-up and the main window, as the program runs it: the
// controller, the storyboard, the menu bar, the project life cycle, the configuration window and the
// new-project wizard.
#pragma once

namespace App {

// Fills every start-up hook; main() calls it before the start-up, and so do the tests that run the
// program as it is.
void AttachEditorParts();

}  // namespace App
