// The language tables: the language files of the Resources folder, the texts of the chosen one
// looked up by section and key with English as the fallback, the 54 common texts, and the pushing
// of a newly chosen language into the menus, tooltips, undo action names and file-type names.
#pragma once

#include "editor/foundation/ini/clsINI.h"
#include "platform/framework/FolderItem.h"

#include <QList>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace Resource {

// The common texts by number (clsLanguage::CommonStr); 16 to 24 name no text and stay empty.
enum LAN_COMMON : int32_t {
    LAN_OK = 0, LAN_CANCEL = 1, LAN_APPLY = 2, LAN_CLOSE = 3, LAN_BACK = 4, LAN_NEXT = 5, LAN_YES = 6,
    LAN_NO = 7, LAN_FINISH = 8, LAN_HELP = 9, LAN_RESET = 10, LAN_SETALL = 11, LAN_ZOOMIN = 12,
    LAN_ZOOMOUT = 13, LAN_ERRORTITLE = 14, LAN_INFOTITLE = 15,
    LAN_SCALE0 = 25, LAN_SCALE1 = 26, LAN_SCALE2 = 27, LAN_SCALE3 = 28,
    LAN_SIZE0 = 29, LAN_SIZE1 = 30, LAN_SIZE2 = 31, LAN_SIZE3 = 32,
    LAN_FORMAT0 = 33,  // export format n (1 to 8) is LAN_FORMAT0 + n
    LAN_EFFECT0 = 42,  // overlay-layer slot n is LAN_EFFECT0 + n
    LAN_CAP1 = 51, LAN_CAP2 = 52, LAN_CAP3 = 53,
};
constexpr int32_t kLanCommonTotal = 54;

}  // namespace Resource

// One text of a language file, by section and key.
struct LanguageKey {
    QString section;
    QString key;
};

class clsLanguage {
public:
    // The language folder "Language" of the Resources folder; lists the usable language files.
    clsLanguage();
    // The same with another language folder (tests).
    explicit clsLanguage(const core::FolderItem& languageFolder);
    virtual ~clsLanguage();
    clsLanguage(const clsLanguage&) = delete;
    clsLanguage& operator=(const clsLanguage&) = delete;

    // Settles the language setting (clsProfile.Language): an empty setting, or one naming no file
    // of the folder, becomes "English"; then loads its table and common texts.
    virtual void CheckLanguage();
    // The common text at the index; the empty text outside 0 to 53.
    virtual QString CommonStr(int32_t index) const;
    // The text with the English fallback, "\n" and "\t" turned into a line end and a tab, and the
    // argument, when not empty, in place of the first "%s".
    virtual QString GetFormatStr(const QString& section, const QString& key, const QString& argument);
    // The text of the current table, else of English; empty when neither holds it. Loads English as
    // the table when no table is loaded yet.
    virtual QString GetLanStr(const QString& section, const QString& key);
    // Whether the language's file, name + ".lng", is a file of the language folder. The name is a
    // plain file name: one holding "/" names no file. English is always there: it is built in.
    virtual bool LanExist(const QString& name) const;
    virtual int32_t LanguageFileTotal() const;
    // Loads the table of the language setting and puts its texts into the menu bar, the skinned
    // controls' tooltips, the undo action names and the file-type names.
    virtual void LoadLanguage();
    // One of two variants of a text separated by "\t": the first with an empty argument, else the
    // second (the whole text without a separator) with the argument in place of its first "%s".
    virtual QString SplitStr(const QString& section, const QString& key, const QString& argument);

    // The messages about the language files that CheckLanguage found missing or damaged ("English.lng"
    // and the chosen one), each file's told once: the texts are read from the built-in English in
    // their place. The caller shows them.
    QStringList TakeUntoldDamage();

    // The names of the usable languages (file names without ".lng"), in name order.
    const QStringList& Languages() const { return mstrINI; }
    const core::FolderItem& LanguagePath() const { return mLanguagePath; }

    // The text without its shortcut mark, from the first "(&" to the next ")": "File(&F)" gives
    // "File", "Save As(&A)..." gives "Save As...".
    static QString RemoveMenuShortcut(const QString& text);
    // The key of section COMMON for a common-text index; empty for 16 to 24 and outside 0 to 53.
    static QString CommonKey(int32_t index);
    // The key of section TOOLTIP for a skinned control of the main window; empty for a control
    // without a tooltip.
    static QString TooltipKey(int32_t control);
    // The key of section MENU for item `index` of the menu captioned by `prefix`: "Menu1" and 7
    // give "Menu107".
    static QString MenuItemKey(const QString& prefix, int32_t index);
    // Every text that this class reads by a fixed key: the language's name, the common texts, the
    // top-menu titles, the recent-file item, the tooltips and the file-type names. (Menu items are
    // read by position, as many as each menu holds.)
    static QList<LanguageKey> KeysItReads();

private:
    QString GetFromEnglish(const QString& section, const QString& key);
    // Notes the file when it is missing, cannot be read, holds no language or (English) lacks texts
    // of the built-in English, unless it was told before.
    void NoteDamage(const core::FolderItem& file, clsINI& table, bool english);
    clsINI& EnglishFile();
    // The table's text, else English's.
    QString Lookup(const QString& section, const QString& key);
    void InitCommon();
    void InitLangueges();
    void SetMenu(QMenu* menu, const QString& prefix);
    core::FolderItem LanguageFile(const QString& name) const;

    std::unique_ptr<clsINI> INI;
    int32_t mintTotal = 0;
    core::FolderItem mLanguagePath;
    std::array<QString, Resource::kLanCommonTotal> mstrCommon;
    QStringList mstrINI;
    // "English.lng", read on the first fallback and kept: it does not change while the editor runs.
    std::unique_ptr<clsINI> mEnglish;
    QStringList mToldFiles;
    QStringList mUntold;
};
