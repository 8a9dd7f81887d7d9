// The face data that the shape model is trained and measured on (../shared/data/faces): list files,
// the 189-point annotations (.tem), their mapping onto the 112 points of our shape model, and the
// photos read as grey or RGBA pixels. Shared by the trainer and the fitting benchmark; nothing of it
// ships.
#pragma once

#include "engine/zor/zorApe.h"
#include "engine/zor/zorDol.h"

#include <cstdint>
#include <string>
#include <vector>

namespace facedata {

// While it lives, standard output goes to /dev/null: the detector and the shape search print trace
// lines there, which would bury a tool's own table.
class QuietStdout {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int mSaved;
};

// The trainers' random numbers: SplitMix64, the same sequence for the same seed everywhere.
uint64_t SplitMix(uint64_t& state);

constexpr int kAnnotated = 189;
constexpr int kModel = 112;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // R, G, B, 255
    std::vector<uint8_t> grey;  // the library's own grey conversion of rgba
};

// Lines of a split list, in order.
std::vector<std::string> ReadList(const std::string& path);
// The 189 points of a .tem file; false when it is short or damaged.
bool ReadTem(const std::string& path, std::vector<ZORpointf>* points);
// The 112 model points from the 189 annotated ones (the table in tools/facedata/README.md).
void MapToModel(const std::vector<ZORpointf>& annotated, ZORpointf* model);
// A JPEG photo; false when it cannot be read.
bool LoadPicture(const std::string& path, Picture* picture);
// A face of a split list (`line` as the list names it, below the face data's `folder`): its photo and
// its 112 model points. NoPoints for a photo without a .tem (the smiling ones), NoPicture when the
// photo cannot be read.
enum class FaceRead { Read, NoPoints, NoPicture };
FaceRead ReadAnnotatedFace(const std::string& folder, const std::string& line, Picture* picture, ZORpointf* model);
// The picture mirrored left to right, and a model shape mirrored with it (x to width - 1 - x, each
// point taking its partner's place).
Picture Mirrored(const Picture& picture);
void MirrorShape(const ZORpointf* shape, int width, ZORpointf* out);
// The picture turned by `degrees` (clockwise on the screen) about its centre, on a canvas of the same
// size (what comes from outside it black), and a model shape turned with it.
Picture Turned(const Picture& picture, double degrees);
void TurnShape(const ZORpointf* shape, int width, int height, double degrees, ZORpointf* out);

// The face-fitting road of the engine on a photo: the detector's largest face (minimum size 64),
// widened as the face exports widen it, drawn into a 256 x 256 search picture, the mean shape placed
// from its two pupils through mapx and mapy, and the shape search. The fitted points go to out in
// photo pixels; false when the detector finds no face. The detector and the search print their traces.
struct FitBox {
    int x = 0, y = 0, side = 0;
};
bool DetectBox(ZORdol* detector, const Picture& picture, FitBox* box);
void FitInBox(ZORape* ape, const float* mapx, const float* mapy, const Picture& picture, const FitBox& box,
              ZORpointf* out, ZORpointf* start);

// Regions of the model points, for measuring.
struct Region {
    const char* name;
    int first, last;  // inclusive
};
extern const Region kRegions[6];
// The distance between the two pupils (points 29 and 40).
double PupilDistance(const ZORpointf* shape);

}  // namespace facedata
