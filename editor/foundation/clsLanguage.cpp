// The language tables over INI stores of the language files, with English as the fallback of every
// lookup.
#include "editor/foundation/clsLanguage.h"

#include "editor/foundation/BuiltInEnglish.h"
#include "editor/foundation/FileReason.h"

#include "editor/foundation/CommonNames.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMenuBar>

#include <cerrno>
#include <utility>

namespace {

// Serves as the file name without extension, as the value stored in the language setting and as
// the name compared exactly, letter case included, in LanExist and CheckLanguage.
const QString kEnglish = QStringLiteral("English");
const QString kExtension = QStringLiteral(".lng");

// The keys of section COMMON by index; indexes 16 to 24 have none.
constexpr const char* kCommonKeys[Resource::kLanCommonTotal] = {
    "OK", "Cancel", "Apply", "Close", "Back", "Next", "Yes", "No", "Finish", "Help", "Reset", "SetAll",
    "ZoomIn", "ZoomOut", "ErrorTitle", "InfoTitle", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "Scale0", "Scale1", "Scale2", "Scale3", "Size0", "Size1", "Size2", "Size3",
    "Format0", "Format1", "Format2", "Format3", "Format4", "Format5", "Format6", "Format7", "Format8",
    "Effect0", "Effect1", "Effect2", "Effect3", "Effect4", "Effect5", "Effect6", "Effect7", "Effect8",
    "Cap1", "Cap2", "Cap3",
};

// Tooltip key prefixes by control range, in the order LoadLanguage assigns them.
struct TooltipRange {
    int32_t first;
    int32_t last;
    const char* prefix;  // followed by the control index minus `first`; none for a single key
};
// Ranges include both ends and do not overlap, so a control matches one row at most. Controls in
// the gaps, such as 54 to 65, have no tooltip key.
constexpr TooltipRange kTooltipRanges[] = {
    {8, 19, "Tool"}, {0, 7, "Edit"}, {20, 23, "Combo"}, {24, 51, "Movie"},
    {52, 53, "Spin"}, {66, 66, nullptr}, {80, 87, "SeqTool"},
};

// The file types of Local.fileTypes that take their names from section MAIN.
struct FileTypeName {
    int index;
    const char* key;
    bool evenWhenEmpty;  // the edit-frame and dot-data types take their text even when it is empty
};
// Types 0, 1 and 2 share one text. Each index is used directly on Local::fileTypes, so it must
// name an existing element there.
constexpr FileTypeName kFileTypeNames[] = {
    {0, "AllFormats", false}, {1, "AllFormats", false}, {2, "AllFormats", false}, {27, "ProjectType_BLP", false},
    {28, "ProjectType_XML", false}, {3, "FrameType", true}, {4, "DotFileType", true},
};

// Doubles as the start of the top-menu keys ("Menu" and 1 give "Menu1"), so changing this text
// changes those keys as well as the section.
const QString kSectionMenu = QStringLiteral("Menu");
const QString kSectionTooltip = QStringLiteral("TOOLTIP");
const QString kSectionMain = QStringLiteral("MAIN");

// An unset hook reads as an empty setting. LanguageFile then yields the empty reference, and texts
// come from English.
QString LanguageSetting() {
    return Local::Neighbours.GetLanguage ? Local::Neighbours.GetLanguage() : QString();
}

void SetLanguageSetting(const QString& name) {
    if (Local::Neighbours.SetLanguage) Local::Neighbours.SetLanguage(name);
}

// The argument in place of the text's first "%s", when it has one.
QString WithArgument(QString text, const QString& argument) {
    // One occurrence is replaced and the result is not scanned again, so a "%s" inside the
    // argument stays as it is.
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0) text.replace(at, 2, argument);
    return text;
}

}  // namespace

clsLanguage::clsLanguage()
    : clsLanguage(Local::ResourcesFolder().Child(QStringLiteral("Language"))) {}

// The path must be set before the listing runs, because InitLangueges reads it.
clsLanguage::clsLanguage(const core::FolderItem& languageFolder) : mLanguagePath(languageFolder) {
    InitLangueges();
}

clsLanguage::~clsLanguage() = default;

// Gives the empty reference for a refused name. InitCommon passes that on to clsINI, which then
// holds no table, and LanExist reads it as no such language.
core::FolderItem clsLanguage::LanguageFile(const QString& name) const {
    // The setting is used as a plain file name only: it may not reach outside the language folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0))) return {};
    return mLanguagePath.Child(name + kExtension);
}

