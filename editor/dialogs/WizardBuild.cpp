// The list build of the new-project wizard: sequences, key frames, dots and storyboard.
#include "editor/dialogs/WizardBuild.h"

#include "editor/dialogs/WizardPlan.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <memory>

namespace Wizard {

namespace {

// A fresh key frame in edit slot k.
clsFrame& NewFrame(int32_t k) {
    Local::EF[size_t(k)] = std::make_shared<clsFrame>();
    Local::EFNo[size_t(k)] = k;
    clsFrame& frame = *Local::EF[size_t(k)];
    frame.Index(k);
    return frame;
}

// A picture into slot k; the other frame's dots carried across at the same fractions, paired when
// the setting says so, else as placeholders.
bool LoadPicture(int32_t k, const core::FolderItem& file, bool offerCopy) {
    clsFrame& frame = NewFrame(k);
    frame.ViewMode(11);
    if (!frame.LoadSource(file, false, offerCopy, true)) return false;
    clsEdit& edit = *Local::EDIT;
    if (edit.HasFrame(1 - k)) {
        clsFrame& other = *Local::EF[size_t(1 - k)];
        const int32_t c = other.DotCount();
        if (c > 0) {
            if (!DotsFit(c)) return false;
            other.DotsFormat();
            if (!frame.DotsTransmit(c)) return false;
            const bool sync = Local::PROF && Local::PROF->AddDotSync();
            for (int32_t j = 0; j < c; ++j) {
                if (sync) {
                    frame.DotSetStatus(j, Local::Paired);
                    other.DotSetStatus(j, Local::Paired);
                } else {
                    frame.DotSetStatus(j, Local::Dummy);
                }
            }
            if (sync) other.DotTrans();
        }
    }
    frame.CreateFrame();
    return true;
}

// An edit-frame file into slot k, its dots paired with the other frame's. Nothing is built unless
// this very read succeeded: a record left from an earlier read is never used.
bool LoadEditFrame(int32_t k, const core::FolderItem& file) {
    clsEdit& edit = *Local::EDIT;
    edit.GetEditingFrameInfo(file);
    if (!Local::NowFramePack || !DotsFit(Local::NowFramePack->TotalPT)) return false;
    clsFrame& frame = NewFrame(k);
    frame.UnPack(false);  // a picture it cannot load has been told; the frame stays as far as it got
    frame.BLEFile(file);
    frame.ViewScale(Local::NowFrameView.ViewScale);
    frame.ViewMode(Local::NowFrameView.ViewMode);
    Local::EFView[size_t(k)] = Local::NowFrameView.ViewRect;
    // Both frames are cut to their placed dots before the surplus gets placeholders, so the pair
    // never grows past the larger placed count, which the limit holds. Both files' lines stay.
    edit.DotProcess(k, frame.DotCount(), true);
    return true;
}

// The file of a row into slot k; a picture loaded before in this build takes the file that load
// took, with no question.
bool LoadInto(int32_t k, const core::FolderItem& file, TakenPictures& taken) {
    if (Common::IsFileEXT(file.Name(), QStringLiteral("ble"))) return LoadEditFrame(k, file);
    const auto known = taken.find(file.NativePath());
    if (known != taken.end() && known->second.Exists()) return LoadPicture(k, known->second, false);
    if (!LoadPicture(k, file, true)) return false;
    taken[file.NativePath()] = Local::EF[size_t(k)]->File;
    return true;
}

}  // namespace

BuildResult BuildListProject(int32_t task, const std::vector<core::FolderItem>& files, int32_t* failedRow,
                             TakenPictures* taken) {
    const std::vector<PlannedSequence> plan = BuildPlan(task, int32_t(files.size()));
    if (plan.empty()) return BuildResult::TooFew;
    clsEdit& edit = *Local::EDIT;
    clsMovie& movie = *Local::MORPH;
    if (movie.Width() > 0) edit.Clear();
    Common::MouseWait();
    movie.ProjectType = task - kSequenceList;
    movie.SeqTotal = int32_t(plan.size());
    movie.SeqAddAll();
    const int32_t total = movie.SeqTotal;
    EditHost& host = Edit::Host();
    if (total > 1) {
        movie.SeqTotal = 0;  // from here it counts the sequences built
        if (!host.StoryboardVisible()) host.MenuViewFunc(7);
    }
    TakenPictures ownTaken;
    TakenPictures& pictures = taken ? *taken : ownTaken;
    for (int32_t i = 0; i < total; ++i) {
        if (i > 0) movie.SeqSwitchOnly(i);
        // As when a project is opened: with memory short, pictures of other sequences are let go.
        movie.MemoryProtect(i);
        Local::EF = {};
        const PlannedSequence& s = plan[size_t(i)];
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t row = k == 0 ? s.source : s.target;
            if (row < 0) break;
            const core::FolderItem& file = files[size_t(row)];
            if (!LoadInto(k, file, pictures)) {
                if (failedRow) *failedRow = row;
                // Why the picture was refused, as the system or the decoder said it, on a line of its own.
                const QString reason = Local::EF[size_t(k)] ? Local::EF[size_t(k)]->LoadFailure() : QString();
                Edit::ProjectHost().ShowError(Common::WithFileReason(
                    Edit::MainText(QStringLiteral("ImportErr"), file.NativePath()), file.NativePath(), reason));
                edit.Clear();
                Common::MouseNormal();
                return BuildResult::Failed;
            }
        }
        Local::NOWSEQ->PushSF();
        movie.SeqTotal = i + 1;
        if (host.StoryboardVisible()) Model::Host().SeqAppendList(i);
    }
    movie.SeqSwitchForce();
    movie.SeqSwitch(0);
    edit.EditStart();
    if (host.StoryboardVisible()) host.SeqLocateList();
    edit.EditChanged();
    Common::MouseNormal();
    return BuildResult::Built;
}

}  // namespace Wizard
