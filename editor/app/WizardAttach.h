// The new-project wizard at the end of the start-up, when no project was opened and the user has not
// turned it off.
#pragma once

namespace App {

void AttachProjectWizard();

}  // namespace App
