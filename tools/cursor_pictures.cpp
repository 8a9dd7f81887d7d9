// The 34 custom cursor pictures, 32 x 32 each, drawn so that their hot spot (in the file name)
// is the pixel they point with: tools, crop handles, splitters, the colour picker and the move,
// rotate and resize arrows.
#include "tools/cursor_pictures.h"

#include "editor/ui/CursorPictureTable.h"
#include "tools/cursor_art.h"

#include <cairo.h>

#include <cstdio>
#include <cstring>

namespace {

using cursorart::Art;
using cursorart::kFill;
using cursorart::kInk;
using cursorart::Point;

// A dot target: a ring around a black centre pixel at the hot spot.
void Target(Art& art, int cx, int cy) {
    art.Ring(cx, cy, 5, 3);
    art.Box(cx - 1, cy - 1, cx + 1, cy + 1);
}

// A pencil lying from its tip at (4, 29) up to the right.
void Pencil(Art& art) {
    art.Polygon({{4, 29}, {7, 21}, {19, 9}, {24, 14}, {12, 26}}, kFill, kInk);
    art.Triangle({4, 29}, {6, 24}, {9, 27});
    art.Line(19, 9, 24, 14, kInk, 2);
}

// The lens of a magnifier centred on the hot spot, and its handle.
void Magnifier(Art& art, int cx, int cy) {
    art.Disc(cx, cy, 7, kFill);
    art.Ring(cx, cy, 8, 6);
    art.Line(cx + 6, cy + 6, cx + 13, cy + 13, kInk, 3);
}

// An open hand (fingers spread) or a closed one, palm around (15, 15).
void Hand(Art& art, bool open) {
    const int fingerTop = open ? 3 : 9;
    for (int i = 0; i < 4; ++i) {
        const int x = 9 + 4 * i;
        art.Box(x, fingerTop + (i == 0 || i == 3 ? 2 : 0), x + 3, 16, kInk);
        art.Box(x + 1, fingerTop + 1 + (i == 0 || i == 3 ? 2 : 0), x + 2, 16, kFill);
    }
    art.Box(9, 13, 24, 24, kInk);
    art.Box(10, 14, 23, 23, kFill);
    if (open)
        art.Polygon({{9, 18}, {3, 12}, {5, 10}, {10, 15}}, kFill, kInk);
    else
        art.Box(6, 15, 9, 19, kInk);
    art.Set(15, 15, kInk);  // the palm's centre holds the hot spot
}

// A small picture of a rectangle with its handle (column, row: 0 left or top, 1 middle, 2 right or
// bottom) filled, in the lower-right corner.
void HandlePlace(Art& art, int column, int row) {
    art.Box(21, 21, 30, 30, kInk);
    art.Box(22, 22, 29, 29, kFill);
    const int x = 21 + column * 4 - (column == 2 ? 1 : 0), y = 21 + row * 4 - (row == 2 ? 1 : 0);
    art.Box(x, y, x + 3, y + 3, kInk);
}

// A crop handle cursor: the resize arrow through the hot spot (13, 12) and the handle's place.
void CropHandle(Art& art, int column, int row) {
    const int dx = column - 1, dy = row - 1;
    if (dx == 0)
        cursorart::DoubleArrow(art, {13, 12 - 9}, {13, 12 + 9});
    else if (dy == 0)
        cursorart::DoubleArrow(art, {13 - 10, 12}, {13 + 7, 12});
    else
        cursorart::DoubleArrow(art, {13 - 7 * dx, 12 - 7 * dy}, {13 + 7 * dx, 12 + 7 * dy});
    HandlePlace(art, column, row);
}

void Draw(Art& art, int number) {
    switch (number) {
        case 101: Target(art, 10, 21); cursorart::Plus(art, 23, 7, 4); break;              // add a dot
        case 102: Target(art, 15, 15); cursorart::Minus(art, 25, 5, 4); break;             // delete a dot
        case 103: Magnifier(art, 13, 11); cursorart::Plus(art, 13, 11, 3); break;          // zoom in
        case 104: Magnifier(art, 13, 11); cursorart::Minus(art, 13, 11, 3); break;         // zoom out
        case 105: Hand(art, true); break;                                                 // hand
        case 106: Hand(art, false); break;                                                // hand dragging
        case 107: Pencil(art); cursorart::FourWay(art, 8, 8, 6, 2); break;                    // move dots
        case 108:                                                                          // add a line
            Pencil(art);
            art.Line(3, 12, 12, 3, kInk, 1);
            art.Box(2, 11, 4, 13);
            art.Box(11, 2, 13, 4);
            break;
        case 109: cursorart::Arrow(art, 0, 0); art.Ring(17, 20, 3, 1); break;              // edit
        case 110: cursorart::Arrow(art, 0, 0); cursorart::FourWay(art, 21, 21, 7, 2); break;  // edit, moving
        case 111:                                                                          // pointing hand
            art.Box(5, 2, 8, 14, kInk);
            art.Box(6, 3, 7, 14, kFill);
            art.Set(6, 2, kInk);
            art.Box(5, 12, 18, 24, kInk);
            art.Box(6, 13, 17, 23, kFill);
            art.Line(9, 13, 9, 17);
            art.Line(12, 13, 12, 17);
            art.Line(15, 13, 15, 17);
            break;
        case 112: cursorart::Arrow(art, 0, 0); break;                                      // arrow
        case 113:                                                                          // colour picker
            art.Line(10, 21, 13, 18, kInk, 2);
            art.Polygon({{12, 17}, {21, 8}, {25, 12}, {16, 21}}, kFill, kInk);
            art.Disc(25, 7, 4);
            art.Set(10, 21, kInk);
            break;
        case 114: cursorart::Arrow(art, 0, 0); cursorart::Plus(art, 20, 20, 4); break;     // edit, add
        case 115: cursorart::Arrow(art, 0, 0); cursorart::Minus(art, 20, 20, 4); break;    // edit, delete
        case 116: cursorart::Arrow(art, 0, 0); art.Box(15, 17, 22, 24); art.Box(16, 18, 21, 23, kFill); break;
        case 117:                                                                          // move inside
            cursorart::Arrow(art, 0, 0);
            cursorart::FourWay(art, 22, 22, 7, 2);
            art.Box(20, 20, 24, 24);
            break;
        case 151:                                                                          // split sideways
            art.Box(13, 6, 18, 26, kInk);
            art.Box(14, 7, 17, 25, kFill);
            art.Line(15, 7, 15, 25);
            art.Line(3, 16, 11, 16);
            cursorart::Head(art, {3, 16}, -1, 0);
            art.Line(20, 16, 28, 16);
            cursorart::Head(art, {28, 16}, 1, 0);
            break;
        case 152:                                                                          // split up and down
            art.Box(5, 13, 25, 18, kInk);
            art.Box(6, 14, 24, 17, kFill);
            art.Line(6, 15, 24, 15);
            art.Line(15, 2, 15, 11);
            cursorart::Head(art, {15, 2}, 0, -1);
            art.Line(15, 20, 15, 28);
            cursorart::Head(art, {15, 28}, 0, 1);
            break;
        case 201: CropHandle(art, 0, 0); break;
        case 202: CropHandle(art, 0, 1); break;
        case 203: CropHandle(art, 0, 2); break;
        case 204: CropHandle(art, 1, 2); break;
        case 205: CropHandle(art, 2, 2); break;
        case 206: CropHandle(art, 2, 1); break;
        case 207: CropHandle(art, 2, 0); break;
        case 208: CropHandle(art, 1, 0); break;
        case 301:                                                                          // cross hair
            art.Line(15, 4, 15, 28);
            art.Line(3, 16, 27, 16);
            art.Ring(15, 16, 6, 5);
            break;
        case 302: cursorart::FourWay(art, 15, 16, 12, 4); break;                           // move
        case 303: cursorart::DoubleArrow(art, {7, 7}, {25, 25}); break;                    // resize NW-SE
        case 306:                                                                          // rotate
            art.Ring(16, 15, 11, 9);
            for (int y = 0; y < 15; ++y)
                for (int x = 17; x < Art::kSide; ++x) art.Set(x, y, cursorart::kClear);
            cursorart::Head(art, {21, 5}, 1, 0, 4);
            art.Box(15, 14, 17, 16);
            break;
        case 307: cursorart::DoubleArrow(art, {7, 24}, {23, 8}); break;                    // resize NE-SW
        case 308: cursorart::DoubleArrow(art, {3, 16}, {27, 16}); break;                   // resize W-E
        case 309: cursorart::DoubleArrow(art, {15, 3}, {15, 27}); break;                   // resize N-S
        default: break;
    }
    art.Rim();
}

bool WritePng(const Art& art, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Art::kSide, Art::kSide);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::vector<uint32_t> pixels = art.Pixels();  // opaque or clear: premultiplied as they are
    for (int y = 0; y < Art::kSide; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), &pixels[size_t(y) * Art::kSide], Art::kSide * 4);
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

bool DrawCursorPictures(const std::string& folder) {
    for (const Resource::CursorPicture& picture : Resource::kCursorPictures) {
        Art art;
        Draw(art, picture.number);
        // A cursor points with its hot spot: that pixel must be drawn.
        if (art.At(picture.hotX, picture.hotY) == cursorart::kClear) {
            std::fprintf(stderr, "cursor %d leaves its hot spot clear\n", picture.number);
            return false;
        }
        if (!WritePng(art, folder + "/" + Resource::CursorFileName(picture))) return false;
    }
    return true;
}