// Rebuilds the list of names and its count together; CheckLanguage matches the system language
// against this list.
void clsLanguage::InitLangueges() {
    mstrINI.clear();
    QStringList entries;
    if (mLanguagePath.IsFolder())
        entries = QDir(mLanguagePath.NativePath())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                 QDir::Name | QDir::IgnoreCase);
    // A missing or empty folder still offers English, whose texts are built into the program.
    if (entries.isEmpty()) {
        mstrINI.append(kEnglish);
        mintTotal = 1;
        return;
    }
    mintTotal = 0;
    for (const QString& name : entries) {
        if (Common::FileEXT(name).compare(QLatin1String("lng"), Qt::CaseInsensitive) != 0) continue;
        clsINI file(mLanguagePath.Child(name));
        // Each candidate is opened and parsed. One without a Name in section DESC, which includes
        // a file that cannot be read, is left out of the list.
        if (file.ContentDirect(QStringLiteral("DESC"), QStringLiteral("Name")).isEmpty()) continue;
        ++mintTotal;
        mstrINI.append(Common::FileHead(name));
    }
}

// Settles the setting first, then loads the table, then checks the files, since each step uses the
// result of the one before.
void clsLanguage::CheckLanguage() {
    QString language = LanguageSetting();
    if (language.isEmpty()) {
        const QString system = Common::WindowsLanguage();
        for (int32_t i = 0; i < mintTotal && i < mstrINI.size(); ++i) {
            if (mstrINI[i].compare(system, Qt::CaseInsensitive) == 0) {
                // Takes the spelling from the list, not the system's, because the setting becomes
                // a file name and letter case may matter there.
                language = mstrINI[i];
                SetLanguageSetting(language);
                break;
            }
        }
    }
    // Also catches a setting still empty after the search: LanguageFile refuses an empty name, so
    // LanExist returns false.
    if (!LanExist(language)) SetLanguageSetting(kEnglish);
    // Must come before the damage notes: their messages are looked up through INI, and the second
    // note examines INI itself.
    InitCommon();
    NoteDamage(mLanguagePath.Child(kEnglish + kExtension), EnglishFile(), true);
    // English was examined in the step before, so the chosen table is checked here for another
    // language.
    if (LanguageSetting() != kEnglish && INI) NoteDamage(INI->FileInfo(), *INI, false);
}

// Tests run from the gravest fault down, and the first that applies supplies the reason. The
// lookups for the message work even when the examined table is the broken one, because Lookup
// falls back to English.
void clsLanguage::NoteDamage(const core::FolderItem& file, clsINI& table, bool english) {
    const QString path = file.NativePath();
    if (file.IsNull() || mToldFiles.contains(path)) return;
    // Holds for the first three cases; the last branch alone can clear it.
    bool damaged = true;
    QString reason;
    if (!file.Exists()) {
        reason = Common::SystemReason(ENOENT);
    } else if (table.ReadFailed()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) reason = f.errorString();
    } else if (table.ContentDirect(QStringLiteral("DESC"), QStringLiteral("Name")).isEmpty()) {
        reason = GetFormatStr(kSectionMain, QStringLiteral("LanguageErr2"), {});
    } else {
        // Texts are counted for English alone. In another language a lacking text is no damage,
        // since the fallback covers it: the count stays 0 and nothing is noted.
        int32_t lacking = 0;
        if (english)
            for (const auto& [section, key] : Local::BuiltInEnglish().Keys())
                if (table.ContentDirect(section, key).isEmpty()) ++lacking;
        damaged = lacking > 0;
        reason = GetFormatStr(kSectionMain, QStringLiteral("LanguageErr3"), QString::number(lacking));
    }
    if (!damaged) return;
    // Recorded only once damage is found, so a sound file is examined again at the next
    // CheckLanguage while a damaged one is reported once per object.
    mToldFiles.append(path);
    mUntold.append(Common::WithFileReason(GetFormatStr(kSectionMain, QStringLiteral("LanguageErr1"), path), path, reason));
}

// Hands over the messages and leaves the list empty, so a second call returns nothing until new
// damage is noted.
QStringList clsLanguage::TakeUntoldDamage() { return std::exchange(mUntold, {}); }

