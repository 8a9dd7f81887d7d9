// FaceCascadeXml: a stump-based Haar cascade read from the XML form that Debian's opencv-data package
// ships, with every feature expressed as one of the detector's feature types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace facecascade {

// A feature as a detector feature type and box; negated when its value is that type's negative.
struct Feature {
    int32_t type = 0;
    int32_t x = 0, y = 0, wm1 = 0, hm1 = 0;
    bool negated = false;
};

// One stump: left when the feature's value is below the threshold, else right.
struct Stump {
    int32_t feature = 0;
    float threshold = 0;
    float left = 0;
    float right = 0;
};

struct Stage {
    float threshold = 0;
    std::vector<Stump> stumps;
};

struct Cascade {
    int32_t window = 0;
    std::vector<Stage> stages;
    std::vector<Feature> features;
    std::string notice;  // the licence comment that opens the file
};

// False with a message when the file cannot be read, is not a square stump-based Haar cascade, or
// holds a feature no detector type expresses exactly (a tilted one, an odd-sized half, ...).
bool ReadCascadeXml(const char* path, Cascade* cascade, std::string* error);
// The same from a text held in memory.
bool ReadCascadeXmlText(const char* text, int size, Cascade* cascade, std::string* error);

}  // namespace facecascade
