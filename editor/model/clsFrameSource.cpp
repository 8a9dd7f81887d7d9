// A key frame's picture: found again when it moved, looked for when it cannot be read, worked on as
// a reduced copy when it is larger than the warning size (as the questions in use answer), and
// loaded into the engine key frame; a frame record unpacked into the key frame (one made on the
// picture as its file stores it on its side carried over to the upright picture); the engine key
// frame rebuilt.
#include "editor/model/clsFrame.h"

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/DeclaresUnavailable.h"
#include "editor/bindings/ExportReason.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/foundation/LocalFilterKinds.h"
#include "editor/model/PictureQuestions.h"
#include "editor/model/StoredSideways.h"
#include "editor/foundation/ShownNumbers.h"

#include <QFile>

#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The reduced copy's name beside the picture: head + "_s" + n + "." + extension, n from 1 to 1000.
core::FolderItem CopyName(const core::FolderItem& picture, const QString& extension, int n) {
    QString head, ignored;
    Common::GetNameFromString(picture.Name(), head, ignored);
    return picture.Parent().Child(head + QStringLiteral("_s") + QString::number(n) + QLatin1Char('.') + extension);
}

// The first n from 1 to 1000 whose copy name is free, for the question to name; 0 when all are taken.
int FreeCopyNumber(const core::FolderItem& picture, const QString& extension) {
    for (int n = 1; n <= 1000; ++n) {
        const QFileInfo copy(CopyName(picture, extension, n).NativePath());
        if (!copy.exists() && !copy.isSymLink()) return n;  // a dangling link takes its name too
    }
    return 0;
}

// A new, empty file for the reduced copy: the first free name from number `from` on (the one the
// question named, unless something took it since). Made exclusively, so no file is ever replaced;
// the empty reference when every name is taken or none can be made, `error` then the system's error
// number (EEXIST when every name is taken).
core::FolderItem ReservedCopyName(const core::FolderItem& picture, const QString& extension, int from, int& error) {
    error = EEXIST;
    for (int n = from; n >= 1 && n <= 1000; ++n) {
        const core::FolderItem copy = CopyName(picture, extension, n);
        const int fd = ::open(copy.EncodedPath().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return copy;
        }
        error = errno;
        if (error != EEXIST) return {};
    }
    return {};
}

float Rescaled(float position, float oldOrigin, int32_t oldSide, int32_t newSide) {
    const double v = double(position + oldOrigin) / double(oldSide) * double(newSide);
    return std::isfinite(v) ? float(v) : position;
}

}  // namespace

bool clsFrame::LoadSource(core::FolderItem file, bool replace, bool checkSize, bool resetCrop) {
    mLoadFailure.clear();
    if (mIndex < 0 || file.IsNull()) return false;
    core::FolderItem g;
    int32_t w = 0, h = 0, frames = 0;
    bool alpha = false;
    for (;;) {
        g = Local::PROF ? Local::PROF->GetFullPosFileReplaced(file) : file;
        if (!g.IsNull() && Declares::libImageFileFullInfo(g, w, h, alpha, frames)) break;
        mLoadFailure = g.IsNull() ? QString() : Declares::libImageFileFailure();
        // A file (or a folder) that is there but holds no picture the decoders read is not looked for
        // elsewhere: the reason says what it is.
        if (!g.IsNull() && QFileInfo::exists(g.NativePath())) return false;
        if (!Model::Questions().LookForMissing(file)) return false;
        mLoadFailure.clear();
        Declares::libSetOpenAVIIndex(mIndex);
        const core::FolderItem chosen = Model::Questions().ChooseInPlaceOf(file);
        if (chosen.IsNull()) return false;
        file = chosen;
        Local::SourceReplacePath = chosen.Parent();
    }
    mAVIFrames = frames;

    const Local::POINTAPI limit = Local::PROF ? Local::PROF->WarningSize() : Local::POINTAPI{};
    if (checkSize && Local::PROF && (limit.x < w || limit.y < h)) {
        const QString extension = alpha ? QStringLiteral("png") : QStringLiteral("jpg");
        // The question names the copy a Yes writes: its file, its folder and its size.
        const int n = FreeCopyNumber(g, extension);
        int32_t cw = limit.x, ch = limit.y;
        Declares::libImageFileResizedSize(w, h, cw, ch);
        const core::FolderItem named = CopyName(g, extension, n > 0 ? n : 1);
        if (Model::Questions().WorkOnReducedCopy(w, h, named, cw, ch)) {
            int error = EEXIST;
            const core::FolderItem copy = n > 0 ? ReservedCopyName(g, extension, n, error) : core::FolderItem();
            QString notWritten;
            bool copied = false;
            if (!copy.IsNull()) {
                Common::MouseWait();
                cw = limit.x;
                ch = limit.y;
                Declares::ClearExportReason();  // no earlier export's reason is taken for this copy's
                if (Declares::libImageFileResize(g, copy, extension, cw, ch)) {
                    g = copy;
                    w = cw;
                    h = ch;
                    copied = true;
                } else {
                    notWritten = Declares::LastExportReason();
                    QFile::remove(copy.NativePath());
                }
                Common::MouseNormal();
            } else {
                notWritten = Common::SystemReason(error);
            }
            // The question promised a copy: the user hears that there is none, and why.
            if (!copied) Model::Questions().ReducedCopyNotWritten(copy.IsNull() ? named : copy, notWritten);
            resetCrop = true;
        }
    }

    const float oldX1 = mCrop.Zone.x1, oldY1 = mCrop.Zone.y1;
    const Local::POINTAPI oldSize = mSourceSize;
    File = g;
    mSourceSize = {w, h};
    if (resetCrop) {
        mCrop = {};
        mCrop.Zone = {0, 0, float(w), float(h)};
        mFilter.Total = 0;
        mShowSrc.x = 0;
        mShowSrc.y = 0;
        mShowSrc.w = w;
        mShowSrc.h = h;
    }
    Declares::libSetOpenAVIIndex(mIndex);
    bool success;
    // A frame whose picture could not be loaded (gone when it was copied or opened) has no engine
    // key frame to put the new picture in: it gets one, and keeps its dots as a replace does.
    if (!replace || !mKFClass) {
        mKFClass = EngineKeyFrame::Own(Declares::libKeyFrameSetSource(mIndex, g));
        success = mKFClass != nullptr;
        if (!success) mLoadFailure = Declares::libImageFileFailure();
    } else {
        success = Declares::libKeyFrameReplaceSource(mIndex, g);
        if (!success) mLoadFailure = Declares::libImageFileFailure();
    }
    if (replace) {
        // Each dot keeps its place relative to the whole picture; a picture of no size had none.
        if (oldSize.x != 0 && oldSize.y != 0) {
            for (int32_t i = 0; i < TotalPT; ++i) {
                Local::KEYPOINT& dot = PT[size_t(i)];
                dot.x = Rescaled(dot.x, oldX1, oldSize.x, w);
                dot.y = Rescaled(dot.y, oldY1, oldSize.y, h);
            }
        }
    }
    ClearSelect();
    return success;
}