// Replaces the current table with that of the setting and refills the common texts from it.
// CommonStr reads this array, so a changed setting shows there only after this has run.
void clsLanguage::InitCommon() {
    INI = std::make_unique<clsINI>(LanguageFile(LanguageSetting()));
    for (int32_t i = 0; i < Resource::kLanCommonTotal; ++i) {
        const QString key = CommonKey(i);
        mstrCommon[i] = key.isEmpty() ? QString() : Lookup(QStringLiteral("COMMON"), key);
    }
}

QString clsLanguage::CommonStr(int32_t index) const {
    if (index < 0 || index >= Resource::kLanCommonTotal) return {};
    return mstrCommon[index];
}

// The store is created at the first call and not replaced afterwards, so the returned reference
// stays valid as long as this object.
clsINI& clsLanguage::EnglishFile() {
    if (!mEnglish) mEnglish = std::make_unique<clsINI>(mLanguagePath.Child(kEnglish + kExtension));
    return *mEnglish;
}

QString clsLanguage::GetFromEnglish(const QString& section, const QString& key) {
    // The shipped file, and where it lacks the text (missing, damaged or cut short), the English
    // built into the program.
    const QString text = EnglishFile().ContentDirect(section, key);
    return text.isEmpty() ? Local::BuiltInText(section, key) : text;
}

// Tries the current table, then English.lng, then the built-in English. An entry present but empty
// counts as lacking and moves on to the next source.
QString clsLanguage::Lookup(const QString& section, const QString& key) {
    QString text = INI ? INI->ContentDirect(section, key) : QString();
    if (text.isEmpty()) text = GetFromEnglish(section, key);
    return text;
}

// Returns the text as stored: a backslash followed by "n" or "t" is not converted here, unlike in
// GetFormatStr.
QString clsLanguage::GetLanStr(const QString& section, const QString& key) {
    if (!INI) INI = std::make_unique<clsINI>(mLanguagePath.Child(kEnglish + kExtension));
    return Lookup(section, key);
}

// The escapes are converted before the argument goes in. In the other order a path such as
// "C:\new" would have its "\n" turned into a line end.
QString clsLanguage::GetFormatStr(const QString& section, const QString& key, const QString& argument) {
    QString text = Lookup(section, key);
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return argument.isEmpty() ? text : WithArgument(text, argument);
}

// The separator is the two characters backslash and "t", not a tab. With "Undo\tUndo %s", an empty
// argument gives "Undo" and the argument "Cut" gives "Undo Cut". Parts after the second are
// ignored.
QString clsLanguage::SplitStr(const QString& section, const QString& key, const QString& argument) {
    const QStringList parts = Lookup(section, key).split(QLatin1String("\\t"));
    if (argument.isEmpty()) return parts.first();
    return WithArgument(parts.size() >= 2 ? parts[1] : parts.join(QLatin1String("\\t")), argument);
}

bool clsLanguage::LanExist(const QString& name) const {
    if (name == kEnglish) return true;
    const core::FolderItem file = LanguageFile(name);
    // A folder that happens to bear the name does not count as a language file.
    return !file.IsNull() && QFileInfo(file.NativePath()).isFile();
}

int32_t clsLanguage::LanguageFileTotal() const { return mintTotal; }

// Handles the bracketed form alone: "&File" and an unclosed "File(&F" come back unchanged.
QString clsLanguage::RemoveMenuShortcut(const QString& text) {
    if (text.isEmpty()) return text;
    const qsizetype open = text.indexOf(QLatin1String("(&"));
    if (open < 0) return text;
    // The search starts at the mark, so a ")" earlier in the text is not mistaken for its end.
    const qsizetype close = text.indexOf(QLatin1Char(')'), open);
    if (close < 0) return text;
    return text.left(open) + text.mid(close + 1);
}

QString clsLanguage::CommonKey(int32_t index) {
    if (index < 0 || index >= Resource::kLanCommonTotal || !kCommonKeys[index]) return {};
    return QString::fromLatin1(kCommonKeys[index]);
}

// The number counts from the start of the control's range: control 30 lies in 24 to 51 and gives
// "Movie6". Control 66 has no prefix and gives "Frame".
QString clsLanguage::TooltipKey(int32_t control) {
    for (const TooltipRange& range : kTooltipRanges) {
        if (control < range.first || control > range.last) continue;
        if (!range.prefix) return QStringLiteral("Frame");
        return QString::fromLatin1(range.prefix) + QString::number(control - range.first);
    }
    return {};
}

