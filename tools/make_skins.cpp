// Draws our three built-in skins, "Standard", "MAC" and "Blue", as skin folders: the shared layout
// settings with each palette's colours put in, and every picture the settings name.
//   make_skins <layout settings template> <output folder>
// writes <output folder>/<skin>/skin.ini and its PNG pictures; skin_tool packs each folder.
#include "tools/skin_art.h"

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace skinart;

namespace {

// Built on the first call and shared from then on. The order here is the order in which the skins
// are written. A palette's name is also its output folder and is compared with "Blue" in Values,
// so renaming one changes both.
const std::vector<Palette>& Palettes() {
    static const std::vector<Palette> palettes = {
        {"Standard", {0.80, 0.80, 0.78}, {0.74, 0.74, 0.72}, {0.88, 0.88, 0.86}, {0.45, 0.46, 0.48},
         {0.70, 0.72, 0.76}, {0.86, 0.88, 0.91}, {0.30, 0.30, 0.32}, {0.36, 0.36, 0.38}, {0.93, 0.93, 0.92},
         {0.15, 0.17, 0.22}, {0.45, 0.62, 0.86}, {0.40, 0.40, 0.42}},
        {"MAC", {0.91, 0.91, 0.92}, {0.87, 0.87, 0.89}, {0.96, 0.96, 0.97}, {0.62, 0.63, 0.66},
         {0.82, 0.84, 0.87}, {0.97, 0.97, 0.98}, {0.42, 0.42, 0.44}, {0.48, 0.48, 0.50}, {0.99, 0.99, 0.99},
         {0.22, 0.23, 0.26}, {0.35, 0.60, 0.95}, {0.55, 0.56, 0.60}},
        {"Blue", {0.16, 0.24, 0.38}, {0.20, 0.29, 0.44}, {0.24, 0.34, 0.50}, {0.08, 0.12, 0.20},
         {0.18, 0.35, 0.62}, {0.24, 0.40, 0.66}, {0.10, 0.12, 0.16}, {0.14, 0.16, 0.21}, {0.30, 0.44, 0.66},
         {0.94, 0.96, 1.00}, {0.55, 0.78, 1.00}, {0.70, 0.80, 0.95}},
    };
    return palettes;
}

// The palette's colours as the settings write them (AARRGGBB).
std::string Hex(const Colour& c, int alpha = 255) {
    // Eight hex digits and the terminator. This needs alpha from 0 to 255 and components from 0 to
    // 1: a larger value would print three digits and push the last ones out of the buffer. Adding
    // 0.5 rounds to the nearest step, so {0.80, 0.80, 0.78} becomes 204, 204, 199 and the text
    // "FFCCCCC7".
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", alpha, int(c.r * 255 + 0.5), int(c.g * 255 + 0.5),
                  int(c.b * 255 + 0.5));
    return text;
}

// Maps each placeholder name, without its "${" and "}", to the text WriteSkin puts in its place.
// Text colours come from the skin's name rather than from the palette: "Blue", whose panels are
// dark, gets light text and the others get dark text, so another dark palette needs its own case
// here. SQCOLOR is one value of five colours joined by commas, the third being the accent at alpha
// 160 (A0).
std::map<std::string, std::string> Values(const Palette& p) {
    const Colour text = p.name == "Blue" ? Colour{0.92, 0.95, 1.0} : Colour{0.10, 0.11, 0.14};
    return {
        {"TEXT", Hex(text)},
        {"CAPTION", Hex(p.name == "Blue" ? Colour{1, 1, 1} : Colour{0.12, 0.14, 0.20})},
        {"FRAMENO", Hex(p.glyph)},
        {"SQCOLOR", Hex(p.panel) + "," + Hex(p.panelEdge) + "," + Hex(p.accent, 160) + "," + Hex(p.accent) + "," +
                        Hex(p.name == "Blue" ? Colour{1, 1, 1} : Colour{0, 0, 0})},
        {"SQTEXT", Hex(text)},
    };
}

// Writes one skin's pictures into one folder. Panel, Bar and Button all end in Picture, which owns
// the surface it makes and saves it. A failed write is reported and clears `ok`, which is not set
// again, so drawing goes on and the caller asks once at the end.
class Writer {
public:
    explicit Writer(std::string folder) : mFolder(std::move(folder)) {}
    bool ok = true;

