// The window skin's objects: their numbers and codes, the caption boxes' keys, the fixed 24-byte
// texts of their position expressions, and the record of one object (computed rectangle, expressions, drawing mode).
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace Skin {

// Object numbers (clsSkin.OBJ_TYPE); 0, 15 and 16 name no object.
enum OBJ_TYPE : int32_t {
    OBJ_BK = 1, OBJ_BKOV = 2, OBJ_ES = 3, OBJ_ESOV = 4, OBJ_ED = 5, OBJ_EDOV = 6, OBJ_ET = 7, OBJ_ETOV = 8,
    OBJ_MG = 9, OBJ_PV = 10, OBJ_PVOV = 11, OBJ_PE = 12, OBJ_PP = 13, OBJ_OV = 14, OBJ_EX = 17, OBJ_EY = 18,
    OBJ_EZ = 19, OBJ_FC = 20, OBJ_SC = 21, OBJ_DC = 22, OBJ_MC = 23, OBJ_PC = 24, OBJ_SQ = 25, OBJ_SL = 26,
};
constexpr int kObjects = 27;     // OBJ and OBJSTR run from 0 to 26
constexpr int kViewModes = 6;    // position sets per object, view modes 0 to 5
constexpr int kLabels = 6;       // caption boxes 0 to 5

// The code of each object number, the empty text for 0, 15 and 16.
QString ObjectCode(int32_t n);
// The key of caption box k: "ESCAP", "EDCAP", "PVCAP", "FVCAP", "" (box 4 has none), "SQCAP".
QString CaptionKey(int32_t k);

// A text field of 24 bytes: a longer text keeps its first 24 bytes of UTF-8 (cut at a character
// boundary, so no character is split).
class FixedText24 {
public:
    static constexpr int kBytes = 24;
    QString Text() const { return QString::fromUtf8(mBytes); }
    void Text(const QString& text);
    operator QString() const { return Text(); }
    FixedText24& operator=(const QString& text) {
        Text(text);
        return *this;
    }

private:
    QByteArray mBytes;
};

// clsSkin.OBJ_POS_STR: the four position expressions of an object or caption, x, y, w, h.
struct OBJ_POS_STR {
    FixedText24 x;
    FixedText24 y;
    FixedText24 w;
    FixedText24 h;
};

// clsSkin.OBJ_SET: one skin object.
struct OBJ_SET {
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::array<OBJ_POS_STR, kViewModes> PosStr;
    int32_t FaceType = 0;    // drawing mode 0 to 9; any other value draws nothing
    int32_t FirstGraph = 0;  // number of the object's first skin picture
};

}  // namespace Skin
