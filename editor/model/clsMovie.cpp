// The movie's life and its list of sequences: clearing, adding, appending, deleting, duplicating
// and moving sequences, a key frame copied from one sequence to another, names and visibility.
#include "editor/model/clsMovie.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/SequenceNames.h"

#include <stdexcept>

// Keeps the movie's list of sequences in step with SeqTotal, with mNowSeqNo as the current place
// and with Local::NOWSEQ, which shares ownership of the current sequence. Adding, duplicating and
// deleting update all of them, and each change of order renumbers the sequences' Index from 0.
// Clear builds the first sequence, and SeqDel refuses to remove the last one. The destructor
// swallows exceptions, since none may leave it.
clsMovie::~clsMovie() {
    // Every sequence goes before the morph view ends, so their ends still find it.
    try {
        Seq.clear();
        if (Local::NOWSEQ) Local::NOWSEQ.reset();
        Declares::libMorphEnd();
    } catch (...) {
    }
}

clsSequence& clsMovie::At(int32_t n) const {
    if (n < 0 || size_t(n) >= Seq.size() || !Seq[size_t(n)]) throw std::out_of_range("no such sequence");
    return *Seq[size_t(n)];
}

void clsMovie::Clear() {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    ProjectType = 0;
    mSize = {};
    SizeMode = Local::PROF->DefaultSize();
    if (SizeMode == 5 || SizeMode == 7) Local::PROF->AVIRate(29.97f);
    if (SizeMode == 6 || SizeMode == 8) Local::PROF->AVIRate(25);
    mCustomSize = {};
    AutoLoop = AutoReverse = AutoAll = AutoSwitch = false;
    Declares::libMorphClear();
    // The sound's file is read first, because StuffClear drops the pack that holds it.
    if (mStuff[6]) DeleteConvWav(mStuff[6]->File);
    for (int32_t i = 0; i < kStuffSlots; ++i) StuffClear(i);
    mFilter = {};
    mCaption.reset();
    if (SeqTotal > 0 || !Seq.empty()) {
        Seq.clear();
        Local::NOWSEQ.reset();
    }
    SeqTotal = 0;
    mNowSeqNo = 0;
    SeqAdd(1);
    Model::Host().SeqAppendList(0);
}

void clsMovie::SeqAdd(int32_t offset) {
    QStringList names;
    for (const auto& s : Seq) names << s->Description;
    const QString name = SequenceNames::NextNew(names);
    int32_t p = mNowSeqNo + offset;
    // Held to the ends of the list: SeqAdd(1) from Clear asks for place 1 in an empty list and
    // gets 0.
    p = std::clamp(p, 0, SeqTotal);
    auto sequence = std::make_shared<clsSequence>();
    Seq.insert(Seq.begin() + p, sequence);
    ++SeqTotal;
    for (int32_t i = 0; i < SeqTotal; ++i) Seq[size_t(i)]->Index(i);
    mNowSeqNo = p;
    sequence->Description = name;
    Local::NOWSEQ = sequence;
}

void clsMovie::SeqAddAll() {
    if (SeqTotal < 2) return;
    // SeqTotal must already hold the wanted number: at 3, the first sequence stays and Seq.2 and
    // Seq.3 are added.
    Seq.resize(1);
    for (int32_t i = 1; i < SeqTotal; ++i) {
        // The engine's sequence effects are reset once, by the last.
        auto sequence = i + 1 < SeqTotal ? std::make_shared<clsSequence>(clsSequence::Unsent{}) : std::make_shared<clsSequence>();
        sequence->Index(i);
        sequence->Description = QStringLiteral("Seq.") + QString::number(i + 1);
        Seq.push_back(sequence);
    }
}

// On entry SeqTotal counts the sequences to come and count those already held: with 2 and 3,
// SeqTotal becomes 5 and places 3 and 4 are filled.
void clsMovie::SeqAppend(int32_t count) {
    SeqTotal += count;
    Seq.resize(size_t(count));
    for (int32_t i = count; i < SeqTotal; ++i) {
        auto sequence = std::make_shared<clsSequence>();
        sequence->Index(i);
        Seq.push_back(sequence);
    }
}

void clsMovie::SeqDel() {
    if (SeqTotal < 2) throw std::logic_error("the last sequence cannot be deleted");
    // After SeqSwitchForce mNowSeqNo is -999; this throws then, before NOWSEQ or the list is
    // touched.
    At(mNowSeqNo);
    Local::NOWSEQ.reset();
    Seq.erase(Seq.begin() + mNowSeqNo);
    // The sequence before the deleted one becomes current or, when place 0 was deleted, the one
    // that followed it.
    if (mNowSeqNo > 0) --mNowSeqNo;
    --SeqTotal;
    for (int32_t i = 0; i < SeqTotal; ++i) Seq[size_t(i)]->Index(i);
    Local::NOWSEQ = Seq[size_t(mNowSeqNo)];
}

void clsMovie::SeqDuplicate(int32_t offset) {
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    QStringList names;
    for (const auto& s : Seq) names << s->Description;
    const QString name = SequenceNames::NextCopy(Local::NOWSEQ->Description, names);
    mNowSeqNo = std::clamp(mNowSeqNo + offset, 0, SeqTotal);
    // The clone is made from NOWSEQ, as mNowSeqNo already gives the copy's place.
    std::shared_ptr<clsSequence> copy = Local::NOWSEQ->Clone();
    Seq.insert(Seq.begin() + mNowSeqNo, copy);
    copy->Visible = true;
    copy->Description = name;
    copy->DuplicateFrame();
    ++SeqTotal;
    for (int32_t i = 0; i < SeqTotal; ++i) Seq[size_t(i)]->Index(i);
    Local::NOWSEQ = copy;
}

// The target place counts after the removal: moving 0 to 2 in A, B, C, D gives B, C, A, D. Both
// places are checked before the list changes.
void clsMovie::SeqMove(int32_t from, int32_t to) {
    At(from);
    At(to);
    std::shared_ptr<clsSequence> s = Seq[size_t(from)];
    Seq.erase(Seq.begin() + from);
    Seq.insert(Seq.begin() + to, s);
    for (int32_t i = 0; i < SeqTotal; ++i) Seq[size_t(i)]->Index(i);
}

bool clsMovie::SeqCopyFrame(int32_t fromSeq, int32_t fromFrame, int32_t toSeq, int32_t toFrame, bool ownDots) {
    clsSequence& target = At(toSeq);
    const clsSequence& source = At(fromSeq);
    return target.PasteFrame(toFrame, source.CopyFrame(fromFrame), ownDots);
}
