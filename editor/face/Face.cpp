// Module Face: the engine's start and stop, the default face model and the face cache.
#include "editor/face/Face.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/face/FaceModelFile.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/framework/FolderItem.h"

#include <QFile>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace Face {

// Holds the engine's started flag, the mean shape, the live face model and the face cache as state
// shared by the whole namespace. The built-in model and one parsed from a file both pass through
// TakeModel, which replaces the live model and then hands it to the engine through SendFaceModel.
// InitFaceEngine has to succeed before DrawFaceInitPose has a real shape to place, because
// MeanShape is all zeros until then. The face cache is independent of the model, and Entry is its
// range-checked access.
bool FaceEngineInited = false;
Shape MeanShape{};
std::vector<uint8_t> FaceModelDot(kPoints, 0);
std::vector<Local::CONNECTLINE> FM_CLBuf;
int32_t FM_TotalCL = 0;
std::vector<FACEBASE> FaceData;
int32_t FaceDataTotal = 0;

namespace {

void TakeModel(const FaceModelData& model) {
    FaceModelDot.assign(size_t(kPoints), 0);
    // Kinds past kPoints are dropped, and points that a shorter list does not reach keep kind 0,
    // so they are not in the model.
    for (size_t i = 0; i < model.Kinds.size() && i < FaceModelDot.size(); ++i) FaceModelDot[i] = model.Kinds[i];
    FM_CLBuf.clear();
    for (const auto& [a, b] : model.Lines) {
        Local::CONNECTLINE line;
        line.Dot0 = a;
        line.Dot1 = b;
        line.Selected = 0;
        FM_CLBuf.push_back(line);
    }
    FM_TotalCL = int32_t(FM_CLBuf.size());
    // Goes last, because the kinds, the lines and their count are sent together and must already
    // agree.
    SendFaceModel();
}

void ShowLoadError(const core::FolderItem& file) {
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("LoadError"),
                                                              file.NativePath())
                                    : file.NativePath();
    Common::ErrInfoMsgBox(text);
}

}  // namespace

void InitFaceEngine() {
    if (FaceEngineInited) return;
    if (!Declares::libFDInit()) return;
    if (!Declares::libFFInit()) return;
    std::vector<float> mean(kShapeValues, 0.0f);
    Declares::libFFGetMeanShape(mean);
    for (int i = 0; i < kShapeValues; ++i) MeanShape[size_t(i)] = mean[size_t(i)];
    InitFaceModel();
    // Set only at the end, so a refused start or an exception on the way leaves the flag false and
    // a later call tries again.
    FaceEngineInited = true;
}

void QuitFaceEngine() {
    if (!FaceEngineInited) return;
    Declares::libFDQuit();
    Declares::libFFQuit();
    FaceEngineInited = false;
}

void InitFaceModel() { TakeModel(DefaultFaceModel()); }

void SendFaceModel() { Declares::libFFSetFaceModel(FaceModelDot, FM_TotalCL, FM_CLBuf); }

void DrawFaceInitPose(Declares::EnginePicture& picture, int32_t size, int32_t x, int32_t y, float turn) {
    // A working copy, since the placement overwrites the shape it is given and MeanShape must stay
    // unscaled for the next drawing.
    std::vector<float> work(MeanShape.begin(), MeanShape.end());
    // Turned about the box's centre: the centre of the search picture lands on it.
    const double a = double(turn) * 3.14159265358979323846 / 180.0, s = double(size) / 256.0;
    // The offset that brings the point (128, 128), once scaled and turned, back to the box's
    // centre. With size 256, a turn of 90 and x = y = 0, the point turns to (-128, 128) and the
    // offset is (256, 0), which gives (128, 128) again.
    const double ox = x + size / 2.0 - s * 128.0 * (std::cos(a) - std::sin(a));
    const double oy = y + size / 2.0 - s * 128.0 * (std::sin(a) + std::cos(a));
    if (turn == 0) Declares::libFFGetInitPos(work, float(size) / 256.0f, 0.0f, float(x), float(y));
    else Declares::libFFGetInitPos(work, float(s), float(a), float(ox), float(oy));
    const uint32_t line = Local::PROF ? Local::PROF->DotColor(0) : 0xC000FF00u;
    const uint32_t selected = Local::PROF ? Local::PROF->DotColor(2) : 0xFFFFFFFFu;
    Declares::libFFDrawFace(picture, work, 1.0f, 0.0f, 0.0f, line, selected);
}

bool FaceModelLoad(const core::FolderItem& file) {
    if (file.IsNull() || !file.Exists()) return false;
    QFile device(file.NativePath());
    if (!device.open(QIODevice::ReadOnly) || !FaceModelLoadFromMemory(&device)) {
        ShowLoadError(file);
        return false;
    }
    return true;
}

bool FaceModelLoadFromMemory(QIODevice* device) {
    if (!device) return false;
    const QByteArray bytes = device->readAll();
    const std::optional<FaceModelData> model =
        ParseFaceModel(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    // Parsing is finished before the live model is touched, so bad bytes cannot leave it half
    // replaced.
    if (!model) return false;
    TakeModel(*model);
    return true;
}

FaceModelData CurrentFaceModel() {
    FaceModelData model;
    model.Kinds.assign(FaceModelDot.begin(), FaceModelDot.end());
    model.Kinds.resize(size_t(kPoints), 0);
    for (int32_t i = 0; i < FM_TotalCL && size_t(i) < FM_CLBuf.size(); ++i)
        model.Lines.emplace_back(int16_t(FM_CLBuf[size_t(i)].Dot0), int16_t(FM_CLBuf[size_t(i)].Dot1));
    return model;
}

void ClearFaceData() {
    FaceData.clear();
    FaceDataTotal = 0;
}

FACEBASE& Entry(int32_t n) {
    // Entry n is element n, so two entries need a vector of three elements. The returned reference
    // holds only until FaceData is cleared or reallocated.
    if (n < 1 || n > FaceDataTotal || size_t(n) >= FaceData.size())
        throw std::out_of_range("no face-cache entry " + std::to_string(n));
    return FaceData[size_t(n)];
}

}  // namespace Face
