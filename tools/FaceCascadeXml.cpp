// FaceCascadeXml: the cascade XML walked with libxml2; numbers read as the cascade's own runtime reads
// them (a double, then a float); each feature's rectangles matched against the detector's types.
#include "tools/FaceCascadeXml.h"
#include "engine/zor/zorHaar.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace facecascade {
namespace {

// Turns cascade XML into a Cascade whose features the detector can evaluate, and refuses what it
// cannot express exactly. The two entry points at the end parse a file or a text with libxml2,
// reset the result and hand the tree to ReadDocument. That walks down with Child and Items, reads
// values with Numbers, Number and Whole, and has Express turn each rectangle list into a Feature.
// Features are read before stages, because a stump's feature index is checked against the list
// built by then. The first failure ends the walk and leaves the result partly filled.
const xmlNode* Child(const xmlNode* node, const char* name) {
    // A null parent counts as one without children, so lookups can be nested without a check at
    // each level: a missing element comes out as null and the number readers then return false.
    for (const xmlNode* c = node ? node->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), name) == 0) return c;
    return nullptr;
}

// OpenCV's XML storage names the entries of a sequence "_", so this gives a sequence in document
// order. The pointers belong to the document and are valid only until it is freed.
std::vector<const xmlNode*> Items(const xmlNode* node) {
    std::vector<const xmlNode*> items;
    for (const xmlNode* c = node ? node->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), "_") == 0) items.push_back(c);
    return items;
}

