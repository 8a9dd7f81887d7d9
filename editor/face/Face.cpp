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

#include <stdexcept>
#include <string>

namespace Face {

bool FaceEngineInited = false;
Shape MeanShape{};
std::vector<uint8_t> FaceModelDot(kPoints, 0);
std::vector<Local::CONNECTLINE> FM_CLBuf;
int32_t FM_TotalCL = 0;
std::vector<FACEBASE> FaceData;
int32_t FaceDataTotal = 0;

namespace {

// A row of the default model: kind 0 a closed loop, 1 an open chain, 2 one line from `to` back to
// `from`; points numbered from 1.
struct ModelRow {
    int kind, from, to;
};

constexpr ModelRow kDefaultRows[] = {
    {1, 1, 19},  {0, 20, 27},   {2, 22, 28},   {2, 22, 29},  {2, 26, 28},  {2, 26, 29}, {0, 31, 38}, {2, 33, 39},
    {2, 33, 40}, {2, 37, 39},   {2, 37, 40},   {0, 42, 49},  {0, 50, 57},  {0, 58, 69}, {0, 70, 77}, {2, 58, 70},
    {2, 64, 74}, {1, 78, 90},   {1, 94, 102},  {1, 108, 112}, {1, 103, 107}, {2, 19, 94}, {2, 1, 102},
};

constexpr int kKindTwoPoints[] = {0, 3, 9, 15, 18, 71, 92, 97};

void AddLine(int a, int b) {
    Local::CONNECTLINE line;
    line.Dot0 = int16_t(a);
    line.Dot1 = int16_t(b);
    line.Selected = 0;
    if (size_t(FM_TotalCL) < FM_CLBuf.size())
        FM_CLBuf[size_t(FM_TotalCL)] = line;
    else
        FM_CLBuf.push_back(line);
    ++FM_TotalCL;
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
    FaceEngineInited = true;
}

void QuitFaceEngine() {
    if (!FaceEngineInited) return;
    Declares::libFDQuit();
    Declares::libFFQuit();
    FaceEngineInited = false;
}

void InitFaceModel() {
    FM_TotalCL = 0;
    for (const ModelRow& row : kDefaultRows) {
        switch (row.kind) {
        case 0:
            for (int i = row.from - 1; i <= row.to - 2; ++i) AddLine(i, i + 1);
            AddLine(row.to - 1, row.from - 1);
            break;
        case 1:
            for (int i = row.from - 1; i <= row.to - 2; ++i) AddLine(i, i + 1);
            break;
        default:
            AddLine(row.to - 1, row.from - 1);
            break;
        }
    }
    FM_CLBuf.resize(size_t(FM_TotalCL));
    FaceModelDot.assign(kPoints, 1);
    for (int i : kKindTwoPoints) FaceModelDot[size_t(i)] = 2;
    SendFaceModel();
}

void SendFaceModel() { Declares::libFFSetFaceModel(FaceModelDot, FM_TotalCL, FM_CLBuf); }

void DrawFaceInitPose(Declares::EnginePicture& picture, int32_t size, int32_t x, int32_t y) {
    std::vector<float> work(MeanShape.begin(), MeanShape.end());
    Declares::libFFGetInitPos(work, float(size) / 256.0f, 0.0f, float(x), float(y));
    const uint32_t line = Local::PROF ? Local::PROF->DotColor(0) : 0xC000FF00u;
    const uint32_t selected = Local::PROF ? Local::PROF->DotColor(2) : 0xFFFFFFFFu;
    Declares::libFFDrawFace(picture, work, 1.0f, 0.0f, 0.0f, line, selected);
}

void FaceModelLoad(const core::FolderItem& file) {
    if (file.IsNull() || !file.Exists()) return;
    QFile device(file.NativePath());
    if (!device.open(QIODevice::ReadOnly)) {
        const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("LoadError"),
                                                                  file.NativePath())
                                        : file.NativePath();
        Common::ErrInfoMsgBox(text);
        return;
    }
    FaceModelLoadFromMemory(&device);
}

void FaceModelLoadFromMemory(QIODevice* device) {
    if (!device) return;
    const FaceModelData read = ReadFaceModel(*device);
    FaceModelDot.resize(size_t(kPoints), 0);
    for (size_t i = 0; i < read.Kinds.size(); ++i) FaceModelDot[i] = read.Kinds[i];
    if (read.CountRead) {
        FM_TotalCL = 0;
        FM_CLBuf.clear();
        for (const auto& [a, b] : read.Lines) AddLine(a, b);
    }
    SendFaceModel();
}

void ClearFaceData() {
    FaceData.clear();
    FaceDataTotal = 0;
}

FACEBASE& Entry(int32_t n) {
    if (n < 1 || n > FaceDataTotal || size_t(n) >= FaceData.size())
        throw std::out_of_range("no face-cache entry " + std::to_string(n));
    return FaceData[size_t(n)];
}

}  // namespace Face
