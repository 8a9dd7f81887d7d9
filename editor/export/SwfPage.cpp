// The HTML page that embeds an exported SWF movie: thirteen lines beside the movie, named after it.
// The movie's file name is percent-encoded wherever the page names it, so no file name can end an
// attribute, add markup or turn into a script address.
#include "editor/export/clsExport.h"

#include "editor/foundation/CommonNames.h"
#include "editor/foundation/ProgramVersion.h"
#include "editor/foundation/WholeFileSave.h"

#include <QUrl>

#include <stdexcept>

namespace {

constexpr char kPlayerInstaller[] = "https://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#5,0,0,0";
constexpr char kPluginPage[] = "https://www.macromedia.com/go/getflashplayer";

}  // namespace

QString clsExport::AttributeName(const QString& fileName) {
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QByteArray clsExport::HtmlPage(const QString& swfName, int32_t width, int32_t height) {
    const QByteArray s = AttributeName(swfName).toLatin1();
    const QByteArray w = QByteArray::number(width), h = QByteArray::number(height);
    const QByteArray q = "\"";
    QByteArrayList lines{
        "<head>",
        "<meta name=" + q + "GENERATOR" + q + " content=" + q + "Korvenix Blendivore " + QByteArray(Program::kShortVersion) + q + " > ",
        "<title>Korvenix Blendivore Flash Movie</title>",
        "</head>",
        "<body>",
        "<p align=" + q + "center" + q + ">",
        "<OBJECT CLASSID=" + q + "CLSID:D27CDB6E-AE6D-11CF-96B8-444553540000" + q + " CODEBASE=" + q + kPlayerInstaller + q +
            " WIDTH=" + q + w + q + " HEIGHT=" + q + h + q + ">",
        "<PARAM NAME=movie VALUE=" + q + s + q + ">",
        "<PARAM NAME=quality VALUE=high>",
        "<EMBED SRC=" + q + s + q + " WIDTH=" + q + w + q + " HEIGHT=" + q + h + q + " TYPE=" + q +
            "application/x-shockwave-flash" + q + " PLUGINSPAGE=" + q + kPluginPage + q + "></EMBED>",
        "</OBJECT>",
        "</p>",
        "</body>",
    };
    QByteArray page;
    for (const QByteArray& line : lines) page += line + '\n';
    return page;
}

void clsExport::ExportHTML(const core::FolderItem& swf, int32_t width, int32_t height) {
    const core::FolderItem page = swf.Parent().Child(Common::FileHead(swf.Name()) + QStringLiteral(".html"));
    const QByteArray text = HtmlPage(swf.Name(), width, height);
    if (!Common::SaveWholeFile(page.NativePath(), text))
        throw std::runtime_error("the page cannot be written: " + page.NativePath().toStdString());
}