// The index is padded to two digits, so item 3 of "Menu1" is "Menu103" and item 12 is "Menu112".
QString clsLanguage::MenuItemKey(const QString& prefix, int32_t index) {
    return prefix + QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

// Keys follow the position among all actions, separators included. With a separator at 2, the item
// after it reads number 03, so inserting an action shifts the keys of those below. An empty text
// leaves the caption alone.
void clsLanguage::SetMenu(QMenu* menu, const QString& prefix) {
    if (!menu) return;
    const QList<QAction*> items = menu->actions();
    for (int32_t j = 0; j < items.size(); ++j) {
        const QString text = Lookup(kSectionMenu, MenuItemKey(prefix, j));
        if (!text.isEmpty() && !items[j]->isSeparator()) items[j]->setText(RemoveMenuShortcut(text));
    }
}

// Reloads the table first, so that everything after it reads the new language. Each hook or menu
// not set is passed over.
void clsLanguage::LoadLanguage() {
    InitCommon();
    Local::NeighbourServices& n = Local::Neighbours;

    if (n.MenuMain) {
        const QList<QAction*> tops = n.MenuMain->actions();
        // Titles are numbered from 1 by position, up to ten. An entry without a submenu is skipped
        // but still uses up its number.
        for (int32_t i = 0; i < 10 && i < tops.size(); ++i) {
            QMenu* menu = tops[i]->menu();
            if (!menu) continue;
            const QString prefix = kSectionMenu + QString::number(i + 1);
            const QString title = RemoveMenuShortcut(Lookup(kSectionMenu, prefix));
            if (!title.isEmpty()) menu->setTitle(title);
            SetMenu(menu, prefix);
        }
    }
    if (n.mnuFileRecent) {
        const QList<QAction*> items = n.mnuFileRecent->actions();
        const QString text = GetLanStr(kSectionMenu, QStringLiteral("Menu10500"));
        // The text belongs to the twelfth entry, so a shorter menu is left as it is.
        if (items.size() > 11 && !text.isEmpty()) items[11]->setText(text);
    }
    SetMenu(n.mnuFileOpenSamples, QStringLiteral("Menu106"));
    SetMenu(n.mnuEditTrasform, QStringLiteral("Menu210"));
    SetMenu(n.mnuMovieMovieSize, QStringLiteral("Menu600"));
    SetMenu(n.mnuMovieProjectType, QStringLiteral("Menu607"));

    // Empty texts are passed on too, so a tooltip from the previous language does not linger.
    if (n.SetTooltip)
        for (const TooltipRange& range : kTooltipRanges)
            for (int32_t control = range.first; control <= range.last; ++control)
                n.SetTooltip(control, Lookup(kSectionTooltip, TooltipKey(control)));

    if (n.InitActionString) n.InitActionString();

    for (const FileTypeName& type : kFileTypeNames) {
        const QString text = GetLanStr(kSectionMain, QString::fromLatin1(type.key));
        if (!text.isEmpty() || type.evenWhenEmpty) Local::fileTypes[type.index].Name = text;
    }
}

// Follows the same tables and key builders as the loading code. A key shared by several uses is
// listed repeatedly, as "AllFormats" is three times.
QList<LanguageKey> clsLanguage::KeysItReads() {
    QList<LanguageKey> keys{{QStringLiteral("DESC"), QStringLiteral("Name")}};
    for (int32_t i = 0; i < Resource::kLanCommonTotal; ++i)
        if (!CommonKey(i).isEmpty()) keys.append({QStringLiteral("COMMON"), CommonKey(i)});
    // The limit of ten must match the top-menu loop in LoadLanguage.
    for (int32_t i = 1; i <= 10; ++i) keys.append({kSectionMenu, kSectionMenu + QString::number(i)});
    keys.append({kSectionMenu, QStringLiteral("Menu10500")});
    for (int32_t control = 0; control < Local::kUIControls; ++control)
        if (!TooltipKey(control).isEmpty()) keys.append({kSectionTooltip, TooltipKey(control)});
    for (const FileTypeName& type : kFileTypeNames) keys.append({kSectionMain, QString::fromLatin1(type.key)});
    return keys;
}
