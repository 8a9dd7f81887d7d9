// The editor's orderly end: the long-lived objects released in the order the main window's close
// gives, the engine's graphics ended, and the settings written back.
#pragma once

namespace Declares {
class PreviewSurface;
}

namespace App {

// Releases Local.EDIT, Local.SEQLIST, stops the face engine, releases Local.MORPH (with the preview
// surface's context current, when there is one, as the engine's morph view ends on it),
// Local.EXPORT and Local.SKIN, ends the engine's graphics, writes the settings back and releases
// Local.PROF, then Local.LAN. Objects that were never made are skipped; a missing engine library
// stops nothing. True when the settings were written (or there were none to write). Settings that
// could not be written are told, once a run, unless `tell` is false (the session is ending and
// nobody would answer): the standard error has it then.
bool ShutdownEditor(Declares::PreviewSurface* surface, bool tell = true);

}  // namespace App