    // Draws a w x h picture with `draw` and writes it as `name`.png.
    template <typename Draw> void Picture(const std::string& name, int w, int h, Draw draw) {
        cairo_surface_t* s = NewPicture(w, h);
        cairo_t* cr = cairo_create(s);
        draw(cr);
        cairo_destroy(cr);
        Save(s, name);
        cairo_surface_destroy(s);
    }
    // The nine pieces of a panel: columns of `side` pixels, rows title, side, bottom.
    void Panel(const std::string& code, const Palette& p, int side, int title, int bottom) {
        // The panel is drawn whole and then cut, so its shading and border run on across the
        // seams. With side 8, title 24 and bottom 32 it is 24 x 64, its rows starting at 0, 24 and
        // 32.
        const int w = 3 * side, h = title + side + bottom;
        cairo_surface_t* whole = NewPicture(w, h);
        cairo_t* cr = cairo_create(whole);
        DrawPanel(cr, p, w, h, title, bottom);
        cairo_destroy(cr);
        const int xs[3] = {0, side, 2 * side};
        const int ys[3] = {0, title, title + side};
        const int hs[3] = {title, side, bottom};
        // First letter is the column (left, middle, right), second the row (top, middle, bottom):
        // with the sizes above, "ES_RB" is the 8 x 32 piece at (16, 32).
        const char* names[3][3] = {{"LT", "MT", "RT"}, {"LM", "MM", "RM"}, {"LB", "MB", "RB"}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) Cut(whole, code + "_" + names[row][column], xs[column], ys[row], side, hs[row]);
        cairo_surface_destroy(whole);
    }
    // Three pieces of a horizontal bar.
    void Bar(const std::string& code, const Palette& p, int piece, int h) {
        cairo_surface_t* whole = NewPicture(3 * piece, h);
        cairo_t* cr = cairo_create(whole);
        DrawBar(cr, p, 3 * piece, h);
        cairo_destroy(cr);
        // The same names as a panel's top row; a bar has no other rows.
        const char* names[3] = {"LT", "MT", "RT"};
        for (int i = 0; i < 3; ++i) Cut(whole, code + "_" + names[i], i * piece, 0, piece, h);
        cairo_surface_destroy(whole);
    }
    // A button strip of four w x h cells.
    void Button(const std::string& name, const Palette& p, int w, int h, const std::string& glyph) {
        // The states lie one below the other: a 24 x 24 button gives a 24 x 96 picture with cells
        // at 0, 24, 48 and 72.
        Picture(name, w, 4 * h, [&](cairo_t* cr) {
            for (int state = 0; state < 4; ++state) DrawButtonCell(cr, p, state * h, w, h, state, glyph);
        });
    }

private:
    // Writes the w x h part of `whole` at (x, y) as a picture of its own; `whole` stays the
    // caller's to destroy.
    void Cut(cairo_surface_t* whole, const std::string& name, int x, int y, int w, int h) {
        Picture(name, w, h, [&](cairo_t* cr) {
            // The negative offset brings pixel (x, y) of the whole to the origin, and the new
            // picture's bounds cut off the rest.
            cairo_set_source_surface(cr, whole, -x, -y);
            cairo_paint(cr);
        });
    }
    void Save(cairo_surface_t* s, const std::string& name) {
        if (!WritePicture(s, mFolder + "/" + name + ".png")) {
            std::fprintf(stderr, "make_skins: cannot write %s/%s.png\n", mFolder.c_str(), name.c_str());
            ok = false;
        }
    }
    std::string mFolder;
};

