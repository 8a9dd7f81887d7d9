// Choosing the container by the name's ending.
#include "editor/project/file/ProjectFileFactory.h"

#include "editor/project/file/ProjectFileBinary.h"
#include "editor/project/file/ProjectFileXML.h"

namespace ProjectFileFactory {

// Picks by name alone and never looks at the contents; the container returned is new and not yet
// opened or created.
std::unique_ptr<IProjectFile> CreateFileIO(const core::FolderItem& file) {
    if (file.IsNull()) throw std::invalid_argument("no project file");
    // No dot is required: "Trip.BLP" gives "BLP" and "tripxml" gives "xml", and both are accepted.
    const QString ending = file.Name().right(3);
    if (ending.compare(QLatin1String("blp"), Qt::CaseInsensitive) == 0) return std::make_unique<ProjectFileBinary>();
    if (ending.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0) return std::make_unique<ProjectFileXML>();
    throw TypeMismatchException();
}

}  // namespace ProjectFileFactory
