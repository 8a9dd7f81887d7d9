// Local's dialog filter of project files: one entry that admits both project files, the XML and
// the binary ".blp" one, followed by each of the two alone so that a save can choose its type.
#pragma once

#include <QString>

namespace Local {

// From the file types 28 (".xml") and 27 (".blp") of Local.fileTypes, with the names the language
// tables gave them: "XML name;binary name (*.xml *.blp)", then the binary type, then the XML type.
QString GetProjectFileFilter();

}  // namespace Local
