// The container that fits a project file's name: "blp" binary, "xml" XML, by the last three
// characters in any letter case.
#pragma once

#include "editor/project/file/IProjectFile.h"

#include <memory>

namespace ProjectFileFactory {

// TypeMismatchException for any other ending; std::invalid_argument for no file.
std::unique_ptr<IProjectFile> CreateFileIO(const core::FolderItem& file);

}  // namespace ProjectFileFactory
