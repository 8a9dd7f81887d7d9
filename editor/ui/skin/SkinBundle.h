// The built-in skin packages of the Resources folder ("Standard.bls", "MAC.bls", "Blue.bls"), each
// read whole on first use and kept for the rest of the run.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Skin {

// The built-in names, in the order a user meets them.
const QStringList& BuiltInSkins();
// The built-in name that `name` spells in any letter case; the empty text when it is none.
QString BuiltInName(const QString& name);
// SKDATA_Standard, SKDATA_MAC, SKDATA_Blue: the bytes of the built-in package; empty when the name
// is not built in or its file is missing (a missing file is looked for again on the next call).
QByteArray SKDATA(const QString& name);

}  // namespace Skin
