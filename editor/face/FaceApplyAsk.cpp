// Apply to All in the face windows: the search on every source first, and the question naming the
// key frames where no face was found.
#include "editor/face/FaceApplyAsk.h"

#include "editor/face/Face.h"
#include "editor/face/FaceDetect.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ShownNumbers.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace Face {

namespace {

// Key frame `frame` of sequence `seq` as the storyboard and the edit views name it.
QString KeyFrameName(int32_t seq, int32_t frame) {
    QString sequence;
    // Without a movie, or for a sequence that is out of range or null, the name stays empty and
    // the number below stands in, counted from 1: seq 0 is shown as 1.
    if (Local::MORPH && seq >= 0 && size_t(seq) < Local::MORPH->Seq.size() && Local::MORPH->Seq[size_t(seq)])
        sequence = Local::MORPH->Seq[size_t(seq)]->Description;
    if (sequence.isEmpty()) sequence = Common::ShownCount(seq + 1);
    // The captions of the two images are looked up by consecutive ids, so frame must be 0 or 1.
    const QString image = Local::LAN ? Local::LAN->CommonStr(Resource::LAN_CAP1 + frame)
                                     : QStringLiteral("Image %1").arg(frame + 1);
    return sequence + QStringLiteral(", ") + image;
}

QString Text(const QString& section, const QString& key, const QString& argument) {
    // With no language loaded the argument alone is the text, so the names or the count still
    // reach the user.
    return Local::LAN ? Local::LAN->GetFormatStr(section, key, argument) : argument;
}

}  // namespace

QString SourcesKeyFrames(const FaceSources& strip, const std::vector<int32_t>& sources) {
    // Sources that share a cache entry (one picture placed alike in sequences apart) are one picture
    // to the user: one line with all their key frames.
    std::vector<std::pair<int32_t, std::vector<int32_t>>> pictures;  // entry, its sources
    for (int32_t n : sources) {
        // Source numbers start at 1 like the cache entries, and numbers the strip does not hold
        // are skipped.
        if (n < 1 || n > strip.SourceTotal || size_t(n) >= strip.SourceData.size()) continue;
        const int32_t entry = strip.SourceData[size_t(n)].FDNo;
        // Grouping by a linear search keeps the pictures in the order they first appear. Sources
        // 1, 2, 3 with entries 5, 7, 5 give entry 5 with sources 1 and 3, then entry 7 with source
        // 2.
        auto it = std::find_if(pictures.begin(), pictures.end(), [entry](const auto& p) { return p.first == entry; });
        if (it == pictures.end()) pictures.push_back({entry, {n}});
        else it->second.push_back(n);
    }
    QStringList lines;
    for (const auto& [entry, shown] : pictures) {
        QString file = QFileInfo(Entry(entry).FileName).fileName();
        // An entry without a file name is shown by the number of its first source.
        if (file.isEmpty()) file = Common::ShownCount(shown.front());
        QStringList frames;
        // EFIndex holds a source number for each key frame, two slots to a sequence. Slot 5 is
        // sequence index 2, frame 1, so it is named as Image 2 of the third sequence.
        for (size_t slot = 0; slot < strip.EFIndex.size(); ++slot)
            if (std::find(shown.begin(), shown.end(), strip.EFIndex[slot]) != shown.end())
                frames << KeyFrameName(int32_t(slot / 2), int32_t(slot % 2));
        const QString name = QStringLiteral("\"%1\"").arg(file);
        lines << (frames.isEmpty() ? name : name + QStringLiteral(" (") + frames.join(QStringLiteral("; ")) + QLatin1Char(')'));
    }
    return lines.join(QLatin1Char('\n'));
}

Unfound UnfoundSources(const FaceSources& strip) {
    Unfound unfound;
    for (int32_t n = 1; n <= strip.SourceTotal && size_t(n) < strip.SourceData.size(); ++n) {
        const FACEBASE& e = Entry(strip.SourceData[size_t(n)].FDNo);
        // Entries that have not been searched go into neither list, so the result covers every
        // source only after FindEveryFace has completed.
        if (!e.Detected) continue;
        // A box narrower than 1 counts as no face. This is tested before Guessed, so a source
        // lands in at most one of the lists.
        if (e.FaceZone.w < 1) unfound.None.push_back(n);
        else if (e.Guessed) unfound.Guessed.push_back(n);
    }
    return unfound;
}

