// A kind of file that the open and save dialogs offer: a display name and its extensions, each
// written with its dot (".jpg").
#pragma once

#include <QString>
#include <QStringList>

namespace core {

struct FileType {
    QString Name;
    QStringList Extensions;
};

}  // namespace core
