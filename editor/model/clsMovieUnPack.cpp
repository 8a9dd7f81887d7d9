// A read movie record taken into the movie: opened (its settings, layers, filter and caption, and
// one sequence object per sequence record) or appended (only new sequences behind the movie's own).
#include "editor/model/clsMovie.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalFilterKinds.h"

#include <algorithm>
#include <stdexcept>

void clsMovie::UnPack(const MoviePack& record, int32_t count) {
    if (record.SeqTotal < 1 || record.SeqTotal > 32767 || int64_t(count) + record.SeqTotal > 32767)
        throw std::invalid_argument("the project holds no sequence, or too many");
    ProjectType = record.ProjectType;
    SeqTotal = record.SeqTotal;
    if (count != 0) {
        SeqAppend(count);
        return;
    }
    SeqAddAll();
    SizeMode = record.SizeMode;
    // A frame size beyond what a picture can be is no size a movie can have.
    mSize = {std::clamp(record.mSize.x, 0, 32767), std::clamp(record.mSize.y, 0, 32767)};
    mCustomSize = {std::clamp(record.mCustomSize.x, 0, 8192), std::clamp(record.mCustomSize.y, 0, 8192)};
    for (int32_t i = 0; i < kStuffSlots; ++i) {
        mStuff[size_t(i)] = record.mStuff[size_t(i)];
        const std::shared_ptr<StuffPack>& r = mStuff[size_t(i)];
        if (!r) {
            Declares::libMorphTurnOnStuff(i, false);
            continue;
        }
        Declares::libMorphStuffParam(i, r->Para1, r->Para2);
        Declares::libMorphTurnOnStuff(i, r->On);
        if (i < 6) {
            Declares::libCameraSetTrack(i + 1, r->Camera.get());
            SetOneCurve(i, 0);
        }
    }
    SetStuff();
    mCrop = record.mCrop;
    mFilter = record.mFilter;
    Local::RepairFilterChain(mFilter);
    Declares::libMorphSetFilter(1, mFilter);
    mCaption = record.mCaption;
    SendCaption();
    AutoAll = record.AutoAll;
    AutoSwitch = record.AutoSwitch;
    AutoLoop = record.AutoLoop;
    AutoReverse = record.AutoReverse;
}
