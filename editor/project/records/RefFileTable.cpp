// Registration of referenced files, first come first kept.
#include "editor/project/records/RefFileTable.h"

void RefFileTable::Register(const QString& reference, const core::FolderItem& file) {
    for (const auto& entry : mRefFiles) {
        if (entry.first == reference) return;
    }
    mRefFiles.emplace_back(reference, file);
}
