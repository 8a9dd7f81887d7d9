// The movie's length from its visible sequences, its bounds, a new length spread over the
// sequences, morph and held frames set, where the current sequence starts and its middle on the
// play slider, and the frames an export writes.
#include "editor/model/clsMovie.h"

#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"

#include <algorithm>
#include <cmath>

// Works out and changes lengths counted in frames, where a sequence's full length is its morph
// frames plus the held frames before and after (StayFrames 0 and 1). ProjectType 0 plays the
// sequences one after another, so lengths add up and a sequence starts where the visible ones
// before it end; otherwise they run side by side and the longest counts. ChangeFrames writes new
// lengths into the sequences and then relies on CalcFrames to bring mFrames into line. The export
// count starts from the same lengths but follows the export settings.
int32_t clsMovie::CalcFramesRange(int32_t first, int32_t last) const {
    int64_t total = 0;
    for (int32_t i = std::max(first, 0); i <= last && i < int32_t(Seq.size()); ++i) {
        const clsSequence& s = *Seq[size_t(i)];
        if (!s.Visible) continue;
        total = ProjectType == 0 ? total + s.FullFrames() : std::max<int64_t>(total, s.FullFrames());
    }
    // An empty range, or one with hidden sequences only, counts as 2 frames, so that a division by
    // the length less one stays possible.
    if (total == 0) return 2;
    return int32_t(std::min<int64_t>(total, INT32_MAX));
}

// Held frames are fixed here and the morph part of a sequence can shrink to 2, the least that
// clsSequence::Frames accepts. Three sequences with 10 held frames in total give 16.
int32_t clsMovie::MinFramesCanBe() const {
    if (ProjectType != 0) return 2;
    int32_t stay = 0;
    for (const auto& s : Seq) stay += s->StayFrames[0] + s->StayFrames[1];
    return 2 * SeqTotal + stay;
}

int32_t clsMovie::MaxFramesCanBe() const {
    if (ProjectType != 0) return 999;
    int32_t stay = 0;
    for (const auto& s : Seq) stay += s->StayFrames[0] + s->StayFrames[1];
    return 999 * SeqTotal + stay;
}

// Side by side, all sequences get the full length n: held frames are scaled and truncated, and the
// morph takes the rest. One after another, held frames stay as they are and only the morph parts
// change. Three visible sequences of 10 frames set to 40 become 13 each, 39 together, and the
// missing frame makes the first one 14.
void clsMovie::ChangeFrames(int32_t n) {
    if (ProjectType != 0) {
        for (const auto& s : Seq) {
            const int32_t full = s->FullFrames();
            const float r = float(double(n) / double(full));
            s->StayFrames[0] = int32_t(std::trunc(double(s->StayFrames[0]) * double(r)));
            s->StayFrames[1] = int32_t(std::trunc(double(s->StayFrames[1]) * double(r)));
            s->Frames(n - s->StayFrames[0] - s->StayFrames[1]);
        }
        return;
    }
    const float r = float(double(n) / double(mFrames));
    for (const auto& s : Seq) {
        const int32_t target = Common::CInt(double(s->FullFrames()) * double(r));
        s->Frames(target - s->StayFrames[0] - s->StayFrames[1]);
    }
    // mFrames has to reflect the new lengths before the remainder n - mFrames is taken from it.
    CalcFrames();
    if (mFrames != n && !Seq.empty()) {
        // The rounding remainder goes to the first sequence that is shown: on a hidden one it
        // would change nothing the movie plays.
        auto shown = std::find_if(Seq.begin(), Seq.end(), [](const auto& s) { return s->Visible; });
        clsSequence& first = shown != Seq.end() ? **shown : *Seq[0];
        first.Frames(first.Frames() + (n - mFrames));
        // The limit of 2 to 999 can swallow part of the remainder, so the movie may end up at a
        // length other than n; the last CalcFrames records what was reached.
        first.Frames(std::clamp(first.Frames(), 2, 999));
    }
    CalcFrames();
}

// Kind 0 sets the morph frames, 1 the held frames before them and 2 those after; other kinds
// change nothing. mFrames is not recalculated here.
void clsMovie::SeqResetFrames(int32_t kind, int32_t value, bool all) {
    for (int32_t i = 0; i < SeqTotal; ++i) {
        if (!all && i != mNowSeqNo) continue;
        clsSequence& s = *Seq[size_t(i)];
        if (kind == 0) s.Frames(value);
        else if (kind == 1) s.StayFrames[0] = value;
        else if (kind == 2) s.StayFrames[1] = value;
    }
}