// The numbers of an element's text; false when a token is not a finite number.
bool Numbers(const xmlNode* node, std::vector<double>* out) {
    out->clear();
    if (!node) return false;
    xmlChar* content = xmlNodeGetContent(node);
    if (!content) return false;
    const char* p = reinterpret_cast<const char*>(content);
    bool ok = true;
    // An empty text leaves the list empty and still returns true, so callers check the count they
    // need. "3 4 x" stores 3 and 4, then returns false.
    while (ok) {
        while (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
        if (!*p) break;
        char* end = nullptr;
        // strtod reports a range error only through errno and never clears it, so an old value
        // would otherwise reject a good number.
        errno = 0;
        double v = std::strtod(p, &end);
        // end equals p when no number could be read; isfinite turns away "inf" and "nan", which
        // strtod accepts.
        ok = end != p && errno == 0 && std::isfinite(v);
        if (ok) out->push_back(v);
        p = end;
    }
    // The text is a copy allocated by libxml2, so the loop ends through ok instead of returning,
    // and both outcomes reach this release.
    xmlFree(content);
    return ok;
}

bool Number(const xmlNode* node, double* v) {
    std::vector<double> n;
    if (!Numbers(node, &n) || n.size() != 1) return false;
    *v = n[0];
    return true;
}

bool Whole(double v, int32_t* out) {
    // The range test is written as a negation so that NaN fails it too. The limit of a million
    // also keeps sums and products such as b.x + b.w and 3 * s.w in Express far inside 32 bits.
    if (!(v >= -1e6 && v <= 1e6) || v != std::floor(v)) return false;
    *out = int32_t(v);
    return true;
}

struct Rect {
    int32_t x, y, w, h;
    double weight;
};

// The feature's rectangles as a detector type: the whole box weighted -1 and a half, a middle third
// or two diagonal quarters weighted 2, 3 and 2.
bool Express(const std::vector<Rect>& r, int32_t window, Feature* f) {
    // The first rectangle is the whole box; one more makes an edge or a line, two more make a
    // diagonal.
    if (r.size() < 2 || r.size() > 3) return false;
    const Rect& b = r[0];
    if (b.weight != -1 || b.x < 0 || b.y < 0 || b.w < 1 || b.h < 1 || b.x + b.w > window || b.y + b.h > window)
        return false;
    *f = Feature{0, b.x, b.y, b.w - 1, b.h - 1, false};
    // The weights add up where rectangles overlap. In an edge the half weighted 2 ends at -1 + 2 =
    // 1 and the other half stays at -1; in a line the middle third ends at -1 + 3 = 2 against two
    // outer thirds of -1.
    if (r.size() == 2) {
        const Rect& s = r[1];
        if (s.weight == 2 && s.w == b.w && 2 * s.h == b.h && s.x == b.x) {  // top against bottom
            // The plain type has its positive half at the bottom; the same box with the positive
            // half on top is its exact negative.
            if (s.y == b.y + s.h) { f->type = ZOR_HAAR_EDGE_V; return true; }
            if (s.y == b.y) { f->type = ZOR_HAAR_EDGE_V; f->negated = true; return true; }
        }
        if (s.weight == 2 && s.h == b.h && 2 * s.w == b.w && s.y == b.y) {  // left against right
            if (s.x == b.x) { f->type = ZOR_HAAR_EDGE_H; return true; }
            if (s.x == b.x + s.w) { f->type = ZOR_HAAR_EDGE_H; f->negated = true; return true; }
        }
        // For a box 9 wide at x 2, the middle third must be 3 wide at x 5. A line has no negated
        // form here.
        if (s.weight == 3 && s.h == b.h && 3 * s.w == b.w && s.y == b.y && s.x == b.x + s.w) {
            f->type = ZOR_HAAR_LINE_H;
            return true;
        }
        if (s.weight == 3 && s.w == b.w && 3 * s.h == b.h && s.x == b.x && s.y == b.y + s.h) {
            f->type = ZOR_HAAR_LINE_V;
            return true;
        }
        return false;
    }
    const Rect& p = r[1];
    const Rect& q = r[2];
    // Integer halves expose odd sizes: a width of 5 gives hw 2, and 2 * 2 is not 5, so the feature
    // is refused.
    const int32_t hw = b.w / 2, hh = b.h / 2;
    if (p.weight != 2 || q.weight != 2 || b.w != 2 * hw || b.h != 2 * hh || p.w != hw || p.h != hh || q.w != hw ||
        q.h != hh)
        return false;
    auto at = [&](const Rect& s, int32_t dx, int32_t dy) { return s.x == b.x + dx && s.y == b.y + dy; };
    // The two quarters may come in either order, so both assignments are tried.
    if ((at(p, 0, 0) && at(q, hw, hh)) || (at(q, 0, 0) && at(p, hw, hh))) {
        f->type = ZOR_HAAR_DIAG;
        return true;
    }
    if ((at(p, hw, 0) && at(q, 0, hh)) || (at(q, hw, 0) && at(p, 0, hh))) {
        f->type = ZOR_HAAR_DIAG;
        f->negated = true;
        return true;
    }
    return false;
}

// Returns false so that a caller can report and leave in one statement; a null error just drops
// the message.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

bool ReadDocument(xmlDoc* doc, Cascade* out, std::string* error) {
    const xmlNode* root = xmlDocGetRootElement(doc);
    // Only the document's own children are searched, so a comment inside the root element is not
    // taken as the notice.
    for (const xmlNode* c = doc->children; c; c = c->next) {
        if (c->type == XML_COMMENT_NODE && c->content) {
            out->notice = reinterpret_cast<const char*>(c->content);
            break;
        }
    }
    const xmlNode* cascade = Child(root, "cascade");
    if (!cascade) return Fail(error, "no cascade element");
    xmlChar* stageType = xmlNodeGetContent(Child(cascade, "stageType"));
    xmlChar* featureType = xmlNodeGetContent(Child(cascade, "featureType"));
    const bool boostHaar = stageType && featureType && std::strcmp(reinterpret_cast<char*>(stageType), "BOOST") == 0 &&
                           std::strcmp(reinterpret_cast<char*>(featureType), "HAAR") == 0;
    // Both copies are released before the verdict is acted on, so the early return below does not
    // leak them.
    xmlFree(stageType);
    xmlFree(featureType);
    if (!boostHaar) return Fail(error, "not a boosted Haar cascade");
    double width = 0, height = 0;
    int32_t window = 0;
    // A window under 3 could not hold a line feature, which needs three thirds of at least one
    // pixel.
    if (!Number(Child(cascade, "width"), &width) || !Number(Child(cascade, "height"), &height) || width != height ||
        !Whole(width, &window) || window < 3)
        return Fail(error, "the window is not square");
    out->window = window;

    for (const xmlNode* node : Items(Child(cascade, "features"))) {
        // A missing tilted element means an upright feature; one that is present must read as
        // exactly 0.
        if (const xmlNode* tilted = Child(node, "tilted")) {
            double t = 0;
            if (!Number(tilted, &t) || t != 0) return Fail(error, "a tilted feature");
        }
        std::vector<Rect> rects;
        for (const xmlNode* r : Items(Child(node, "rects"))) {
            std::vector<double> n;
            Rect rect{};
            if (!Numbers(r, &n) || n.size() != 5 || !Whole(n[0], &rect.x) || !Whole(n[1], &rect.y) ||
                !Whole(n[2], &rect.w) || !Whole(n[3], &rect.h))
                return Fail(error, "a rectangle that is not x y w h weight");
            rect.weight = n[4];
            rects.push_back(rect);
        }
        Feature f;
        // One feature is stored per entry, so the list's size is the index of the entry that
        // failed, counted from 0.
        if (!Express(rects, window, &f))
            return Fail(error, "feature " + std::to_string(out->features.size()) + " has no detector type");
        out->features.push_back(f);
    }

    for (const xmlNode* node : Items(Child(cascade, "stages"))) {
        Stage stage;
        double t = 0;
        if (!Number(Child(node, "stageThreshold"), &t)) return Fail(error, "a stage without a threshold");
        stage.threshold = float(t);
        for (const xmlNode* weak : Items(Child(node, "weakClassifiers"))) {
            std::vector<double> nodes, leaves;
            int32_t left = 0, right = 0, feature = 0;
            // A stump's four node numbers are left, right, feature and threshold, as in "0 -1 5
            // 0.01". Left 0 and right -1 point to leaves 0 and 1; other values would mean a deeper
            // tree. The index must name a feature already read.
            if (!Numbers(Child(weak, "internalNodes"), &nodes) || !Numbers(Child(weak, "leafValues"), &leaves) ||
                nodes.size() != 4 || leaves.size() != 2 || !Whole(nodes[0], &left) || !Whole(nodes[1], &right) ||
                !Whole(nodes[2], &feature) || left != 0 || right != -1 || feature < 0 ||
                size_t(feature) >= out->features.size())
                return Fail(error, "a weak classifier that is not a stump on a known feature");
            stage.stumps.push_back(Stump{feature, float(nodes[3]), float(leaves[0]), float(leaves[1])});
        }
        if (stage.stumps.empty()) return Fail(error, "a stage without classifiers");
        out->stages.push_back(std::move(stage));
    }
    if (out->stages.empty()) return Fail(error, "no stages");
    return true;
}

}  // namespace

bool ReadCascadeXmlText(const char* text, int size, Cascade* cascade, std::string* error) {
    // When parsing fails the caller's cascade is left as it was; it is reset only once there is a
    // document. NONET keeps libxml2 from fetching over the network.
    xmlDoc* doc = xmlReadMemory(text, size, "cascade.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return Fail(error, "not an XML document");
    *cascade = Cascade{};
    bool ok = ReadDocument(doc, cascade, error);
    xmlFreeDoc(doc);
    return ok;
}

bool ReadCascadeXml(const char* path, Cascade* cascade, std::string* error) {
    xmlDoc* doc = xmlReadFile(path, nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return Fail(error, "cannot be read as XML");
    *cascade = Cascade{};
    bool ok = ReadDocument(doc, cascade, error);
    // The cascade holds its own copies of the numbers and the notice, so the tree can go now.
    xmlFreeDoc(doc);
    xmlCleanupParser();
    return ok;
}

}  // namespace facecascade
