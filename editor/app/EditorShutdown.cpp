#include "editor/app/EditorShutdown.h"

#include "editor/app/EditorHooks.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/PreviewSurface.h"
#include "editor/dialogs/ViewerThumbJobs.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/Guarded.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ExtractionFolders.h"
#include "editor/ui/skin/clsSkin.h"

#include <exception>

namespace App {

namespace {

// Each step runs guarded: an error in it is dropped so that the steps after it (above all the
// settings) still run.
using Common::Guarded;

}  // namespace

bool ShutdownEditor(Declares::PreviewSurface* surface, bool tell) {
    Guarded([] { Local::EDIT.reset(); });
    Guarded([] { Local::SEQLIST.reset(); });
    Guarded([] {
        if (Hooks().QuitFaceEngine) Hooks().QuitFaceEngine();
    });
    Guarded([surface] {
        // The sequences' key frames and the morph view end in the engine, on the preview's context.
        const bool current = surface && surface->MakeCurrent();
        Local::NOWSEQ.reset();
        for (auto& frame : Local::EF) frame.reset();
        Local::MORPH.reset();
        if (current) surface->DoneCurrent();
    });
    Guarded([] { Local::EXPORT.reset(); });
    // The open project's unpacked files go with it, unless an autosave left for the next start
    // may name them (that start's recovery takes them over).
    Guarded([] {
        const core::FolderItem autosave = clsEdit::AutoSaveFile();
        if (autosave.IsNull() || !autosave.Exists()) ExtractionFolders::RemoveInUse();
    });
    Guarded([] { Local::SKIN.reset(); });
    // A thumbnail being decoded ends before the engine's drawing does.
    Guarded([] { ViewerThumbs::EndThreads(); });
    try {
        Declares::libGraphQuit();
    } catch (const Declares::BindingFailure&) {
        // The library went away or never came: there is nothing left to stop.
    }
    bool written = true;
    if (Local::PROF) {
        written = Local::PROF->WriteBack();
        if (!written) {
            if (!tell) Local::PROF->Tell = nullptr;
            Local::PROF->TellTrouble();
        }
        Local::PROF.reset();
    }
    Local::LAN.reset();
    return written;
}

}  // namespace App
