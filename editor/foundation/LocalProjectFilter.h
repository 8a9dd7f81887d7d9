// Local's dialog filter of project files: the XML project file, then the binary ".blp" one.
#pragma once

#include <QString>

namespace Local {

// From the file types 28 (".xml") and 27 (".blp") of Local.fileTypes, with the names the language
// tables gave them.
QString GetProjectFileFilter();

}  // namespace Local
