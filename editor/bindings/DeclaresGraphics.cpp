// Graphics start, dot styles, line colours and grid, font names, and the engine's start-up check.
#include "editor/bindings/DeclaresGraphics.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresCaption.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace Declares {

DotStyleSettings DotStyleSettingsOf(const clsProfile& profile) {
    DotStyleSettings settings;
    for (int32_t kind = 0; kind < 5; ++kind) {
        settings.styles[size_t(kind)] = profile.DotStyle(kind);
        settings.colours[size_t(kind)] = profile.DotColor(kind);
    }
    settings.multiColor = profile.MultiColor();
    return settings;
}

bool libGraphInit() { return Truth(BV_BIND(GraphInit)()); }

void libGraphQuit() { BV_BIND(GraphQuit)(); }

int32_t DotSheetColumns(const QByteArray& sheet) {
    QByteArray bytes = sheet;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const int side = size.height() / 2;
    if (!size.isValid() || side <= 0) return 0;
    return size.width() / side;
}

void libDotStyleMake(const DotStyleSettings& settings, const QByteArray& sheet) {
    const int32_t columns = DotSheetColumns(sheet);
    Block styles;
    Block colours;
    for (size_t kind = 0; kind < 5; ++kind) {
        int32_t style = settings.styles[kind];
        if (columns > 0) style = std::clamp(style, 0, columns - 1);
        styles.PutInt32(style);
        colours.PutInt32(static_cast<int32_t>(settings.colours[kind]));
    }
    BV_BIND(DotStyleMake)(styles.As<int32_t>(), colours.As<uint32_t>(), Flag(settings.multiColor),
                          reinterpret_cast<const uint8_t*>(sheet.constData()), static_cast<int32_t>(sheet.size()));
}

void libDotStyleMake() {
    QFile file(Local::ResourcesFolder().Child(QStringLiteral("DotStyle.png")).NativePath());
    QByteArray sheet;
    if (file.open(QIODevice::ReadOnly)) sheet = file.readAll();
    const DotStyleSettings settings = Local::PROF ? DotStyleSettingsOf(*Local::PROF) : DotStyleSettings{};
    libDotStyleMake(settings, sheet);
}

void libSetTrColor(int32_t index, uint32_t colour) { BV_BIND(SetTrColor)(index, colour); }

void libSetGridStyle(int32_t every, int32_t subdivisions) { BV_BIND(SetGridStyle)(every, subdivisions); }

int32_t libGetFontNameList(QStringList& list) {
    // Qt tells apart a family that several foundries make by the foundry in brackets after its
    // name ("Nimbus Sans [UKWN]", "Nimbus Sans [urw]"); the user chooses by the family fontconfig
    // names, which finds the font whichever foundry made it. fontconfig's aliases ("Sans Serif")
    // are no fonts of their own.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList families;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundry);
        if (!family.isEmpty() && !families.contains(family) && QFontDatabase::hasFamily(family)) families.append(family);
    }
    list += families;
    return static_cast<int32_t>(families.size());
}

bool StartEngine(const std::function<void(const QString&)>& report) {
    bool ready = false;
    try {
        ready = libGraphInit();
        if (ready) CaptionCallBackSet();
    } catch (const BindingFailure&) {
        ready = false;
    }
    if (!ready) {
        // Start-up makes the language tables before the engine; without them the English text is
        // read all the same, so the message never shows its bare key.
        std::shared_ptr<clsLanguage> language = Local::LAN;
        if (!language) language = std::make_shared<clsLanguage>();
        QString text = language->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("InitErr2"));
        if (text.isEmpty()) text = QStringLiteral("InitErr2");
        if (report) report(text);
        return false;
    }
    return true;
}

}  // namespace Declares
