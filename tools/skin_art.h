// Drawing the pictures of our built-in skins with Cairo: a palette per skin, panel pieces (frames,
// bars, tiles and grips) and button strips of four state cells with a glyph per button.
#pragma once

#include <cairo.h>

#include <string>

namespace skinart {

struct Colour {
    double r, g, b;
};

// The colours of one skin; the layout and the shapes are shared by all.
struct Palette {
    std::string name;
    Colour ground;      // window background
    Colour groundLine;  // the background's fine pattern
    Colour panel;       // panel faces
    Colour panelEdge;   // panel borders
    Colour title;       // panel title and bottom bars
    Colour titleLight;  // their upper highlight
    Colour well;        // picture areas behind the pictures
    Colour wellLine;    // the picture areas' checker
    Colour button;      // button faces
    Colour glyph;       // button glyphs
    Colour accent;      // hover and pressed faces, sliders
    Colour grip;        // splitter grips
};

// A transparent w x h picture to draw on, and writing it as PNG (false when it cannot be written).
cairo_surface_t* NewPicture(int w, int h);
bool WritePicture(cairo_surface_t* picture, const std::string& path);

void SetColour(cairo_t* cr, const Colour& c, double alpha = 1);
Colour Mix(const Colour& a, const Colour& b, double t);

// The window background tile (32 x 32, opaque).
void DrawGround(cairo_t* cr, const Palette& p);
// The whole panel of w x h with a title bar of `title` pixels and a bottom bar of `bottom` pixels
// (0 for none); the generator cuts the nine pieces out of it.
void DrawPanel(cairo_t* cr, const Palette& p, int w, int h, int title, int bottom);
// The picture areas' checker tile (16 x 16, opaque).
void DrawWell(cairo_t* cr, const Palette& p);
// A splitter grip of w x h, dots along its longer side.
void DrawGrip(cairo_t* cr, const Palette& p, int w, int h);
// A bar of w x h (tool bar, transport bar).
void DrawBar(cairo_t* cr, const Palette& p, int w, int h);

// One state cell of a button (0 normal, 1 hover, 2 pressed, 3 disabled) at (0, top), w x h, with
// the named glyph drawn in it.
void DrawButtonCell(cairo_t* cr, const Palette& p, int top, int w, int h, int state, const std::string& glyph);
// The glyph alone, centred in (x, y, w, h).
void DrawGlyph(cairo_t* cr, const std::string& glyph, double x, double y, double w, double h);

}  // namespace skinart
