// The file types of the open and save dialogs (Local.fileTypes) and the filter of the picture
// formats the program writes (Local.SaveGraphFilter), built once with the editor controller.
#pragma once

namespace Edit {

// Fills the 29 descriptors: extensions, fixed names, the names of the export formats from the
// common texts "Format1" to "Format7", and the language's names of the picture, frame, dot and
// project types where it has them (a language loaded later renames those again).
void BuildFileTypes();

}  // namespace Edit
