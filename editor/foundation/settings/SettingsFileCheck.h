// The settings file looked at before it is read: one that cannot be settings (a folder in its
// place, bytes that are not text or lines that are not settings, a last line cut short) is put aside
// under a name of its own, so that nothing of it is lost and a fresh file takes its place.
#pragma once

#include <QString>

#include <optional>

namespace SettingsFile {

// Why the file at `path` cannot be taken as settings (the words a message puts after its name),
// or nothing when it can or does not exist. A file that exists but cannot be opened is not
// damaged: the store says so when it reads it.
std::optional<QString> Damage(const QString& path);

// The name the damaged file is kept under: "PATH.damaged", else "PATH.damaged-2", "-3"... the
// first that is free; empty when none is.
QString SetAsideName(const QString& path);

}  // namespace SettingsFile