int32_t clsMovie::StartOfCurrent() const {
    int32_t start = 0;
    for (int32_t i = 0; i < mNowSeqNo && i < int32_t(Seq.size()); ++i) {
        if (Seq[size_t(i)]->Visible) start += Seq[size_t(i)]->FullFrames();
    }
    return start;
}

// An offset is needed only when the play slider spans the whole movie; with the current sequence
// alone, its first frame is 0.
int32_t clsMovie::SeqStartFrame() const {
    return ProjectType == 0 && AutoAll && SeqTotal > 1 ? StartOfCurrent() : 0;
}

int32_t clsMovie::SeqCenter() const {
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    const clsSequence& s = *Local::NOWSEQ;
    const bool whole = ProjectType == 0 && AutoAll && SeqTotal > 1;
    const int32_t c = int32_t(std::floor(s.Frames() / 2.0)) + (whole ? StartOfCurrent() : 0) + s.StayFrames[0];
    const int32_t range = whole ? mFrames : s.FullFrames();
    // Ranges under 100 frames are given in hundredths of the range: the middle of 40 morph frames
    // without held ones is frame 20, returned as 50.
    if (range < 100) return range > 0 ? int32_t(double(c) / double(range) * 100.0) : 0;
    return c;
}

// Without a key frame the result is false and width and height keep their values. A frame index
// other than 0 or 1 throws.
bool clsMovie::SeqFrameSize(int32_t n, int32_t frame, int32_t& width, int32_t& height) const {
    const std::shared_ptr<clsFrame>& f = At(n).SF.at(size_t(frame));
    if (!f) return false;
    width = f->FrameWidth();
    height = f->FrameHeight();
    return true;
}

int32_t clsMovie::FullExportFrames(int32_t first, int32_t last) {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    const clsProfile& p = *Local::PROF;
    const bool reverse = p.ExportReverse() && p.ExportFormat() != 6 && p.ExportFormat() != 7;
    first = std::max(first, 0);
    last = std::min(last, SeqTotal - 1);
    int64_t total = 0;
    if (ProjectType != 0) {
        for (int32_t i = first; i <= last; ++i) {
            if (Seq[size_t(i)]->Visible) total = std::max<int64_t>(total, Seq[size_t(i)]->FullFrames());
        }
        // With nothing visible the layered count falls back to the movie's length, whereas
        // sequences in a row give 0 below.
        if (total == 0) total = mFrames;
        if (reverse) total *= 2;
        return int32_t(total);
    }
    // The junctions are those between the visible sequences the export writes: the range's ends are
    // its first and last visible sequences, so a hidden end changes nothing in the count.
    int32_t firstShown = -1, lastShown = -1;
    for (int32_t i = first; i <= last; ++i) {
        if (!Seq[size_t(i)]->Visible) continue;
        if (firstShown < 0) firstShown = i;
        lastShown = i;
    }
    if (firstShown < 0) return 0;
    for (int32_t i = firstShown; i <= lastShown; ++i) {
        if (Seq[size_t(i)]->Visible) total += Seq[size_t(i)]->FullExportFrames(firstShown, lastShown);
    }
    // Doubled before the corrections for duplicates, so that those count once for the whole
    // export. A total of 30 becomes 60, and a plain first sequence makes it 61.
    if (reverse) total *= 2;
    if (p.RemoveDuplicateFrame()) {
        auto plain = [](const clsSequence& s) {
            return s.ExAVIFrames(0) == 0 && s.ExAVIFrames(1) == 0 && s.StayFrames[0] == 0 && s.StayFrames[1] == 0;
        };
        // The reverse pass finishes on the first visible sequence, so that one decides the
        // correction; a forward export finishes on the last.
        if (reverse) {
            const clsSequence& s = *Seq[size_t(firstShown)];
            if (plain(s)) ++total;
            if (s.ExportFixEndFrame(1) == -1) --total;
        } else {
            const clsSequence& s = *Seq[size_t(lastShown)];
            if (s.ExportFixEndFrame(0) == 0 && plain(s)) ++total;
        }
    }
    return int32_t(total);
}
