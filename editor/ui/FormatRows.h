// A format list's rows as every format popup shows them: a format this system cannot write is listed
// greyed, with the reason beside it, and cannot be chosen; the list opens wide enough for its
// longest row.
#pragma once

#include <QString>

class QComboBox;

namespace UI {

// Adds a row named `name`; with a reason `why` the row reads "name — why" and is greyed.
void AddFormatRow(QComboBox* list, const QString& name, const QString& why);
// Whether the row can be chosen.
bool FormatRowEnabled(const QComboBox* list, int row);
// The list opens wide enough for its longest row, the greyed rows' reasons included; the box
// itself keeps its size.
void WidenFormatList(QComboBox* list);

}  // namespace UI
