// The XML forms: the number readings, the structures' elements and attributes, the records'
// elements, counts checked against children, files registered once, and round trips through the
// document text with every Single kept bit for bit.
#include "editor/foundation/LocalXml.h"
#include "editor/project/records/CameraPack.h"
#include "editor/project/records/CaptionPack.h"
#include "editor/project/records/CurvePack.h"
#include "editor/project/records/FramePack.h"
#include "editor/project/records/RecordErrors.h"
#include "editor/project/records/StuffPack.h"
#include "editor/project/records/TrackCurvePack.h"
#include "editor/project/records/XmlForms.h"
#include "tests/editor/project/RecordSandbox.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <cmath>
#include <random>

namespace recordtest {
namespace {

using RecordsXml = RecordSandbox;
using core::XmlDocument;
using core::XmlNode;

// Names and values in the document are QStrings, so each literal below goes through this UTF-8
// conversion before it is set or compared.
QString Q(const char* text) { return QString::fromUtf8(text); }

// The element's attribute names in order, joined by blanks.
std::string AttributeNames(const XmlNode& e) {
    // The names are joined into one string so that a single comparison checks order, spelling and
    // the absence of extra attributes together.
    std::string names;
    for (const auto& attribute : e.Attributes()) names += (names.empty() ? "" : " ") + attribute.first.toStdString();
    return names;
}

// Looks at direct children only. A nested element such as the Zone in a Crop is checked by calling
// this again on that child.
std::string ChildNames(const XmlNode& e) {
    std::string names;
    for (qsizetype i = 0; i < e.ChildCount(); ++i) names += (names.empty() ? "" : " ") + e.Child(i)->Name().toStdString();
    return names;
}

// The document written to text and parsed again: what a record reads after a save and an open.
std::unique_ptr<XmlDocument> Reparsed(const XmlDocument& doc) {
    QString error;
    auto back = XmlDocument::Parse(doc.ToBytes(), {}, &error);
    // The parser's message is printed when parsing fails. The caller has to hold the returned
    // document for as long as it uses node pointers taken from its Root.
    EXPECT_TRUE(back) << error.toStdString();
    return back;
}

// Each text goes through two integer readings. GetAttrInt_XML rounds with halves going up, so
// "2.5" gives 3 and "-2.5" gives -2, while XmlTruncated drops the fraction, so "2.7" gives 2 and
// "-2.7" gives -2. Text that is no number reads as 0 in both, and values out of range stop at the
// ends of int32_t.
TEST(XmlNumbers, IntegerTruncatingAndDecimalReadings) {
    XmlNode e(Q("E"));
    const struct {
        const char* text;
        int32_t integer, truncated;
    } cases[] = {
        {"-1", -1, -1}, {"-90", -90, -90}, {"2.5", 3, 2}, {"-2.5", -2, -2}, {"7.49", 7, 7},
        {"2.7", 3, 2},  {"-2.7", -3, -2},  {"1.9", 2, 1}, {"abc", 0, 0},    {"", 0, 0},
        {"1e20", 2147483647, 2147483647},  {"-1e20", -2147483647 - 1, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        // The same node serves every case, so this relies on SetAttribute replacing the value
        // already held under "v".
        e.SetAttribute(Q("v"), Q(c.text));
        EXPECT_EQ(Local::GetAttrInt_XML(Q("v"), e), c.integer) << c.text;
        EXPECT_EQ(Local::XmlTruncated(Q(c.text)), c.truncated) << c.text;
    }
    EXPECT_EQ(Local::XmlSingle(Q("10.25")), 10.25f);
    // A leading blank, a plus sign and an exponent are accepted and the trailing "x" is ignored:
    // 1.5 times 10 to the 2nd gives 150.
    EXPECT_EQ(Local::XmlSingle(Q(" +1.5e2x")), 150.0f);
    EXPECT_EQ(Local::XmlSingle(Q("-.5")), -0.5f);
    // A number too small for a Single becomes 0 without an error, whereas one too large throws.
    EXPECT_EQ(Local::XmlSingle(Q("1e-60")), 0.0f);
    EXPECT_EQ(Local::XmlSingle(Q("nope")), 0.0f);
    // The largest Single is about 3.4028e38, so -3.5e38 is only just out of range, and 1e400 does
    // not fit a double either. Each must throw instead of turning into an infinity.
    for (const char* bad : {"1e39", "-3.5e38", "1e400"}) EXPECT_THROW(Local::XmlSingle(Q(bad)), RecordReadError) << bad;
}

TEST(XmlNumbers, EverySingleKeepsItsBitsThroughItsText) {
    // The fixed seed gives the same sequence on every run, so a value that fails can be
    // reproduced.
    std::mt19937 random(7);
    // The edges of the format: both zeros, the smallest subnormal, the smallest normal (negated),
    // the largest finite value, and 16777217, which no Single can hold and which is already
    // 16777216 here.
    std::vector<float> values = {0.0f, -0.0f, 1e-45f, -1.17549435e-38f, 3.40282347e38f, 0.1f, 10.25f, 16777217.0f};
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over all exponents, which random numbers from a plain range
        // would not do.
        const float f = std::bit_cast<float>(uint32_t(random()));
        // Patterns with all exponent bits set are infinities and NaNs. They are left out because
        // the form carries finite numbers only.
        if (std::isfinite(f)) values.push_back(f);
    }
    for (float f : values) {
        // Compared as bits because 0.0f == -0.0f holds, so a float comparison would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(Local::XmlSingle(Local::XmlText(f))), std::bit_cast<uint32_t>(f))
            << Local::XmlText(f).toStdString();
    }
}

TEST(XmlForms, StructuresAsElements) {
    XmlDocument doc(Q("Root"));
    // 300 & 0xFF is 44, so the status written here already fits a byte. The reading of a larger
    // one is tried further down.
    Local::KEYPOINT dot{1.5f, -2, 300 & 0xFF, 1, 2, 1};
    Local::WriteXML_KEYPOINT(Q("KeyPoint"), dot, doc.Root());
    Local::CROP_PARAM crop;
    crop.Rotate = -90;
    crop.Zone = {1, 2, 10.25f, 4};
    Local::WriteXML_CROPPARAM(Q("Crop"), crop, doc.Root());
    Local::RECTWH rect;
    // The members are set by name because the record holds y before x; a brace list in x, y order
    // would swap them.
    rect.x = 1;
    rect.y = 2;
    rect.w = 3;
    rect.h = 4;
    Local::WriteXML_RECTWH(Q("Zone"), rect, doc.Root());
    // WriteXML_CameraPoint fills an element it is handed, unlike the writers above, which take a
    // name and a parent. The element therefore has to be appended first.
    XmlNode& key = doc.Root().AppendChild(Q("CameraPoint"));
    Local::WriteXML_CameraPoint({0.5f, 0.25f, 1, 2, 30, -1}, key);
    const int32_t ints[] = {5, -6, 7};
    Local::WriteXML_ArrayInt(Q("List"), ints, doc.Root());

    const XmlNode& root = doc.Root();
    EXPECT_EQ(ChildNames(root), "KeyPoint Crop Zone CameraPoint List");
    EXPECT_EQ(AttributeNames(*root.Child(0)), "x y Status LineGroup LineIndex Selected");
    // The zone is not among the crop's attributes; it is a child element with four attributes of
    // its own.
    EXPECT_EQ(AttributeNames(*root.Child(1)), "Aspect Scape Rotate Flip");
    EXPECT_EQ(ChildNames(*root.Child(1)), "Zone");
    EXPECT_EQ(AttributeNames(*root.Child(1)->Child(0)), "x1 y1 x2 y2");
    EXPECT_EQ(root.Child(1)->Child(0)->Attribute(Q("x2")), Q("10.25"));
    EXPECT_EQ(AttributeNames(*root.Child(2)), "x y w h");
    EXPECT_EQ(root.Child(2)->Attribute(Q("x")), Q("1"));  // x first, though the record holds y first
    EXPECT_EQ(AttributeNames(*root.Child(3)), "OffsetX OffsetY ScaleX ScaleY Rotate Aspect");
    EXPECT_EQ(ChildNames(*root.Child(4)), "Item Item Item");
    EXPECT_EQ(root.Child(4)->Child(1)->Text(), Q("-6"));

    // Read from the parsed text and not from the tree just built, so writing and parsing the text
    // are covered too.
    const auto back = Reparsed(doc);
    EXPECT_EQ(Local::ReadXML_CROPPARAM(back->Root().Child(1)).Zone.x2, 10.25f);
    EXPECT_EQ(Local::ReadXML_CROPPARAM(back->Root().Child(1)).Rotate, -90);
    const Local::RECTWH r = Local::ReadXML_RECTWH(back->Root().Child(2));
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, 2);
    EXPECT_EQ(r.h, 4);
    EXPECT_EQ(Local::ReadXML_KEYPOINT(back->Root().Child(0)).Selected, 1);

