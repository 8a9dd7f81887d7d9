// skin_tool: one entry point to skin packages for skin authors and tests.
//   skin_tool pack DIR OUT.bls   the skin folder (skin.ini and pictures) packed into a package
//   skin_tool list PKG           every entry with its size
//   skin_tool dump PKG [WxH]     the settings read and the layout evaluated (at 1024x768) as JSON
//   skin_tool lint PKG           every expression evaluated at several window sizes, storyboard places,
//                                view modes and splitter offsets; exit 0 when all hold
// A package that cannot be used makes every verb exit with 1 and one line naming the reason.
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/skin/SkinFolder.h"
#include "editor/ui/skin/SkinPackage.h"
#include "editor/ui/skin/clsSkin.h"
#include "tools/skin_lint.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

// The reason goes to stderr, so stdout carries nothing but a verb's output. The returned 1 lets
// callers write return Fail(...).
int Fail(const QString& why) {
    std::fprintf(stderr, "skin_tool: %s\n", qPrintable(why));
    return 1;
}

// A skin that lists the entries it could not use instead of showing message boxes.
class ToolSkin : public clsSkin {
public:
    // A virtual call made while clsSkin is still being constructed would not reach the override
    // below, so faults are gathered from calls made afterwards, such as InitSkin in main.
    explicit ToolSkin(Skin::Package package) : clsSkin(std::move(package)) {}
    // Names stay in the order reported: Lint stops at the first, Dump lists them all.
    QStringList faults;

protected:
    void ReportSkinError(const QString& name) override { faults << name; }
};

// Gives an empty optional on failure, with the reason in why.
std::optional<Skin::Package> Open(const QString& path, QString& why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    // The size is tested before readAll, so an oversized file is not loaded into memory first.
    if (file.size() > Skin::kMaxPackageBytes) {
        why = QStringLiteral("%1 is larger than a skin package may be").arg(path);
        return std::nullopt;
    }
    std::optional<Skin::Package> package = Skin::Package::Read(file.readAll(), &why);
    // The reader's reason does not name the file, so the path is put in front of it.
    if (!package) why = path + QStringLiteral(": ") + why;
    return package;
}

