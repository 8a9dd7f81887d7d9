// Opening and appending a project: the records read in the project order into the live movie, each
// key frame's picture into the engine as it is read; the editor's state after success;
// after a failure an empty editor for an open and the project as it was for an append; the
// autosave project that cannot be read is set aside; the sample projects.
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/LiveProject.h"
#include "editor/model/ModelHost.h"
#include "editor/model/SequenceNames.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/ExtractionFolders.h"
#include "editor/project/records/RefFileTable.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UISlider.h"

#include "editor/foundation/MainText.h"

#include <QFile>

#include <memory>

QString clsEdit::ProjectOpenRead(const core::FolderItem& file, bool append, int32_t start, int32_t oldType,
                                 QString& reason, bool& moved) {
    EditHost& host = Edit::Host();
    // The live movie's reader with what the editor shows as the project comes in: the storyboard
    // for two sequences or more, the zoom the project was saved with, the enabled key-frame
    // controls, the sequences listed as they are read.
    class EditorReader : public LiveProjectReader {
    public:
        EditorReader(clsEdit& edit, EditHost& host, bool append, int32_t start, int32_t oldType)
            : LiveProjectReader(Edit::Movie(), start), mEdit(edit), mHost(host), mAppend(append), mOldType(oldType) {}

        void Movie(const MoviePack& record) override {
            if (!mHost.StoryboardVisible() && record.SeqTotal >= 2) mHost.MenuViewFunc(7);
            LiveProjectReader::Movie(record);
            if (Local::scrMag && record.mpMag >= 0 && record.mpMag <= Local::scrMag->MaxValue) {
                const Local::QuietChange quiet;
                Local::scrMag->Value(record.mpMag);
                mEdit.mMagScale = float(record.mpMag) * 0.1f + 1.0f;
            }
            if (mAppend) mMovie.ProjectType = mOldType;
        }
        void SequenceRead(int32_t index, SequencePack& record) override {
            LiveProjectReader::SequenceRead(index, record);
            if (!mAppend) return;
            // An appended sequence does not take the name of one already in the movie.
            const int32_t j = mStart + index;
            QStringList names;
            for (int32_t k = 0; k < j; ++k) names << mMovie.Seq[size_t(k)]->Description;
            Local::NOWSEQ->Description = SequenceNames::ForAppended(Local::NOWSEQ->Description, names);
        }
        FramePack& NextFrame(int32_t index, int frame) override {
            for (size_t b = 4 * size_t(frame) + 1; b <= 4 * size_t(frame) + 3; ++b)
                if (Local::uiCont[b]) Local::uiCont[b]->Enabled = true;
            return LiveProjectReader::NextFrame(index, frame);
        }
        void SequenceDone(int32_t index) override {
            LiveProjectReader::SequenceDone(index);
            // The sequence the project shows first has its pictures uploaded while the read waits
            // for the later ones.
            if (!mAppend && index == SavedSequence())
                for (int32_t i = 0; i < 2; ++i)
                    if (const auto& frame = Local::NOWSEQ->SF[size_t(i)]; frame && frame->KFClass() != 0)
                        Declares::libKeyFrameUploadWhileLoading(frame->KFClass(), i);
            if (!mHost.StoryboardVisible()) return;
            const int32_t j = mStart + index;
            mMovie.SeqTotal = j + 1;
            Model::Host().SeqAppendList(j);
        }

    private:
        clsEdit& mEdit;
        EditHost& mHost;
        const bool mAppend;
        const int32_t mOldType;
    };
    EditorReader reader(*this, host, append, start, oldType);
    const QString failKey = reader.Open(file, append ? std::optional<int32_t>(start) : std::nullopt);
    reason = reader.Failure();
    moved = reader.PicturesMoved();
    if (!failKey.isEmpty()) return failKey;
    EditStart();
    if (host.StoryboardVisible()) host.SeqLocateList();
    EditChanged();
    return {};
}