bool clsFrame::UnPack(bool replace) {
    mUnPackFault = UnPackFault::Record;
    mFittedToNewSize = false;
    const std::shared_ptr<FramePack> r = Local::NowFramePack;
    if (!r) return false;
    File = r->File;
    mUnPackFault = UnPackFault::Picture;
    if (!LoadSource(File, replace, false, true)) return false;
    mUnPackFault = UnPackFault::Declined;
    const bool storedSideways = mSourceSize.x != mSourceSize.y && mSourceSize.x == r->SourceHeight() &&
                                mSourceSize.y == r->SourceWidth();
    const int orientation = storedSideways ? Model::SidewaysOrientation(File) : 0;
    if (orientation != 0) {
        // Made on the picture as its file stores it, on its side: the same picture, shown as it was.
        r->mCrop = Model::CropOnUpright(r->mCrop, orientation);
        r->mSourceSize = mSourceSize;
    } else if (mSourceSize.x != r->SourceWidth() || mSourceSize.y != r->SourceHeight()) {
        const QString sizes = QStringLiteral("(%1x%2) --> (%3x%4)")
                                  .arg(Common::ShownWhole(r->SourceWidth()), Common::ShownWhole(r->SourceHeight()),
                                       Common::ShownWhole(mSourceSize.x), Common::ShownWhole(mSourceSize.y));
        if (!Model::Questions().FitToNewSize(File, sizes)) return false;
        r->SourceWidth(mSourceSize.x);
        r->SourceHeight(mSourceSize.y);
        mFittedToNewSize = true;
    }
    mUnPackFault = UnPackFault::Record;
    mCrop = r->mCrop;
    mFilter = r->mFilter;
    Local::RepairFilterChain(mFilter);
    mCaption = r->mCaption;
    if (r->TotalPT < 0 || r->TotalPT > Local::kMaxDots || size_t(std::max(r->TotalPT, 0)) > r->PT.size()) return false;
    TotalPT = r->TotalPT;
    if (TotalPT > 0) PT.assign(r->PT.begin(), r->PT.begin() + TotalPT);
    const int32_t lines = std::clamp<int32_t>(r->TotalCL, 0, int32_t(r->CL.size()));
    TotalCL = lines;
    if (lines > 0) CL.assign(r->CL.begin(), r->CL.begin() + lines);
    DropLinesOutsideDots();
    CropTrans();
    FilterTrans();
    CaptionTrans();
    CreateFrame();
    mUnPackFault = UnPackFault::None;
    return true;
}

bool clsFrame::RecreateFrame() {
    if (!LoadSource(File, false, false, false)) return false;
    CropTrans();
    FilterTrans();
    CaptionTrans();
    CreateFrame();
    return true;
}

bool clsFrame::LoadAVIFrame(int32_t frame) { return mIndex >= 0 && Declares::libKeyFrameReplaceAVIFrame(mIndex, frame); }
