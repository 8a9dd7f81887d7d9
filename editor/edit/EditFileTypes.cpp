// The file-type table.
#include "editor/edit/EditFileTypes.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"

#include <stdexcept>

namespace Edit {

namespace {

// Each piece keeps its leading dot, and a list without a semicolon comes back as one entry.
QStringList Split(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(';')); }

}  // namespace

// Fills the table by fixed position. Other code picks entries by number, so the order must hold:
// the packer asks for 14 for a GIF and 19 + min(MOVFormat, 3) for a movie, which reaches 19 to 22
// for formats 0 to 3.
void BuildFileTypes() {
    // Checked before the table is touched, so a failed call leaves the earlier entries as they
    // were.
    if (!Local::LAN) throw std::logic_error("the language tables are not loaded");
    clsLanguage& lan = *Local::LAN;
    auto& t = Local::fileTypes;
    for (core::FileType& type : t) type = core::FileType();

    const QStringList pictures = Split(".jpg;.jpeg;.jpe;.bmp;.dib;.png;.gif;.tif;.tiff;.psd;.tga;.wmf;.emf");
    const QString all = lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("AllFormats"));
    t[0] = {all, pictures};
    t[1] = {all, pictures + QStringList{QStringLiteral(".ble")}};
    // Grows from t[1], which must be filled first: the pictures, then .ble, then .bld.
    t[2] = {all, t[1].Extensions + QStringList{QStringLiteral(".bld")}};
    t[3] = {lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("FrameType")), {QStringLiteral(".ble")}};
    t[4] = {lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("DotFileType")), {QStringLiteral(".bld")}};
    t[5] = {QStringLiteral("JPEG"), Split(".jpg;.jpeg;.jpe")};
    t[6] = {QStringLiteral("BMP"), Split(".bmp;.dib")};
    t[7] = {QStringLiteral("PNG"), {QStringLiteral(".png")}};
    t[8] = {QStringLiteral("GIF"), {QStringLiteral(".gif")}};
    t[9] = {QStringLiteral("TIFF"), Split(".tif;.tiff")};
    t[10] = {QStringLiteral("TGA"), {QStringLiteral(".tga")}};
    t[11] = {QStringLiteral("PSD"), {QStringLiteral(".psd")}};
    t[12] = {QStringLiteral("Metafile"), Split(".wmf;.emf")};
    const char* outputs[] = {".avi", ".gif", ".swf", ".html", ".scr", ".app", ".mov"};
    // The caption number runs 21 ahead of the index and the extension 13 behind it: k = 14 takes
    // CommonStr(35) and outputs[1], ".gif". The packer passes the same pairs, 14 with 35 and 18
    // with 39.
    for (int k = 13; k <= 19; ++k) t[size_t(k)] = {lan.CommonStr(k + 21), {QString::fromLatin1(outputs[k - 13])}};
    // The movie writer writes a QuickTime or an MPEG-4 file: its save dialog shows both kinds, the
    // chosen container's extension first (a bare name takes it).
    t[19].Extensions = QStringList{QStringLiteral(".mov"), QStringLiteral(".mp4")};
    t[20] = {QStringLiteral("MP4"), {QStringLiteral(".mp4"), QStringLiteral(".mov")}};
    t[21] = {QStringLiteral("3GP"), {QStringLiteral(".3gp")}};
    t[22] = {QStringLiteral("M4V"), {QStringLiteral(".m4v")}};
    t[23] = {QStringLiteral("Audio Files"), Split(".wav;.mp3;.aiff")};
    t[24] = {QStringLiteral("WAV"), {QStringLiteral(".wav")}};
    t[25] = {QStringLiteral("MP3"), {QStringLiteral(".mp3")}};
    t[26] = {QStringLiteral("AIFF"), {QStringLiteral(".aiff")}};
    t[27] = {QStringLiteral("Project File/blp"), {QStringLiteral(".blp")}};
    t[28] = {QStringLiteral("Project File/xml"), {QStringLiteral(".xml")}};
    const QString blp = lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("ProjectType_BLP"));
    // The English name set above stays when the language has no text for this key.
    if (!blp.isEmpty()) t[27].Name = blp;
    const QString xml = lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("ProjectType_XML"));
    if (!xml.isEmpty()) t[28].Name = xml;

    QStringList writable;
    // Entries 5 to 10 are JPEG to TGA; PSD and metafiles, though among the pictures of t[0], are
    // not offered for saving.
    for (int k = 5; k <= 10; ++k) writable << Common::DialogFilter(t[size_t(k)]);
    Local::SaveGraphFilter = Common::JoinFilters(writable);
}

}  // namespace Edit
