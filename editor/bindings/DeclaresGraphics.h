// The graphics wrappers of Declares: starting and stopping the engine's graphics, the dot pictures
// made from the dot-style sheet, the line and grid styles, and the list of installed fonts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class clsProfile;

namespace Declares {

// The dot kinds' styles and colours and the multicolour flag, as the settings hold them.
struct DotStyleSettings {
    std::array<int32_t, 5> styles{};
    std::array<uint32_t, 5> colours{};
    bool multiColor = false;
};
DotStyleSettings DotStyleSettingsOf(const clsProfile& profile);

bool libGraphInit();
void libGraphQuit();
// The dot pictures from the settings (Local.PROF) and the Resources folder's DotStyle.png.
void libDotStyleMake();
// The same from given settings and sheet bytes. Style numbers are brought into the sheet's columns
// (0 to its width / side - 1, side = height / 2) before they cross; an unreadable sheet sends them as
// they are and the engine keeps its earlier dot pictures.
void libDotStyleMake(const DotStyleSettings& settings, const QByteArray& sheet);
void libSetTrColor(int32_t index, uint32_t colour);
void libSetGridStyle(int32_t every, int32_t subdivisions);
// Appends the installed font families to the list (not emptied first), each once by the name
// fontconfig gives it, with no foundry; their number.
int32_t libGetFontNameList(QStringList& list);

// The number of dot-style columns of a sheet, 0 when it cannot be read.
int32_t DotSheetColumns(const QByteArray& sheet);

// The start of the engine at start-up: graphics started, then the caption callbacks registered.
// When the engine library or its graphics are missing, `report` is given the MAIN/"InitErr2" text
// (from Local.LAN, else from a language table made for it) and the answer is false: the editor then
// quits with a failure status.
bool StartEngine(const std::function<void(const QString&)>& report);

}  // namespace Declares