    // A status of "300" keeps its low byte; a camera aspect of "1.9" is truncated.
    XmlNode status(Q("KeyPoint"));
    status.SetAttribute(Q("Status"), Q("300"));
    // 300 is 256 + 44, so 44 is what remains in the low byte.
    EXPECT_EQ(Local::ReadXML_KEYPOINT(&status).Status, 44);
    XmlNode aspect(Q("CameraPoint"));
    aspect.SetAttribute(Q("Aspect"), Q("1.9"));
    // The rounding reading would give 2 for "1.9", so this shows which of the two integer readings
    // the aspect uses.
    EXPECT_EQ(Value(Local::ReadXML_CameraPoint(&aspect).Aspect), 1);
    XmlNode point(Q("P"));
    point.SetAttribute(Q("x"), Q("2.7"));
    point.SetAttribute(Q("y"), Q("-2.7"));
    // Points use the truncating reading as well: rounding would give 3 and -3 where 2 and -2 are
    // expected.
    EXPECT_EQ(Local::ReadXML_POINTAPI(&point).x, 2);
    EXPECT_EQ(Local::ReadXML_POINTAPI(&point).y, -2);
    XmlNode cropWithoutZone(Q("Crop"));
    EXPECT_THROW(Local::ReadXML_CROPPARAM(&cropWithoutZone), RecordReadError);
    // A null element is reported with the same exception as a malformed one, so a caller has one
    // kind of failure to handle.
    EXPECT_THROW(Local::ReadXML_KEYPOINT(nullptr), RecordReadError);
}

TEST(XmlForms, FilterChainsAndArrays) {
    Local::FILTER_PARAM chain;
    chain.Total = 10;
    // Types run from 1 to 10 and the last values from 0 to -9, so no two blocks are alike.
    for (int i = 0; i < 10; ++i) chain.Blocks[i] = {uint8_t(i + 1), 1, int16_t(-i)};
    XmlDocument doc(Q("Root"));
    Local::WriteXML_FILTERPARAM(Q("Filter"), chain, doc.Root());
    XmlNode& element = *doc.Root().Child(0);
    EXPECT_EQ(ChildNames(element), "FilterBlock FilterBlock FilterBlock FilterBlock FilterBlock FilterBlock FilterBlock "
                                   "FilterBlock FilterBlock FilterBlock");
    EXPECT_EQ(Local::ReadXML_FILTERPARAM(&element).StringValue(true), chain.StringValue(true));

    // Nine blocks: block 9 stays empty and Total is as written.
    XmlDocument nine(Q("Root"));
    XmlNode& nineElement = nine.Root().AppendChild(Q("Filter"));
    // Total claims ten blocks while nine elements follow. The filter reader accepts this, unlike
    // the point and key lists, whose counts are held against their children.
    nineElement.SetAttribute(Q("Total"), Q("10"));
    for (int i = 0; i < 9; ++i) nineElement.AppendChild(Q("FilterBlock")).SetAttribute(Q("Type"), Q("3"));
    const Local::FILTER_PARAM read = Local::ReadXML_FILTERPARAM(&nineElement);
    EXPECT_EQ(read.Total, 10);
    EXPECT_EQ(read.Blocks[8].Type, 3);
    EXPECT_EQ(read.Blocks[9].Type, 0);

    // Three items into five, five into three.
    XmlNode three(Q("A"));
    for (const char* v : {"1", "-2", "2.5"}) Local::WriteXML_ChildItem(Q(v), three);
    // Filled with 9 so that places the reader does not touch can be recognised afterwards.
    int32_t five[] = {9, 9, 9, 9, 9};
    Local::ReadXML_IntArray(&three, five);
    // "2.5" becomes 3, so array items use the rounding reading. The last two places have no item
    // and keep their 9.
    EXPECT_EQ(std::vector<int32_t>(five, five + 5), (std::vector<int32_t>{1, -2, 3, 9, 9}));
    XmlNode fiveItems(Q("A"));
    for (const char* v : {"0.5", "1.25", "-3", "4", "5"}) Local::WriteXML_ChildItem(Q(v), fiveItems);
    float singles[3] = {};
    // The array's length sets the limit: its three places are filled and the fourth and fifth
    // items are passed over.
    Local::ReadXML_SingleArray(&fiveItems, singles);
    EXPECT_EQ(singles[1], 1.25f);
    EXPECT_EQ(singles[2], -3.0f);
    XmlNode emptyItem(Q("A"));
    emptyItem.AppendChild(Q("Item"));
    // An Item without text is an error, although an attribute with empty text reads as 0.
    EXPECT_THROW(Local::ReadXML_IntArray(&emptyItem, five), RecordReadError);
}

TEST_F(RecordsXml, CurveTrackAndCameraElements) {
    XmlDocument doc(Q("Root"));
    CurvePack curve;
    // Leaves two points with the second at 255, 255, as the checks on the element and on the
    // record read back show.
    curve.Reset(1);
    // Above 255, so a Style cut to a byte on the way would come back as 1.
    curve.Style = 257;
    curve.WriteToFile(doc.Root());
    TrackCurvePack track;
    track.Reset();
    // Reset leaves two points and the push adds the third. Point is a separate number and has to
    // be raised by hand to match XY.
    track.Point = 3;
    track.XY.push_back({12.5f, -3.25f});
    track.WriteToFile(doc.Root());
    CameraPack camera;
    camera.Reset();
    camera.Point = 255;
    camera.Tension = 255;
    // Copies of the first key fill the list up to the 255 that Point announces. Index 254 is then
    // the last one, and its rotation shows whether the whole list made the trip.
    camera.TSR.resize(255, camera.TSR[0]);
    camera.TSR[254].Rotate = -33.5f;
    camera.WriteToFile(doc.Root());

    const XmlNode& c = *doc.Root().Child(0);
    EXPECT_EQ(c.Name(), Q("Curve"));
    EXPECT_EQ(AttributeNames(c), "PointNum Style");
    EXPECT_EQ(c.Attribute(Q("Style")), Q("257"));
    EXPECT_EQ(ChildNames(c), "PointList");
    EXPECT_EQ(ChildNames(*c.Child(0)), "Point Point");
    EXPECT_EQ(c.Child(0)->Child(1)->Attribute(Q("x")), Q("255"));
    const XmlNode& t = *doc.Root().Child(1);
    EXPECT_EQ(AttributeNames(t), "Point Tension");
    EXPECT_EQ(t.Attribute(Q("Tension")), Q("10"));
    EXPECT_EQ(ChildNames(t), "XY");
    EXPECT_EQ(AttributeNames(*t.Child(0)->Child(2)), "x y");
    const XmlNode& k = *doc.Root().Child(2);
    EXPECT_EQ(AttributeNames(k), "PointNum Tension");
    // The Curve element is written although the test gives the camera no curve, and the reader
    // requires it. Read back, it leaves Curve null.
    EXPECT_EQ(ChildNames(k), "CameraPointList Curve");

    const auto back = Reparsed(doc);
    CurvePack curveBack;
    curveBack.ReadFromFile(back->Root().Child(0));
    EXPECT_EQ(curveBack.Style, 257);
    EXPECT_EQ(curveBack.XY[1].y, 255);
    TrackCurvePack trackBack;
    trackBack.ReadFromFile(back->Root().Child(1));
    // A fatal check, because the lines after it index the third point.
    ASSERT_EQ(trackBack.Point, 3);
    EXPECT_EQ(trackBack.XY[2].x, 12.5f);
    EXPECT_EQ(trackBack.XY[2].y, -3.25f);
    CameraPack cameraBack;
    cameraBack.ReadFromFile(back->Root().Child(2));
    EXPECT_EQ(cameraBack.Point, 255);
    EXPECT_EQ(cameraBack.Tension, 255);
    EXPECT_EQ(Value(cameraBack.TSR[254].Rotate), -33.5f);
    EXPECT_FALSE(cameraBack.Curve);
}

TEST_F(RecordsXml, CountsAgainstChildren) {
    // PointNum 0 leaves the points as they were, with or without a list.
    XmlNode none(Q("Curve"));
    none.SetAttribute(Q("PointNum"), Q("0"));
    CurvePack curve;
    curve.XY = {{1, 1}};
    curve.ReadFromFile(&none);
    EXPECT_EQ(curve.Point, 0);
    // Point is 0 while the list still holds one point, so after a read the count, not the size of
    // XY, tells how many points are valid.
    EXPECT_EQ(curve.XY.size(), 1u);

    // Three keys of four children; a camera without PointNum reads none and its tension.
    XmlNode camera(Q("Camera"));
    camera.SetAttribute(Q("PointNum"), Q("3"));
    camera.SetAttribute(Q("Tension"), Q("12"));
    XmlNode& keys = camera.AppendChild(Q("CameraPointList"));
    // OffsetX numbers the keys 0 to 3. With a count of 3 the last key read must hold 2, and the
    // fourth child is passed over without an error.
    for (int i = 0; i < 4; ++i) keys.AppendChild(Q("CameraPoint")).SetAttribute(Q("OffsetX"), QString::number(i));
    camera.AppendChild(Q("Curve"));
    CameraPack read;
    read.ReadFromFile(&camera);
    EXPECT_EQ(read.TSR.size(), 3u);
    EXPECT_EQ(Value(read.TSR[2].OffsetX), 2.0f);
    // An empty count reads as 0, just as a missing one would.
    camera.SetAttribute(Q("PointNum"), Q(""));
    CameraPack noKeys;
    noKeys.ReadFromFile(&camera);
    EXPECT_EQ(noKeys.Point, 0);
    EXPECT_EQ(noKeys.Tension, 12);

    // Counts beyond the children fail before anything is made for them.
    const struct {
        const char* element;
        const char* count;
        const char* list;
        std::function<void(const XmlNode*)> read;
    } lists[] = {
        {"Curve", "PointNum", "PointList", [](const XmlNode* e) { CurvePack().ReadFromFile(e); }},
        {"TrackCurve", "Point", "XY", [](const XmlNode* e) { TrackCurvePack().ReadFromFile(e); }},
        {"Camera", "PointNum", "CameraPointList", [](const XmlNode* e) { CameraPack().ReadFromFile(e); }},
    };
    for (const auto& l : lists) {
        XmlNode e(Q(l.element));
        e.SetAttribute(Q(l.count), Q("2000000000"));
        // One child stands against a count of two thousand million. Reserving room before
        // comparing the two would ask for gigabytes.
        e.AppendChild(Q(l.list)).AppendChild(Q("Item"));
        // The camera reader needs a Curve child. With it present, the camera case can only fail on
        // its count.
        e.AppendChild(Q("Curve"));
        EXPECT_THROW(l.read(&e), RecordReadError) << l.element;
    }
    XmlNode cameraWithoutCurve(Q("Camera"));
    cameraWithoutCurve.AppendChild(Q("CameraPointList"));
    // With no count there are no keys to read, yet the missing Curve alone makes the read fail.
    EXPECT_THROW(CameraPack().ReadFromFile(&cameraWithoutCurve), RecordReadError);
}

TEST_F(RecordsXml, CaptionAttributesAndDefaults) {
    CaptionPack caption;
    caption.Name = Q("Liberation Serif");
    // As a signed 32-bit number 0xFF000000 is -16777216, and that is the text expected in the
    // attribute.
    caption.TColor = int32_t(0xFF000000);
    caption.TSize = 70000;  // the XML form keeps the full number
    // Markup characters, quotes, a line break and a tab all sit in one attribute. The break and
    // the tab must be written as character references, since an XML parser turns literal ones in
    // an attribute into blanks.
    caption.Text = Q("a < b & \"c\"\n\tsecond line");
    caption.XPos = 0.1f;
    XmlDocument doc(Q("Root"));
    caption.WriteToFile(doc.Root());
    const XmlNode& e = *doc.Root().Child(0);
    EXPECT_EQ(e.Name(), Q("Caption"));
    EXPECT_EQ(AttributeNames(e), "Name TSize TColor BSize BColor Style Alignment SDAngle SDColor SDDistance SDSize Text XPos YPos");
    EXPECT_EQ(e.Attribute(Q("TColor")), Q("-16777216"));
    EXPECT_EQ(e.ChildCount(), 0);

    const auto back = Reparsed(doc);
    CaptionPack read;
    read.ReadFromFile(back->Root().Child(0));
    EXPECT_EQ(read.Operator_Compare(&caption), 0);
    EXPECT_EQ(read.Text, caption.Text);
    EXPECT_EQ(read.TSize, 70000);

    XmlNode bare(Q("Caption"));
    CaptionPack defaults;
    // A name from earlier use must not survive: reading an element without attributes puts the
    // defaults back.
    defaults.Name = Q("left over");
    defaults.ReadFromFile(&bare);
    EXPECT_EQ(defaults.Operator_Compare(std::make_shared<CaptionPack>().get()), 0);
}

TEST_F(RecordsXml, EffectLayersAndTheirFiles) {
    const core::FolderItem file = ProjectFolder().Child(Q("glow.png"));
    StuffPack a, b;
    a.File = file;
    a.On = true;
    // All 32 bits set is -1 as a signed number, so Para1 and Para2 come back equal.
    a.Para1 = int32_t(0xFFFFFFFF);
    a.Para2 = -1;
    b.File = file;
    RefFileTable table;
    XmlDocument doc(Q("Root"));
    a.WriteToFile(doc.Root(), table);
    b.WriteToFile(doc.Root(), table);
    // A layer without a file adds nothing to the table, and the two before it share a file and a
    // reference, so one entry results from three writes.
    StuffPack().WriteToFile(doc.Root(), table);
    ASSERT_EQ(table.RefFiles().size(), 1u);
    EXPECT_EQ(table.RefFiles()[0].first, Q("Project/glow.png"));
    EXPECT_EQ(table.RefFiles()[0].second, file);

    const XmlNode& first = *doc.Root().Child(0);
    EXPECT_EQ(AttributeNames(first), "File On Para1 Para2");
    EXPECT_EQ(first.Attribute(Q("File")), Q("Project/glow.png"));
    EXPECT_EQ(doc.Root().Child(1)->Attribute(Q("File")), Q("Project/glow.png"));
    EXPECT_EQ(first.Attribute(Q("On")), Q("True"));
    EXPECT_EQ(doc.Root().Child(1)->Attribute(Q("On")), Q("False"));
    EXPECT_EQ(doc.Root().Child(2)->Attribute(Q("File")), Q(""));
    EXPECT_EQ(ChildNames(first), "Camera");

    const FolderFiles unpacked(TempFolder());
    StuffPack read;
    read.ReadFromFile(&first, unpacked);
    // The reference "Project/glow.png" is looked up in the unpacked folder under a flat name, its
    // slash replaced by an underscore.
    EXPECT_EQ(read.File, TempFolder().Child(Q("Project_glow.png")));
    EXPECT_TRUE(read.On);
    EXPECT_EQ(read.Para1, -1);
    EXPECT_EQ(read.Para2, -1);
    EXPECT_FALSE(read.Camera);
    StuffPack empty;
    empty.ReadFromFile(doc.Root().Child(2), unpacked);
    // The empty File text of the third layer comes back as a null item, not as the folder itself.
    EXPECT_TRUE(empty.File.IsNull());

    XmlDocument onDoc(Q("Root"));
    // A default layer is written first so that the element has its required child and only the On
    // text differs between cases.
    StuffPack().WriteToFile(onDoc.Root(), table);
    XmlNode& on = *onDoc.Root().Child(0);
    const struct {
        const char* text;
        bool on;
    } onCases[] = {{"true", true}, {"TRUE", true}, {"1", false}, {"", false}, {"yes", false}};
    for (const auto& c : onCases) {
        on.SetAttribute(Q("On"), Q(c.text));
        StuffPack s;
        s.ReadFromFile(&on, unpacked);
        // Only the word "true", in either case, switches a layer on; "1" and "yes" count as off.
        EXPECT_EQ(s.On, c.on) << c.text;
    }
    XmlNode childless(Q("Stuff"));
    EXPECT_THROW(StuffPack().ReadFromFile(&childless, unpacked), RecordReadError);

    // Registering the same file under a second reference adds a second entry.
    table.SaveStuffFileToXml(Q("other"), file);
    // Entries are told apart by reference and not by file alone: the same reference twice gave one
    // entry, a new one gives a second.
    EXPECT_EQ(table.RefFiles().size(), 2u);
}

TEST_F(RecordsXml, FrameElementsInTheirOrder) {
    FramePack frame;
    frame.File = ProjectFolder().Child(Q("face.jpg"));
    frame.mSourceSize = {640, 480};
    frame.mCrop.Zone = {0.5f, 0, 640, 480};
    frame.mFilter.Total = 1;
    frame.mFilter.Blocks[0] = {4, 1, 50};
    // Makes room for two dots and sets TotalPT, so PT[0] and PT[1] may be assigned afterwards.
    frame.DotCount(2);
    frame.PT[0] = {1.25f, 2.5f, 1, 3, 4, 1};
    frame.PT[1] = {600, 400, 0, 0, 0, 0};
    // Set by hand next to CL, so the number and the list of lines have to be kept in step here.
    frame.TotalCL = 1;
    frame.CL = {{0, 1, 1}};
    frame.mCaption = std::make_shared<CaptionPack>();
    frame.mCaption->Text = Q("kept for its text");

    RefFileTable table;
    XmlDocument doc(Q("Root"));
    frame.WriteToFile(doc.Root(), table);
    FramePack other;
    other.File = TempFolder().Child(Q("unpacked.png"));  // a picture from an opened XML project
    other.WriteToFile(doc.Root(), table);
    const XmlNode& e = *doc.Root().Child(0);
    EXPECT_EQ(e.Name(), Q("Frame"));
    EXPECT_EQ(AttributeNames(e), "File");
    EXPECT_EQ(e.Attribute(Q("File")), Q("Project/face.jpg"));
    EXPECT_EQ(ChildNames(e), "SrcSize Crop FIlter Caption PT CL");
    EXPECT_EQ(e.Child(4)->Attribute(Q("TotalPT")), Q("2"));
    EXPECT_EQ(ChildNames(*e.Child(4)), "KeyPoint KeyPoint");
    EXPECT_EQ(ChildNames(*e.Child(5)), "ConnectLine");
    // A file from the temporary folder is referred to by its bare name, without the folder prefix
    // the project's own picture gets.
    EXPECT_EQ(doc.Root().Child(1)->Attribute(Q("File")), Q("unpacked.png"));
    ASSERT_EQ(table.RefFiles().size(), 2u);

    const auto back = Reparsed(doc);
    const FolderFiles unpacked(TempFolder());
    FramePack read;
    read.ReadFromFile(back->Root().Child(0), unpacked);
    EXPECT_EQ(read.File, TempFolder().Child(Q("Project_face.jpg")));
    EXPECT_EQ(read.mSourceSize.y, 480);
    EXPECT_EQ(read.mCrop.Zone.x1, 0.5f);
    EXPECT_EQ(read.mFilter.StringValue(true), frame.mFilter.StringValue(true));
    ASSERT_TRUE(read.mCaption);
    EXPECT_EQ(read.mCaption->Text, Q("kept for its text"));
    ASSERT_EQ(read.TotalPT, 2);
    EXPECT_EQ(read.PT[0].x, 1.25f);
    EXPECT_EQ(read.PT[0].LineIndex, 4);
    // The dot was written with Selected 1, yet a frame comes back with nothing selected.
    // ReadXML_KEYPOINT on its own does keep the value; the line below shows the same for
    // connecting lines.
    EXPECT_EQ(read.PT[0].Selected, 0);
    EXPECT_EQ(Value(read.CL[0].Selected), 0);
    EXPECT_EQ(Value(read.CL[0].Dot1), 1);

    // Other names in the same order read the same; SrcSize and Crop swapped do not.
    XmlDocument renamed(Q("Root"));
    frame.WriteToFile(renamed.Root(), table);
    const auto renamedBack = Reparsed(renamed);
    FramePack again;
    again.ReadFromFile(renamedBack->Root().Child(0), unpacked);
    EXPECT_EQ(again.mCrop.StringValue(true), read.mCrop.StringValue(true));

    XmlDocument swapped(Q("Root"));
    XmlNode& f = swapped.Root().AppendChild(Q("Frame"));
    // Both elements keep their proper names, so a reader that searched by name would accept this
    // frame. It fails because children are taken by position.
    Local::WriteXML_CROPPARAM(Q("Crop"), frame.mCrop, f);
    Local::WriteXML_POINTAPI(Q("SrcSize"), frame.mSourceSize, f);
    Local::WriteXML_FILTERPARAM(Q("FIlter"), frame.mFilter, f);
    CaptionPack().WriteToFile(f);
    f.AppendChild(Q("PT"));
    f.AppendChild(Q("CL"));
    EXPECT_THROW(FramePack().ReadFromFile(&f, unpacked), RecordReadError);  // the point has no zone

    // A count beyond its children, or negative, fails; so does a frame of five children.
    for (const char* count : {"3", "2000000000", "-1"}) {
        // Two KeyPoint children are present, so 3 is the smallest count that must fail. This
        // changes the first document, which the records read above no longer depend on.
        e.Child(4)->SetAttribute(Q("TotalPT"), Q(count));
        EXPECT_THROW(FramePack().ReadFromFile(&e, unpacked), RecordReadError) << count;
    }
    XmlNode five(Q("Frame"));
    // One child short of the six a frame is written with.
    for (int i = 0; i < 5; ++i) five.AppendChild(Q("X"));
    EXPECT_THROW(FramePack().ReadFromFile(&five, unpacked), RecordReadError);
}

TEST_F(RecordsXml, NonFiniteNumbersAreNeitherWrittenNorRead) {
    FramePack frame;
    frame.DotCount(1);
    frame.PT[0].x = INFINITY;
    RefFileTable table;
    XmlDocument doc(Q("Root"));
    // Writing stops with an exception, so no text for an infinity, which could not be read back,
    // ends up in a project.
    EXPECT_THROW(frame.WriteToFile(doc.Root(), table), RecordWriteError);
    XmlNode dot(Q("KeyPoint"));
    // Far beyond the largest Single, so the range check of the number reading reaches the caller
    // through the structure's reader.
    dot.SetAttribute(Q("x"), Q("1e50"));
    EXPECT_THROW(Local::ReadXML_KEYPOINT(&dot), RecordReadError);
}

}  // namespace
}  // namespace recordtest
