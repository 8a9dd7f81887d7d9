// The editor's parts attached to each other as the program runs them: the edit controller, the
// sequence list, the menu bar, the project life cycle, the configuration window and the new-project
// wizard. main() calls it before the start-up, and so does every test of the running program.
#pragma once

namespace App {

void AttachProgram();

}  // namespace App