int Pack(const QString& folder, const QString& out) {
    QString why;
    const QByteArray bytes = Skin::PackFolder(folder, &why);
    // Empty bytes are the sign of failure here; why then holds the reason.
    if (bytes.isEmpty()) return Fail(why);
    // The packed bytes go through the same reader that the other verbs use, so a package they
    // would refuse is not written.
    if (!Skin::Package::Read(bytes, &why)) return Fail(why);
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an earlier package at that path as it was. Without commit nothing would appear there.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

int List(const Skin::Package& package) {
    for (const Skin::PackageEntry& e : package.Entries())
        std::printf("%s\t%d\n", qPrintable(e.name), e.size);
    return 0;
}

QJsonArray Rect(const Local::RECTWH& r) { return {r.x, r.y, r.w, r.h}; }
QJsonObject Font(const Local::FontProp& f) {
    // The colour is written as eight hex digits padded with zeros: a value of 255 becomes
    // 000000FF.
    return {{"name", f.Name()}, {"size", double(f.Size)}, {"style", f.Style},
            {"colour", QString::asprintf("%08X", uint32_t(f.Color))}};
}

int Dump(ToolSkin& skin, int32_t width, int32_t height) {
    QJsonObject out;
    QJsonObject types;
    // Counting starts at 1, so slot 0 is not listed, and slots without a name are skipped because
    // the name is the JSON key.
    for (int n = 1; n < Skin::kObjects; ++n)
        if (!skin.OBJSTR[size_t(n)].isEmpty())
            types[skin.OBJSTR[size_t(n)]] = QJsonObject{{"mode", skin.OBJ[size_t(n)].FaceType},
                                                        {"firstPicture", skin.OBJ[size_t(n)].FirstGraph}};
    out["objects"] = types;
    QJsonArray pictures;
    // FaceGraphEntry is read with the same index, so the two lists must run in parallel.
    for (size_t n = 0; n < skin.FaceGraph.size(); ++n)
        pictures.append(QJsonObject{{"number", int(n)}, {"entry", skin.FaceGraphEntry[n]},
                                    {"width", skin.FaceGraph[n].width()}, {"height", skin.FaceGraph[n].height()}});
    out["pictures"] = pictures;
    QJsonObject controls;
    // The controls come from the program-wide list Local::uiCont, not from the skin object. One
    // without a ContStr has no key to be listed under.
    for (const auto& control : Local::uiCont) {
        if (control->ContStr.isEmpty()) continue;
        // The position array puts the size first: width, height, x, y. Captions below use the same
        // order, whereas the evaluated rectangles from Rect start with x, y.
        QJsonObject c{{"id", control->ID}, {"picture", control->FaceGraphNo},
                      {"position", QJsonArray{control->PosW, control->PosH, control->PosX, control->PosY}}};
        // Only a label gets a "font" key; for other controls the cast gives null and the key is
        // absent.
        if (auto* label = dynamic_cast<UILabel*>(control.get())) c["font"] = Font(label->Font);
        controls[control->ContStr] = c;
    }
    out["controls"] = controls;
    QJsonObject captions;
    for (int k = 0; k < Skin::kLabels; ++k) {
        const QString key = Skin::CaptionKey(k);
        if (key.isEmpty()) continue;
        const Skin::OBJ_POS_STR& b = skin.LabelPos[size_t(k)];
        // The box shows the text of its four parts; the evaluated numbers appear under "layout".
        captions[key] = QJsonObject{{"box", QJsonArray{b.w.Text(), b.h.Text(), b.x.Text(), b.y.Text()}},
                                               {"font", Font(skin.LabelFont[size_t(k)])}};
    }
    out["captions"] = captions;
    QJsonArray colours, minSizes;
    for (const QColor& c : skin.mSeqColors) colours.append(c.name(QColor::HexArgb));
    out["storyboardColours"] = colours;
    for (int d = 0; d <= 4; ++d) minSizes.append(QJsonArray{skin.MinWidth[size_t(d)], skin.MinHeight[size_t(d)]});
    out["minSize"] = minSizes;
    out["limits"] = QJsonObject{{"ESWMinMax", QJsonArray{skin.ESWMin, skin.ESWMax}},
                                {"ESHMinMax", QJsonArray{skin.ESHMin, skin.ESHMax}},
                                {"PVWMinMax", QJsonArray{skin.PVWMin, skin.PVWMax}},
                                {"EXYZ", QJsonArray{skin.EXYZ[0], skin.EXYZ[1], skin.EXYZ[2]}}};
    QJsonArray layouts;
    // Each mode is laid out in turn and its record copied out before the next. Storyboard,
    // splitters and playing keep the defaults of LayoutCase.
    for (int mode = 0; mode <= 4; ++mode) {
        Skin::LayoutCase c;
        c.windowWidth = width;
        c.windowHeight = height;
        c.viewMode = mode;
        const Skin::LayoutRecord r = skin.LayOut(c);
        QJsonObject objects, placed, boxes, values;
        for (const Skin::PlacedRect& o : r.objects) objects[o.entry] = Rect(o.rect);
        for (const Skin::PlacedRect& k : r.controls) placed[k.entry] = Rect(k.rect);
        for (const Skin::PlacedRect& k : r.captions) boxes[k.entry] = Rect(k.rect);
        // Values are keyed by entry, so an entry evaluated more than once keeps its last value.
        for (const Skin::Evaluation& e : r.evaluations) values[e.entry] = e.value;
        // The window is taken from the record, so a size that the layout changed shows up as it
        // ended.
        QJsonObject layout{{"viewMode", mode}, {"window", QJsonArray{r.windowWidth, r.windowHeight}},
                           {"objects", objects}, {"controls", placed}, {"captions", boxes}, {"values", values}};
        if (mode == 3) layout["frameCell"] = QJsonObject{{"cell", Rect(r.frameCell)}, {"number", Rect(r.frameNumber)}};
        layouts.append(layout);
    }
    out["layout"] = layouts;
    // The key exists only when there were faults. Dump still returns 0 then, while Lint fails on
    // the same list.
    if (!skin.faults.isEmpty()) out["unreadableEntries"] = QJsonArray::fromStringList(skin.faults);
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

int Lint(ToolSkin& skin) {
    // Unusable entries end the run before any layout is tried, since a layout fault could merely
    // follow from them.
    if (!skin.faults.isEmpty())
        return Fail(QStringLiteral("the entry \"%1\" is missing or is no usable picture").arg(skin.faults.first()));
    int cases = 0;
    const QSize sizes[] = {{0, 0}, {800, 600}, {1024, 768}, {1920, 1200}};
    const std::array<int32_t, 3> splits[] = {{0, 0, 0}, {400, 400, 400}, {-400, -400, -400}, {400, -400, 400}};
    for (const QSize& size : sizes)
        for (Skin::Storyboard side : {Skin::Storyboard::Hidden, Skin::Storyboard::Left, Skin::Storyboard::Right})
            for (int mode = 0; mode <= 4; ++mode)
                for (const auto& split : splits) {
                    // Splitter offsets are varied in view mode 0 alone. That makes 4 + 4 = 8 pairs
                    // of mode and offset, and with 4 sizes, 3 storyboard places and playing on or
                    // off, 4 x 3 x 8 x 2 = 192 cases.
                    if (mode != 0 && split != splits[0]) continue;
                    for (bool playing : {false, true}) {
                        Skin::LayoutCase c;
                        c.windowWidth = size.width();
                        c.windowHeight = size.height();
                        c.storyboard = side;
                        c.viewMode = mode;
                        c.split = split;
                        c.playing = playing;
                        if (const QString fault = SkinLint::LintLayout(skin, c); !fault.isEmpty()) return Fail(fault);
                        ++cases;
                    }
                }
    std::printf("ok: %d layouts hold\n", cases);
    return 0;
}

// Exit code 2 tells a wrong command line apart from a failed verb, which gives 1.
int Usage() {
    std::fprintf(stderr, "usage: skin_tool pack DIR OUT.bls | list PKG | dump PKG [WxH] | lint PKG\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return Usage();
    const QString verb = args[1];
    // Packing is handled before Open because its first argument is a folder, not a package.
    if (verb == u"pack") return args.size() == 4 ? Pack(args[2], args[3]) : Usage();
    if (verb != u"list" && verb != u"dump" && verb != u"lint") return Usage();
    QString why;
    std::optional<Skin::Package> package = Open(args[2], why);
    if (!package) return Fail(why);
    if (verb == u"list") return args.size() == 3 ? List(*package) : Usage();
    // The package is moved into the skin and must not be used after this, which is why list is
    // answered above.
    ToolSkin skin(std::move(*package));
    // Lint and Dump both read what InitSkin sets up, including the faults it reports, so it has to
    // run before either.
    skin.InitSkin();
    if (verb == u"lint") return args.size() == 3 ? Lint(skin) : Usage();
    int32_t width = 1024, height = 768;
    if (args.size() == 4) {
        const QStringList parts = args[3].split(u'x');
        bool okW = false, okH = false;
        // "800x600" splits into two parts. With "800" or "800x600x2" both flags stay false, so the
        // defaults are not used silently and the usage text appears.
        if (parts.size() == 2) {
            width = parts[0].toInt(&okW);
            height = parts[1].toInt(&okH);
        }
        if (!okW || !okH || width < 1 || height < 1 || width > 16384 || height > 16384) return Usage();
    } else if (args.size() != 3) {
        return Usage();
    }
    return Dump(skin, width, height);
}
