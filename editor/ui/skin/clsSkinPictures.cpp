// The skin's pictures: adding them by entry name with the hue tint, emptying the list, drawing them
// into the main window's picture, and the entries through which the skinned controls reach them.
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinPicture.h"
#include "editor/ui/skin/SkinPictureSet.h"
#include "editor/ui/skin/clsSkin.h"

#include <algorithm>

namespace {

// The picture n of the list, or null when n is outside it or the slot is empty.
const QImage* PictureAt(const std::vector<QImage>& pictures, int32_t n) {
    // A slot is empty when FaceGraphAdd found no readable picture. The pointer leads into the
    // vector, so it holds only until the list grows or is cleared.
    if (n < 0 || size_t(n) >= pictures.size() || pictures[size_t(n)].isNull()) return nullptr;
    return &pictures[size_t(n)];
}

// Throws by name when the window's picture has not been made, so a painter is not opened on a null
// image.
QImage& MainImage() {
    if (Local::MainImage.isNull()) throw UI::MissingNeighbour("Local.MainImage");
    return Local::MainImage;
}

}  // namespace

// The list, its entry names and the counter are parallel and must be reset together, since the
// counter serves as the number of the next picture.
void clsSkin::FaceGraphClear() {
    FaceGraph.clear();
    FaceGraphEntry.clear();
    FaceGraphTotal = 0;
}

// Each call that returns appends exactly one slot, even when the picture is missing. Callers rely
// on this: they read FaceGraphTotal before the call and use it as the picture's number.
void clsSkin::FaceGraphAdd(const QString& name) {
    QString used = name;
    if (!mSkinData.Contains(used)) {
        // A panel without pictures of its own borrows another's: a missing "PV_LT" becomes
        // "ES_LT", and "DC_LT" becomes "SC_LT". The borrowed name is the one stored and reported,
        // even if it is missing too.
        const QString head = name.left(2).toUpper();
        if (head == u"ED" || head == u"PV")
            used = QStringLiteral("ES") + name.mid(2);
        else if (head == u"DC" || head == u"PC")
            used = QStringLiteral("SC") + name.mid(2);
    }
    QImage picture;
    QString reason;
    // Without a package there is nothing to report: its refusal was reported when it was read.
    if (mSkinData.Entries().empty()) {
        // A null picture holds the place, so later numbers do not shift.
        FaceGraph.emplace_back();
        FaceGraphEntry.push_back(used);
        ++FaceGraphTotal;
        return;
    }
    if (mSkinData.Contains(used)) picture = Skin::DecodePicture(mSkinData.Data(used), &reason);
    // True both for an entry that is not there and for one that cannot be decoded.
    if (picture.isNull()) {
        // A user's package with a picture missing is not used at all: its faults are told once.
        if (mCollectFaults)
            mPictureFaults << used;
        else
            ReportSkinError(used);
    } else if (!mDontUseHue && Local::PROF) {
        // Settings outside the range are held, so 250 tints as 100. The tint goes into the stored
        // picture, so a changed hue shows only after the pictures are added again.
        auto hue = [](int32_t i) { return std::clamp(Local::PROF->SkinHue(i), -100, 100); };
        Skin::Tint(picture, hue(0), hue(1), hue(2));
    }
    FaceGraph.push_back(std::move(picture));
    FaceGraphEntry.push_back(used);
    ++FaceGraphTotal;
}

void clsSkin::FaceGraphDrawKernel(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n,
                                  int32_t mode) {
    Skin::FaceGraphDrawKernel(g, FaceGraph, x, y, w, h, n, mode);
}

void clsSkin::FaceGraphDraw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t mode) {
    // Qt allows one active painter per image, so no other may be open on the main picture during
    // this call.
    QPainter g(&MainImage());
    FaceGraphDrawKernel(g, x, y, w, h, n, mode);
}

// The states of a control lie below one another in its picture, each h high: with h = 20, state 2
// is read from row 40. The product is formed in 64 bits and held to the 32-bit range, as a signed
// overflow would be undefined.
void clsSkin::FaceGraphControlDraw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t s) {
    FaceGraphDrawFree(x, y, w, h, n, 0, int32_t(std::clamp<int64_t>(int64_t(h) * s, INT32_MIN, INT32_MAX)));
}

void clsSkin::FaceGraphDrawFree(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t sx, int32_t sy) {
    QImage& target = MainImage();
    const QImage* picture = PictureAt(FaceGraph, n);
    // The size test matters: Qt takes a source width or height of zero or less as the rest of the
    // picture.
    if (!picture || w <= 0 || h <= 0) return;
    QPainter g(&target);
    g.drawImage(QPoint(x, y), *picture, QRect(sx, sy, w, h));
}

// Without a picture w and h keep what the caller put there, so they must be set beforehand.
void clsSkin::FaceGraphSize(int32_t n, int32_t& w, int32_t& h) const {
    const QImage* picture = PictureAt(FaceGraph, n);
    if (!picture) return;
    w = picture->width();
    h = picture->height();
}

namespace Skin {

namespace {

clsSkin& CurrentSkin() {
    clsSkin* skin = clsSkin::Current();
    if (!skin) throw UI::MissingNeighbour("Local.SKIN");
    return *skin;
}

}  // namespace

// The entries look up the current skin at each call, so the table can be filled before a skin
// exists and follows a change of skin. A call made while there is none throws.
void FillUINeighbours() {
    UI::UINeighbours& n = UI::Neighbours;
    n.FaceGraphControlDraw = [](int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t state) {
        CurrentSkin().FaceGraphControlDraw(x, y, w, h, picture, state);
    };
    n.FaceGraphDraw = [](int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t mode) {
        CurrentSkin().FaceGraphDraw(x, y, w, h, picture, mode);
    };
    n.FaceGraphDrawFree = [](int32_t x, int32_t y, int32_t w, int32_t h, int32_t picture, int32_t sx, int32_t sy) {
        CurrentSkin().FaceGraphDrawFree(x, y, w, h, picture, sx, sy);
    };
    n.FaceGraphSize = [](int32_t picture) {
        int32_t w = 0, h = 0;
        CurrentSkin().FaceGraphSize(picture, w, h);
        return QSize(w, h);
    };
    n.BatchRefresh = [] { return CurrentSkin().BatchRefresh(); };
    n.ShowFramePage = [](int32_t top) { CurrentSkin().ShowFramePage(top); };
    n.CheckInSplit = [](int32_t zone, float x, float y) { return CurrentSkin().CheckInSplit(zone, x, y); };
    n.SplitBegin = [](int32_t splitter) { CurrentSkin().SplitBegin(splitter); };
    n.SplitActing = [](int32_t splitter, int32_t dx, int32_t dy) { CurrentSkin().SplitActing(splitter, dx, dy); };
    n.SplitRestore = [](int32_t splitter) { CurrentSkin().SplitRestore(splitter); };
}

}  // namespace Skin