// The scroll bars: track tile, arrow buttons (two columns by four states) and slider pieces (lead,
// middle, grip, trail by four states), 17 pixels thick.
void ScrollBars(Writer& out, const Palette& p) {
    constexpr int t = 17;
    for (const bool vertical : {false, true}) {
        const std::string stem = vertical ? "scrvert" : "scrhorz";
        out.Picture(stem + "bk", vertical ? t : 8, vertical ? 8 : t, [&](cairo_t* cr) {
            SetColour(cr, Mix(p.panel, p.panelEdge, 0.25));
            cairo_paint(cr);
        });
        out.Picture(stem + "but", 2 * t, 4 * t, [&](cairo_t* cr) {
            for (int part = 0; part < 2; ++part)
                for (int state = 0; state < 4; ++state) {
                    // DrawButtonCell is given a top but no left, so the second column is reached
                    // by moving the origin. Without the save and restore the moves would add up
                    // from state to state.
                    cairo_save(cr);
                    cairo_translate(cr, part * t, 0);
                    const char* glyph = vertical ? (part ? "down" : "up") : (part ? "next" : "previous");
                    DrawButtonCell(cr, p, state * t, t, t, state, glyph);
                    cairo_restore(cr);
                }
        });
        out.Picture(stem, 4 * t, 4 * t, [&](cairo_t* cr) {
            for (int kind = 0; kind < 4; ++kind)
                for (int state = 0; state < 4; ++state) {
                    // Horizontal sliders have the kinds in columns and the states in rows;
                    // vertical ones are transposed. Kind 2 in state 1 is at (34, 17) in the first
                    // and at (17, 34) in the second.
                    const int x = vertical ? state * t : kind * t, y = vertical ? kind * t : state * t;
                    // States 1 and 2 mix button and accent at 0.35 and 0.70. State 3 has a mix of
                    // its own with the panel colour; the same formula would give it 1.05, past the
                    // end of the range.
                    Colour face = state == 0 ? p.button : state == 3 ? Mix(p.button, p.panel, 0.6) : Mix(p.button, p.accent, state * 0.35);
                    SetColour(cr, face);
                    // Two pixels stay clear on either side across the bar, leaving 13 of 17, while
                    // the full length is filled so that neighbouring pieces join without a gap.
                    cairo_rectangle(cr, x + (vertical ? 2 : 0), y + (vertical ? 0 : 2), vertical ? t - 4 : t, vertical ? t : t - 4);
                    cairo_fill(cr);
                    SetColour(cr, p.panelEdge);
                    // The grip is three one-pixel lines at 5, 8 and 11, centred on the middle
                    // pixel of 17.
                    if (kind == 2)
                        for (int i = -1; i <= 1; ++i) {
                            if (vertical) cairo_rectangle(cr, x + 5, y + 8 + 3 * i, t - 10, 1);
                            else cairo_rectangle(cr, x + 8 + 3 * i, y + 5, 1, t - 10);
                            cairo_fill(cr);
                        }
                    // Only the lead and trail pieces get an end line, on their outermost pixel (0
                    // or 16).
                    if (kind == 0 || kind == 3) {
                        if (vertical) cairo_rectangle(cr, x + 2, y + (kind == 0 ? 0 : t - 1), t - 4, 1);
                        else cairo_rectangle(cr, x + (kind == 0 ? 0 : t - 1), y + 2, 1, t - 4);
                        cairo_fill(cr);
                    }
                }
        });
    }
    for (const char* knob : {"mgslider", "pvslider"})
        out.Picture(knob, 11, 64, [&](cairo_t* cr) {
            for (int state = 0; state < 4; ++state) DrawButtonCell(cr, p, state * 16, 11, 16, state, "");
        });
}

