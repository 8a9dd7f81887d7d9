// The face extractor and the movie's size. While the movie's size follows its pictures (Movie >
// Size: Same as Image 1, Same as Image 2, Average of Images), crops of another size would change it:
// the window says so before it crops and lets the user keep the size (as the movie's custom size) or
// let it follow. After the apply the size is the one the current sequence's pictures give, so that
// Movie > Size marks the size the movie has.
#include "editor/face/frmFaceExtractor.h"

#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceDetect.h"
#include "editor/face/FaceExtract.h"
#include "editor/face/FaceExtractTurn.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

namespace {

QString SizeText(int32_t w, int32_t h) {
    return QStringLiteral("%1 x %2").arg(Common::ShownWhole(w), Common::ShownWhole(h));
}

}  // namespace

Local::RECTWH frmFaceExtractor::CropZoneOf(int32_t source) {
    if (source < 1 || source > Strip.SourceTotal) return {};
    const Face::LOCATORSOURCE& s = Strip.SourceData.at(size_t(source));
    Face::FACEBASE& e = Face::Entry(s.FDNo);
    // A search dropped for a close gives no crop.
    if (!Face::DetectOnce(e, s.KFClass) || !Face::LocateOnce(e, s.KFClass) || e.FaceZone.w < 1) return {};
    const Face::TurnedCrop crop =
        Face::ExtractCropTurned(e, Face::MeanShape, FaceExtractRect, LastMovieWidth, LastMovieHeight);
    return Face::ExtractZoneOf(crop.Crop, e.SourceSize, true);
}

std::optional<Local::POINTAPI> frmFaceExtractor::MovieSizeAfter(int index) {
    if (!Local::MORPH || !Face::SizeFollowsPictures(Local::MORPH->SizeMode)) return std::nullopt;
    // The apply ends on the sequence current at opening; its pictures give the size.
    const int32_t seq = OldSeqPos;
    if (seq < 0 || size_t(seq) >= Local::MORPH->Seq.size() || !Local::MORPH->Seq[size_t(seq)]) return std::nullopt;
    int32_t w[2] = {0, 0}, h[2] = {0, 0};
    for (int32_t f = 0; f < 2; ++f) {
        const std::shared_ptr<clsFrame>& frame = Local::MORPH->Seq[size_t(seq)]->SF[size_t(f)];
        if (!frame) return std::nullopt;  // without both pictures the size does not follow them
        w[f] = frame->FrameWidth();
        h[f] = frame->FrameHeight();
        const size_t slot = size_t(2 * seq + f);
        const int32_t n = slot < Strip.EFIndex.size() ? Strip.EFIndex[slot] : 0;
        if (n < 1 || (index == 0 && n != Strip.SelectSource)) continue;
        // The key frame takes its source's crop; without a usable one it keeps its own.
        if (const Local::RECTWH z = CropZoneOf(n); Face::UsableZone(z)) {
            w[f] = z.w;
            h[f] = z.h;
        }
    }
    return Local::MORPH->SizeOfMode(Local::MORPH->SizeMode, w[0], h[0], w[1], h[1]);
}

bool frmFaceExtractor::AskMovieSize(int index) {
    const std::optional<Local::POINTAPI> after = MovieSizeAfter(index);
    if (!after || !Local::MORPH) return true;
    clsMovie& movie = *Local::MORPH;
    const int32_t W = movie.Width(), H = movie.Height();
    if (after->x == W && after->y == H) return true;
    const QString mode = Local::LAN ? Local::LAN->CommonStr(29 + movie.SizeMode) : QString();
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACEEXTRACTOR"), QStringLiteral("SizeAsk"), QString())
                                    : QString();
    const int32_t answer =
        Common::YesNoCancelMsgBox(text.arg(mode, SizeText(W, H), SizeText(after->x, after->y)), this);
    if (answer < 0) return false;
    if (answer == 1) {
        // The movie keeps its size as its custom size; the crops keep its proportions.
        movie.CustomWidth(W);
        movie.CustomHeight(H);
        movie.SizeMode = 3;
    }
    return true;
}

void frmFaceExtractor::FollowPictures() {
    if (!Local::MORPH || !Local::EDIT || !Face::SizeFollowsPictures(Local::MORPH->SizeMode)) return;
    if (!Local::EDIT->HasFrame(0) || !Local::EDIT->HasFrame(1)) return;
    Local::EDIT->ReinitCreatePreview();
}
