// Gathering the face mixer's sources and drawing their composite through the engine.
#include "editor/face/FaceMixSources.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"

#include <algorithm>

namespace FaceMix {

namespace {

// Collects the movie's key frames as weighted sources and feeds them to the engine to draw their
// blend. A source carries a bare engine handle that does not keep its key frame alive, so a list
// held across edits has to pass SourcesAlive before DrawComposite uses it. One dot count, the
// smallest among the frames, serves every source in a drawing.
bool Repeats(const clsFrame& f, const clsFrame& last) {
    return f.File.NativePath().compare(last.File.NativePath(), Qt::CaseInsensitive) == 0 &&
           f.FramePosX() == last.FramePosX() && f.FramePosY() == last.FramePosY() &&
           f.FrameWidth() == last.FrameWidth() && f.FrameHeight() == last.FrameHeight() && f.Flip() == last.Flip() &&
           f.Rotate() == last.Rotate();
}

}  // namespace

Sources GetSource(clsMovie& movie) {
    Sources s;
    const clsFrame* last = nullptr;
    for (int32_t i = 0; i < movie.SeqTotal; ++i) {
        movie.SeqSwitchOnly(i);
        for (int32_t j = 0; j < 2; ++j) {
            const std::shared_ptr<clsFrame> f = Local::EF[size_t(j)];
            if (!f) continue;
            // Only the last frame taken is compared, so the run A, A, B, A gives three sources: A,
            // B, A.
            if (!(last && Repeats(*f, *last))) {
                MIXSOURCE m;
                m.SeqNo = i;
                m.FrameNo = j;
                m.KFClass = f->KFClass();
                s.SourceData.push_back(m);
                last = f.get();
            }
            s.SourceMinDots = std::min(s.SourceMinDots, f->DotCount());
        }
    }
    const size_t n = s.SourceData.size();
    // With no sources the loop body never runs, so the division by zero is not reached; four
    // sources get 0.25 each.
    for (MIXSOURCE& m : s.SourceData) m.Feature = m.Shape = float(1.0 / double(n));
    return s;
}

int32_t MixedDots(const Sources& sources) {
    if (sources.SourceData.empty()) return 0;
    return std::clamp(sources.SourceMinDots, 0, Local::kMaxDots);
}

bool SourcesAlive(const Sources& sources, const clsMovie& movie) {
    for (const MIXSOURCE& m : sources.SourceData) {
        // Both the sequence total and the vector's size are checked before the index is used.
        if (m.KFClass == 0 || m.SeqNo < 0 || m.SeqNo >= movie.SeqTotal || size_t(m.SeqNo) >= movie.Seq.size())
            return false;
        const std::shared_ptr<clsSequence>& seq = movie.Seq[size_t(m.SeqNo)];
        if (!seq || m.FrameNo < 0 || m.FrameNo > 1) return false;
        const std::shared_ptr<clsFrame>& f = seq->SF[size_t(m.FrameNo)];
        // Comparing handles also catches a place that was filled again with a different frame.
        if (!f || f->KFClass() != m.KFClass) return false;
    }
    return true;
}

void DrawComposite(const Sources& sources, clsMovie& movie) {
    const auto n = sources.SourceData.size();
    if (n == 0) return;
    const int32_t dots = MixedDots(sources);
    Declares::libMorphMultiComposeStart(dots);
    for (const MIXSOURCE& m : sources.SourceData) {
        movie.SeqSetKeyPoints(m.SeqNo, m.FrameNo);
        Declares::libMorphMultiCalc(m.KFClass, dots, m.Shape);
    }
    // Triangulation needs the finished mixed dots, so it waits until every source has added its
    // share; the pictures follow in a second pass because they are drawn over these triangles.
    Declares::libMorphMultiCalcTri(dots);
    for (size_t k = 0; k < n; ++k) {
        const MIXSOURCE& m = sources.SourceData[k];
        movie.MemoryProtect(m.SeqNo);
        // The last argument is true for the final source only.
        Declares::libMorphMultiCompose(m.KFClass, m.Feature, k + 1 == n);
    }
}

}  // namespace FaceMix
