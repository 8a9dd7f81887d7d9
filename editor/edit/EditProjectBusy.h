// The project half's bracket: while an open, append, save or export runs the autosave waits.
#pragma once

#include "editor/edit/clsEdit.h"

class ProjectBusyScope {
public:
    explicit ProjectBusyScope(clsEdit& edit) : mEdit(edit) { ++mEdit.mProjectBusy; }
    ~ProjectBusyScope() { --mEdit.mProjectBusy; }
    ProjectBusyScope(const ProjectBusyScope&) = delete;
    ProjectBusyScope& operator=(const ProjectBusyScope&) = delete;

private:
    clsEdit& mEdit;
};

namespace Edit {

// The language text MAIN/key with its "%s" replaced by the argument; the key itself without
// language tables.
QString MainText(const QString& key, const QString& argument = {});

}  // namespace Edit
