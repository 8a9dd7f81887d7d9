// Why the last export failed, as the line under its message gives it: the system's words for an
// error number (in Qt's words, as every file message quotes them), or the words of the library or the
// step that refused. The engine's writers keep theirs (ExportLastError); the editor's own part of an
// export (its file work, the movie writer, the player package) notes its here.
#pragma once

#include <QString>

namespace Declares {

// Forgets every reason noted, the engine's too: an export starts.
void ClearExportReason();
// Notes the reason of the editor's own part; the first one noted since the clear is kept.
void NoteExportReason(const QString& reason);
// Notes the system's words for the error number.
void NoteExportSystemError(int errorNumber);
// The reason: the editor's own when it noted one, else the engine writers'; empty when none is known.
QString LastExportReason();

}  // namespace Declares
