// The project half of the editor controller attached to the main window: its host over the
// window's timers, title and modified mark, the export windows, and the start-up's and the
// window's project hooks (clear, open, the save question, the autosave tick and the session's
// last autosave).
#pragma once

namespace App {

// Fills EditClear, ProjectOpen, ProjectCheckChange, AutoSaveCheck and WriteAutoSaveNow, and puts
// in the project host once the controller is made. The program calls it after
// AttachEditController, before the start-up.
void AttachProjectLifeCycle();

}  // namespace App