bool WriteSkin(const Palette& p, const std::string& layout, const std::string& folder) {
    // A folder that exists already is reused, as the result of mkdir is not looked at; one that
    // cannot be made shows when the pictures fail to save.
    mkdir(folder.c_str(), 0755);
    std::string settings = layout;
    // Each search starts again from the beginning until no occurrence is left. That ends because
    // the values hold just hex digits and commas, never a placeholder. The 3 counts "${" and "}":
    // "${TEXT}" is 7 characters, replaced for Blue by "FFEBF2FF". A placeholder that Values does
    // not list stays in the settings as it is.
    for (const auto& [key, value] : Values(p))
        for (size_t at; (at = settings.find("${" + key + "}")) != std::string::npos;)
            settings.replace(at, key.size() + 3, value);
    // The stream is a temporary, so the file is closed at the end of this statement.
    std::ofstream(folder + "/skin.ini") << "; The " << p.name << " skin: drawn by make_skins, packed by skin_tool.\n"
                                        << settings;

    Writer out(folder);
    out.Picture("BK", 32, 32, [&](cairo_t* cr) { DrawGround(cr, p); });
    out.Panel("ES", p, 8, 24, 32);
    out.Panel("MG", p, 8, 24, 32);
    out.Panel("PE", p, 6, 6, 6);
    out.Panel("FC", p, 6, 6, 6);
    out.Bar("ET", p, 8, 32);
    out.Bar("PP", p, 6, 30);
    out.Picture("EX", 6, 16, [&](cairo_t* cr) { DrawGrip(cr, p, 6, 16); });
    out.Picture("EY", 16, 6, [&](cairo_t* cr) { DrawGrip(cr, p, 16, 6); });
    out.Picture("EZ", 6, 16, [&](cairo_t* cr) { DrawGrip(cr, p, 6, 16); });
    out.Picture("SC", 16, 16, [&](cairo_t* cr) { DrawWell(cr, p); });
    out.Picture("MC", 16, 16, [&](cairo_t* cr) { DrawWell(cr, p); });
    // The storyboard strip: a header behind its buttons, then its face, stretched to 164 pixels.
    out.Picture("SQ_LT", 164, 30, [&](cairo_t* cr) { DrawBar(cr, p, 164, 30); });
    out.Picture("SQ_LM", 164, 8, [&](cairo_t* cr) { SetColour(cr, p.panel); cairo_paint(cr); });
    out.Picture("SQ_LB", 164, 8, [&](cairo_t* cr) { DrawPanel(cr, p, 164, 8, 0, 0); });

    // Picture name, then the glyph drawn on it. Names must be unique, as each is a file, but
    // glyphs may repeat: ESFILTER and PEFILTER share "filter".
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"ESLOAD", "load"}, {"ESCROP", "crop"}, {"ESFILTER", "filter"}, {"ESCAPTION", "caption"},
        {"ETEDIT", "edit"}, {"ETADD", "add"}, {"ETDEL", "delete"}, {"ETHAND", "hand"}, {"ETZOOMIN", "zoomin"},
        {"ETZOOMOUT", "zoomout"}, {"ETDOT", "dot"}, {"ETLINE", "line"}, {"ETSYNCA", "syncadd"},
        {"ETJUMPA", "jumpadd"}, {"ETSYNCS", "syncsource"}, {"ETSYNCP", "syncpreview"},
        {"PPPLAY", "play"}, {"PPPAUSE", "pause"}, {"PPSTART", "start"}, {"PPEND", "end"}, {"PPPREV", "previous"},
        {"PPNEXT", "next"}, {"PPCAPTURE", "capture"}, {"PPEXPORT", "export"}, {"PPPROPER", "properties"},
        {"PPAUTOLOOP", "loop"}, {"PPAUTOREVERSE", "reverse"}, {"PPAUTOALL", "all"}, {"PPAUTOSWITCH", "switch"},
        {"PELENGTH", "length"}, {"PEMORPHTYPE", "morphtype"}, {"PEFEATURECURVE", "featurecurve"},
        {"PESHAPECURVE", "shapecurve"}, {"PEMASTERCURVE", "mastercurve"}, {"PEEFFECT", "effect"},
        {"PETRACKCURVE", "trackcurve"}, {"PECAMERA", "camera"}, {"PESEQEFFECT", "seqeffect"},
        {"PESEQFILTER", "seqfilter"}, {"PESEQCAPTION", "seqcaption"}, {"PEFILTER", "filter"},
        {"PECAPTION", "caption"}, {"PESEQUENCE", "sequence"}, {"PELAYER", "layer"}};
    for (const auto& [name, glyph] : buttons) out.Button(name, p, 24, 24, glyph);
    const std::vector<std::pair<std::string, std::string>> storyboard = {
        {"SQADD", "plus"}, {"SQDEL", "minus"}, {"SQUP", "up"}, {"SQDOWN", "down"}, {"SQLINK", "link"},
        {"SQDUPLICATE", "duplicate"}, {"SQCLOSE", "close"}, {"SQPOS", "side"}};
    for (const auto& [name, glyph] : storyboard) out.Button(name, p, 18, 20, glyph);
    out.Button("dropdown", p, 14, 20, "dropdown");
    // The two spin buttons are 10 pixels high each, together as high as the drop-down button.
    out.Button("spinup", p, 14, 10, "spinup");
    out.Button("spindown", p, 14, 10, "spindown");
    ScrollBars(out, p);
    return out.ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_skins <layout settings template> <output folder>\n");
        return 2;
    }
    // The template is opened before any folder is made, so a wrong path leaves nothing behind.
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "make_skins: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream layout;
    layout << in.rdbuf();
    const std::string out = argv[2];
    // Made before the skins' folders, since mkdir makes one level at a time; the parent of the
    // output folder must exist.
    mkdir(out.c_str(), 0755);
    bool ok = true;
    // WriteSkin stands left of && so that it runs for each palette even after one has failed; the
    // other way round, the first failure would skip the remaining skins.
    for (const Palette& p : Palettes()) ok = WriteSkin(p, layout.str(), out + "/" + p.name) && ok;
    return ok ? 0 : 1;
}
