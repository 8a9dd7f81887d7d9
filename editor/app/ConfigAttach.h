// The set-up window (frmConfig) attached to the start-up and to the Tools menu.
#pragma once

namespace App {

// Fills the start-up hooks ConfigFirstRun (task 0) and ConfigDiagnosis (task 4), and the Tools
// menu's openers: diagnosis (4), performance test (5, on the sample project when nothing is
// previewed yet), skin (3), skin colour (6) and language (1). The program calls it before the
// start-up.
void AttachConfigWindow();

}  // namespace App
