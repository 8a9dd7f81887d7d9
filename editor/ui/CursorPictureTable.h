// The custom cursors' pictures: 34 PNG files of the Resources folder named by picture number and
// hot spot ("101_10x21.png"), and which picture each of the 35 cursors (Resource.CURSORS) shows.
// Shared by the editor and the tool that draws the pictures; no Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Resource {

struct CursorPicture {
    int32_t number;  // three digits
    int32_t hotX;    // the pointing pixel, from the picture's top-left corner
    int32_t hotY;
};

constexpr int32_t kCursorPictureCount = 34;
constexpr int32_t kCursorCount = 35;

// Numbers 304 and 305 name no picture.
constexpr std::array<CursorPicture, kCursorPictureCount> kCursorPictures{{
    {101, 10, 21}, {102, 15, 15}, {103, 13, 11}, {104, 13, 11}, {105, 15, 15}, {106, 15, 15}, {107, 4, 29},
    {108, 4, 29},  {109, 0, 0},   {110, 0, 0},   {111, 6, 2},   {112, 0, 0},   {113, 10, 21}, {114, 0, 0},
    {115, 0, 0},   {116, 0, 0},   {117, 0, 0},   {151, 15, 16}, {152, 15, 15}, {201, 13, 12}, {202, 13, 12},
    {203, 13, 12}, {204, 13, 12}, {205, 13, 12}, {206, 13, 12}, {207, 13, 12}, {208, 13, 12}, {301, 15, 16},
    {302, 15, 16}, {303, 16, 16}, {306, 16, 15}, {307, 15, 16}, {308, 15, 16}, {309, 15, 15},
}};

// The index in kCursorPictures of the picture of each cursor. Cursors 29 and 33 share picture 303.
constexpr std::array<int32_t, kCursorCount> kCursorPictureOf{{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 29, 31,
}};

// "101_10x21.png".
inline std::string CursorFileName(const CursorPicture& picture) {
    return std::to_string(picture.number) + "_" + std::to_string(picture.hotX) + "x" +
           std::to_string(picture.hotY) + ".png";
}

}  // namespace Resource
