// Format popups' rows (FormatRows.h).
#include "editor/ui/FormatRows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStandardItemModel>

#include <algorithm>

namespace UI {

void AddFormatRow(QComboBox* list, const QString& name, const QString& why) {
    if (why.isEmpty()) {
        list->addItem(name);
        return;
    }
    list->addItem(name + QStringLiteral(" \u2014 ") + why);
    // A combo box's default model is a QStandardItemModel; with another model the reason is still
    // shown but the row stays enabled.
    if (auto* rows = qobject_cast<QStandardItemModel*>(list->model()))
        if (QStandardItem* row = rows->item(list->count() - 1)) row->setEnabled(false);
}

// A row outside the list, or a list with another kind of model, counts as not choosable.
bool FormatRowEnabled(const QComboBox* list, int row) {
    const auto* rows = qobject_cast<const QStandardItemModel*>(list->model());
    const QStandardItem* item = rows ? rows->item(row) : nullptr;
    return item && item->isEnabled();
}

void WidenFormatList(QComboBox* list) {
    int longest = 0;
    for (int i = 0; i < list->count(); ++i)
        longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // A longest text of 200 with a frame of 1 gives 200 + 2 * (1 + 4) + 16 = 226.
    list->view()->setMinimumWidth(longest + 2 * (list->view()->frameWidth() + 4) + 16);
}

}  // namespace UI
