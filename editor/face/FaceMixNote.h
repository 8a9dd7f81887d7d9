// The face mixer's word on its sources: every picture among them in which the face detector found
// no face (the mix then takes dots that may stand on no face). Detection goes through the face cache
// that the face locator and the face extractor share, so a picture they have seen is not searched
// again.
#pragma once

#include "editor/face/FaceMixSources.h"

#include <QString>
#include <QStringList>

class clsMovie;

namespace FaceMix {

// The file names (without folder) of the sources whose pictures show no face found, in source order,
// each once; empty when the face engine cannot start. Makes each source's sequence current in the
// editor in turn (the caller switches back).
QStringList PicturesWithoutFace(const Sources& sources, clsMovie& movie);

// The note for those names: empty for none.
QString NoFaceNote(const QStringList& names);

}  // namespace FaceMix