namespace {

// Runs `step` on each of `sources` in turn, the strip showing it and `progress` told before; the strip
// shows the selected source again at the end. False when a step answered false, and no step after it.
bool EachSource(FaceSourceStrip& strip, const std::vector<int32_t>& sources,
                const std::function<void(int32_t, int32_t)>& progress,
                const std::function<bool(FACEBASE&, const LOCATORSOURCE&)>& step) {
    // Leaves before the strip is redrawn or the cursor object is created when there is nothing to
    // do.
    if (sources.empty()) return true;
    const int32_t selected = strip.SelectSource;
    const BusyCursor busy;
    int32_t searched = 0;
    bool kept = true;
    for (int32_t n : sources) {
        strip.SelectSource = n;
        strip.ShowSelected();
        // Told before the step, so the count runs from 0 to one less than the total.
        if (progress) progress(searched, int32_t(sources.size()));
        const LOCATORSOURCE& source = strip.SourceData[size_t(n)];
        if (Local::MORPH) Local::MORPH->MemoryProtect(source.SeqNo);
        if (!step(Entry(source.FDNo), source)) {
            // Breaks instead of returning, so that the selection is still put back below.
            kept = false;
            break;
        }
        ++searched;
    }
    strip.SelectSource = selected;
    strip.ShowSelected();
    return kept;
}

}  // namespace

bool FindEveryFace(FaceSourceStrip& strip, const std::function<void(int32_t, int32_t)>& progress) {
    // The list is complete before the first search runs, so sources that share an unsearched entry
    // are all in it and DetectOnce is called for that entry once for each of them.
    std::vector<int32_t> toSearch;
    for (int32_t n = 1; n <= strip.SourceTotal && size_t(n) < strip.SourceData.size(); ++n)
        if (!Entry(strip.SourceData[size_t(n)].FDNo).Detected) toSearch.push_back(n);
    return EachSource(strip, toSearch, progress,
                      [](FACEBASE& e, const LOCATORSOURCE& source) { return DetectOnce(e, source.KFClass); });
}

bool LocateEveryFace(FaceSourceStrip& strip, const std::vector<int32_t>& sources,
                     const std::function<void(int32_t, int32_t)>& progress) {
    std::vector<int32_t> toLocate;
    for (int32_t n : sources) {
        if (n < 1 || n > strip.SourceTotal || size_t(n) >= strip.SourceData.size()) continue;
        const FACEBASE& e = Entry(strip.SourceData[size_t(n)].FDNo);
        // A number given twice is taken once. An entry already searched without finding a box is
        // left out, as there is nothing to fit; one with a box but no fit is taken.
        if (std::find(toLocate.begin(), toLocate.end(), n) == toLocate.end() &&
            (!e.Detected || (!e.Located && e.FaceZone.w >= 1)))
            toLocate.push_back(n);
    }
    return EachSource(strip, toLocate, progress, [](FACEBASE& e, const LOCATORSOURCE& source) {
        // The fit needs the detection's box, so it runs only after DetectOnce answered true; a
        // false from either one ends the whole run.
        return DetectOnce(e, source.KFClass) && LocateOnce(e, source.KFClass);
    });
}

bool AskToApplyGuesses(const QString& section, const FaceSources& strip, const Unfound& unfound, QWidget* window) {
    if (unfound.Guessed.empty()) return true;
    QString text = Text(section, QStringLiteral("GuessAllAsk"), SourcesKeyFrames(strip, unfound.Guessed));
    // Sources without any face are named only alongside guessed ones; on their own they raise no
    // question, because of the return above.
    if (!unfound.None.empty())
        text += QStringLiteral("\n\n") + Text(section, QStringLiteral("NoFaceAll"), SourcesKeyFrames(strip, unfound.None));
    return Common::YesNoMsgBox(text, window);
}

QString FindingNote(const QString& section, int32_t searched, int32_t total) {
    // The count of finished searches plus one is the source being searched now: 0 of 5 finished
    // shows 1/5.
    const QString count = Common::ShownCount(searched + 1) + QLatin1Char('/') + Common::ShownCount(total);
    return Text(section, QStringLiteral("Finding"), count);
}

}  // namespace Face