bool clsEdit::ProjectOpen(const core::FolderItem& file, bool append, bool listRecent) {
    EditProjectHost& project = Edit::ProjectHost();
    if (file.NativePath().isEmpty() || !file.Exists() || file.IsFolder()) {
        project.ShowError(Edit::MainText(QStringLiteral("FileLost"), file.NativePath()));
        return false;
    }
    const bool recovery = !append && IsAutoSaveFile(file);
    // Work recovered from a session that ended without saving it is told once. A project given back
    // after another was looked at in its place (held busy meanwhile) comes through the same file and
    // is no such work.
    const bool recovered = recovery && !ProjectBusy();
    ProjectBusyScope busy(*this);
    clsMovie& movie = Edit::Movie();
    int32_t start = 0;
    int32_t oldType = movie.ProjectType;
    int32_t oldCurrent = -1;
    const bool oldChange = EditChange;
    const int32_t oldMag = Local::scrMag ? Local::scrMag->Value() : 10;
    const float oldMagScale = mMagScale;
    if (append) {
        start = movie.SeqTotal;
        // An empty project holds one empty sequence: the appended ones take its place.
        if (start == 1 && !Local::EF[0] && !Local::EF[1] && movie.Seq.size() == 1 && movie.Seq[0] &&
            !movie.Seq[0]->SF[0] && !movie.Seq[0]->SF[1])
            start = 0;
        if (Local::NOWSEQ) {
            Local::NOWSEQ->PushSF();
            oldCurrent = Local::NOWSEQ->Index();
        }
        if (!Edit::Host().StoryboardVisible()) Edit::Host().MenuViewFunc(7);
    } else {
        if (!ProjectCheckChange()) return false;
        ClearBeforeRead();
    }
    Common::MouseWait();
    // An append that fails takes away what it unpacked; the project that was open keeps its own.
    const size_t foldersBefore = ExtractedFiles::Folders().size();
    QString failKey, reason;
    bool moved = false;
    try {
        failKey = ProjectOpenRead(file, append, start, oldType, reason, moved);
    } catch (const std::exception& error) {
        failKey = QStringLiteral("OpenError");
        reason = QString::fromUtf8(error.what());
    }
    Local::NowFramePack.reset();
    if (failKey.isEmpty()) {
        if (!append && !recovery) {
            EditProjectName = file;
            if (Local::PROF && listRecent) Local::PROF->AddFileRencent(file);
            ShowProjectTitle();
            // Pictures found elsewhere than the file names them are named where they are by a save.
            if (!moved) EditNoChanged();
        }
        Common::MouseNormal();
        // The recovered work has no file yet: the user is told that it is there to be saved.
        if (recovered) project.ShowInfo(Edit::MainText(QStringLiteral("Recovered")));
        return true;
    }
    Common::MouseNormal();
    // The autosave that cannot be read goes aside before anything is shown, so that no later
    // start opens it again, whatever becomes of this one.
    const QString setAside = recovery ? SetAsideAutoSave(file) : QString();
    project.ShowError(Common::MainFileMessage(failKey, file.NativePath(), reason));
    // Nothing of a half-read file is kept.
    if (append && start > 0) {
        // The appended sequences go; the project that was open stays as it was.
        try {
            movie.Seq.resize(size_t(start));
            movie.SeqTotal = start;
            ExtractionFolders::RemoveInUse(foldersBefore);
            movie.ProjectType = oldType;
            if (Local::scrMag) {
                const Local::QuietChange quiet;
                Local::scrMag->Value(oldMag);
            }
            mMagScale = oldMagScale;
            movie.SeqSwitchForce();
            movie.SeqSwitch(oldCurrent >= 0 && oldCurrent < start ? oldCurrent : 0);
            Local::NOWSEQ->CalcMidFrmaes();
            EditStart();
            if (Edit::Host().StoryboardVisible()) Edit::Host().SeqShowList();
            EditChange = oldChange;
            if (!oldChange) EditNoChanged();
        } catch (const std::exception&) {
            Clear();
            EditNoChanged();
        }
    } else {
        Clear();
        EditNoChanged();
    }
    if (!setAside.isEmpty()) project.ShowInfo(Edit::MainText(QStringLiteral("RecoverBad"), setAside));
    Common::CleanUI();
    return false;
}

QString clsEdit::SetAsideAutoSave(const core::FolderItem& file) {
    const QString bad = file.NativePath() + QStringLiteral(".bad");
    QFile::remove(bad);
    if (QFile::rename(file.NativePath(), bad)) return bad;
    // It cannot be kept aside: it goes, so that later starts do not open it again.
    QFile::remove(file.NativePath());
    return {};
}

QString clsEdit::SampleNameOf(const QString& caption) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0) return caption;
    return caption.left(amp) + caption.mid(amp + 1);
}

void clsEdit::ProjectOpenSamples(const QString& caption) {
    const QString name = SampleNameOf(caption) + QStringLiteral(".blp");
    const core::FolderItem folder = Local::PROF ? Local::PROF->SamplesPath() : core::FolderItem();
    ProjectOpen(folder.NativePath().isEmpty() ? core::FolderItem() : folder.Child(name), false);
}
