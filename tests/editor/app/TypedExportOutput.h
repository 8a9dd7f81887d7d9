// The export's save dialog answered with the file a user types, its errors kept and its results not
// opened: the exporter's own surroundings otherwise.
#pragma once

#include "editor/export/ExportUi.h"

#include <QStringList>

namespace apptest {

class TypedExportOutput : public ExportUi {
public:
    core::FolderItem output;
    QStringList errors;
    core::FolderItem ChooseOutput(QWidget*, const core::FolderItem&, const QString&, const QString&,
                                  const QString&) override {
        return output;
    }
    void ShowError(const QString& text) override { errors << text; }
    void AutoOpenFile(const core::FolderItem&) override {}
};

}  // namespace apptest
