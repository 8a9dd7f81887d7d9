// Module Face: the face detector and shape fitter of the engine started once a run and stopped with
// the main window, the engine's mean shape, the live face model (point kinds and connect lines) with
// its built-in default, the face guide drawing, and the face cache of the project.
#pragma once

#include "editor/face/FaceBase.h"
#include "editor/face/FaceModelFile.h"
#include "editor/foundation/records/LocalPoints.h"

#include <cstdint>
#include <vector>

class QIODevice;

namespace core {
class FolderItem;
}

namespace Declares {
class EnginePicture;
}

namespace Face {

extern bool FaceEngineInited;
extern Shape MeanShape;
// Point kinds, one a point: 0 not in the model, 1 a model point, 2 drawn with the fourth dot picture,
// 3 never drawn; every kind but 0 counts as a model point.
extern std::vector<uint8_t> FaceModelDot;
// The model's lines; only the first FM_TotalCL count. Their Selected bytes mark a picked figure.
extern std::vector<Local::CONNECTLINE> FM_CLBuf;
extern int32_t FM_TotalCL;
// The face cache: entries 1 .. FaceDataTotal, element 0 unused.
extern std::vector<FACEBASE> FaceData;
extern int32_t FaceDataTotal;

// Starts the detector and the fitter once; a start the engine refuses leaves it unstarted, silently,
// and a missing engine raises the binding's error with nothing marked started.
void InitFaceEngine();
// Stops both when started.
void QuitFaceEngine();
// The built-in model: 110 lines from the 23-row table, every point kind 1 and eight of kind 2; handed
// to the engine.
void InitFaceModel();
// The model as it is now, handed to the engine.
void SendFaceModel();
// The mean shape scaled to a size x size square at (x, y) and its model lines drawn on the picture,
// between the caller's face-drawing begin and end.
// `turn` turns the guide about the box's centre, degrees clockwise on the screen.
void DrawFaceInitPose(Declares::EnginePicture& picture, int32_t size, int32_t x, int32_t y, float turn = 0);
// Reads a face-model file into the live model and hands it to the engine: a null or missing file
// changes nothing; one that cannot be opened or is no face-model file shows MAIN/"LoadError" with its
// path and leaves the model and the engine as they were. True when the model was taken.
bool FaceModelLoad(const core::FolderItem& file);
// The same from an open device, read whole from where it stands, without a message. A null device
// or bytes that are no face-model file change nothing.
bool FaceModelLoadFromMemory(QIODevice* device);
// The live model as a file holds it: the 112 kinds and the counted lines.
FaceModelData CurrentFaceModel();
// Empties the face cache (the project was cleared).
void ClearFaceData();
// The entry n of the cache; std::out_of_range outside 1 .. FaceDataTotal.
FACEBASE& Entry(int32_t n);

}  // namespace Face
