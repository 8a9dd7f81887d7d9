// The project properties' rows.
#include "editor/dialogs/PropertyRows.h"

#include "editor/foundation/CommonColors.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/foundation/ShownNumbers.h"

namespace Properties {
namespace {

// Collects a flat list of label and value pairs, the movie's first and then a block for each
// sequence, with empty rows as separators. The sequence part works through shared state:
// SeqSwitchOnly changes the current sequence, and the frames and the sequence are then read from
// Local::EF and Local::NOWSEQ. The switch must therefore come before those reads, and a scope
// guard undoes it at the end.
QString Path(const core::FolderItem& file) { return file.IsNull() ? QString() : file.NativePath(); }

QString Colour(int32_t argb) { return Common::ColorHelpString(uint32_t(argb)); }

// Makes the remembered sequence current again when it goes out of scope.
class CurrentSequenceKept {
public:
    CurrentSequenceKept(clsMovie& movie, int32_t index) : mMovie(movie), mIndex(index) {}
    ~CurrentSequenceKept() {
        // A negative index means no sequence was current at the start, so there is none to go back
        // to.
        if (mIndex >= 0) mMovie.SeqSwitchOnly(mIndex);
    }
    CurrentSequenceKept(const CurrentSequenceKept&) = delete;
    CurrentSequenceKept& operator=(const CurrentSequenceKept&) = delete;

private:
    clsMovie& mMovie;
    int32_t mIndex;
};

}  // namespace

std::vector<Row> ProjectRows() {
    std::vector<Row> rows;
    // Without a project or a language the list is empty, with not even the movie's rows.
    if (!Local::MORPH || !Local::LAN) return rows;
    clsMovie& movie = *Local::MORPH;
    clsLanguage& lan = *Local::LAN;
    const QString section = QStringLiteral("PROPERTIES");
    auto text = [&](const char* key) { return lan.GetLanStr(section, QString::fromLatin1(key)); };
    const QString movieSize = text("MovieSize"), frameCount = text("FrameCount"), seqTotal = text("SeqTotal"),
                  image1 = text("Image1"), image2 = text("Image2"), seqFrame = text("SeqFrame"), dotCount = text("DotCount");
    QString effect[9];
    // Nine texts serve both layer loops: the movie uses 0 to 6, the sequences 0 to 5 and then 7
    // and 8.
    for (int i = 0; i < 9; ++i) effect[i] = lan.CommonStr(Resource::LAN_EFFECT0 + i);

    rows.push_back({movieSize, Common::ShownWhole(movie.Width()) + QStringLiteral(" x ") + Common::ShownWhole(movie.Height())});
    rows.push_back({frameCount, Common::ShownWhole(movie.Frames())});
    for (int n = 0; n <= 6; ++n) {
        if (!movie.StuffHave(n)) continue;
        const std::shared_ptr<StuffPack> stuff = movie.Stuff(n);
        // Layer 5 is a colour held in Para1; the other movie layers show the path of their file.
        rows.push_back({effect[n], n == 5 ? Colour(stuff->Para1) : Path(stuff->File)});
    }
    rows.push_back({});
    rows.push_back({seqTotal, Common::ShownCount(movie.SeqTotal)});

    // Built before the loop because the index has to be read while Local::NOWSEQ is still the
    // user's sequence. As a local object it also switches back when an exception leaves the loop.
    CurrentSequenceKept kept(movie, Local::NOWSEQ ? Local::NOWSEQ->Index() : -1);
    for (int32_t i = 0; i < movie.SeqTotal; ++i) {
        movie.SeqSwitchOnly(i);
        rows.push_back({});
        rows.push_back({lan.GetFormatStr(section, QStringLiteral("SeqNo"), Common::ShownWhole(i + 1)), QString(), true});
        // Fetched anew after each switch; either one may be null, and its picture row is then left
        // out.
        const std::shared_ptr<clsFrame> source = Local::EF[0], target = Local::EF[1];
        if (source) rows.push_back({image1, Path(source->File)});
        if (target) rows.push_back({image2, Path(target->File)});
        const clsSequence& seq = *Local::NOWSEQ;
        rows.push_back({seqFrame, Common::ShownWhole(seq.FullFrames())});
        // One count stands for the sequence: the first frame's, or the second's when there is no
        // first. With neither there is no dot row.
        if (source)
            rows.push_back({dotCount, Common::ShownCount(source->DotCount())});
        else if (target)
            rows.push_back({dotCount, Common::ShownCount(target->DotCount())});
        for (int n = 0; n <= 7; ++n) {
            if (!seq.SeqStuffHave(n)) continue;
            const std::shared_ptr<StuffPack> stuff = seq.SeqStuff(n);
            // Layers 6 and 7 are named by texts 7 and 8: text 6 names the movie's sound.
            const QString& label = effect[n < 6 ? n : n + 1];
            // Here layers 5 to 7 are all colours, unlike the movie's list, where only 5 is one.
            rows.push_back({label, n >= 5 ? Colour(stuff->Para1) : Path(stuff->File)});
        }
    }
    return rows;
}

}  // namespace Properties
