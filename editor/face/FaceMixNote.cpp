// The face mixer's note on pictures without a face found.
#include "editor/face/FaceMixNote.h"

#include "editor/face/Face.h"
#include "editor/face/FaceDetect.h"
#include "editor/face/FaceSourceStrip.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"

#include <QFileInfo>

namespace FaceMix {

// Asks the shared face cache about each source's picture in turn, then builds one note from the
// names it collects. A guessed zone counts as no face, just like an empty one.
QStringList PicturesWithoutFace(const Sources& sources, clsMovie& movie) {
    QStringList names;
    if (sources.SourceData.empty()) return names;
    Face::InitFaceEngine();
    if (!Face::FaceEngineInited) return names;
    for (const MIXSOURCE& m : sources.SourceData) {
        movie.SeqSwitchOnly(m.SeqNo);
        // EF is indexed by frame only, so the sequence switch above has to come first.
        const std::shared_ptr<clsFrame>& f = Local::EF[size_t(m.FrameNo)];
        if (!f || f->File.NativePath().isEmpty()) continue;
        Face::FACEBASE& e = Face::Entry(Face::EntryFor(Face::PlacementOf(*f)));
        // Names gathered before the stop are still returned.
        if (!Face::DetectOnce(e, m.KFClass)) break;  // the window closes
        if (e.FaceZone.w >= 1 && !e.Guessed) continue;
        const QString name = QFileInfo(e.FileName).fileName();
        // Names are compared without their folder, so same-named pictures from two folders are
        // listed once.
        if (!names.contains(name)) names.append(name);
    }
    return names;
}

QString NoFaceNote(const QStringList& names) {
    if (names.isEmpty()) return {};
    QStringList quoted;
    for (const QString& n : names) quoted.append(QLatin1Char('"') + n + QLatin1Char('"'));
    const QString list = quoted.join(QStringLiteral(", "));
    // Without a language object the bare quoted list serves as the note.
    return Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACEMIXER"), QStringLiteral("NoFaceNote"), list) : list;
}

}  // namespace FaceMix
