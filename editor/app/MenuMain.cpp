#include "editor/app/MenuMain.h"

#include "editor/app/EditorHooks.h"
#include "editor/app/frmMainMenus.h"
#include "editor/app/MenuMainTables.h"
#include "editor/app/SplashWindow.h"
#include "editor/app/StartupSteps.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHelp.h"
#include "editor/foundation/CommonAltLetters.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalProjectFilter.h"
#include "editor/foundation/BuiltInEnglish.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/foundation/settings/clsProfile.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>

#include <array>
#include <utility>
#include <stdexcept>

namespace App {

namespace {

using MenuTables::Class;
using MenuTables::Kind;
using MenuTables::Node;

QList<QAction*> ChildrenOf(const QMenuBar* bar, QAction* node) {
    if (!node) return bar->actions();
    return node->menu() ? node->menu()->actions() : QList<QAction*>{};
}

QAction::MenuRole RoleOf(Class cls) {
    switch (cls) {
    case Class::Quit: return QAction::QuitRole;
    case Class::Prefs: return QAction::PreferencesRole;
    case Class::AppMenu: return QAction::ApplicationSpecificRole;
    case Class::Plain: break;
    }
    return QAction::NoRole;
}

const char* ClassName(const QAction* item) {
    switch (item->menuRole()) {
    case QAction::QuitRole: return "QuitMenuItem";
    case QAction::PreferencesRole: return "PrefsMenuItem";
    case QAction::ApplicationSpecificRole: return "AppleMenuItem";
    default: return "MenuItem";
    }
}

}  // namespace

MenuMain::MenuMain(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
    Untitled8();
    Untitled9();
}

QAction* MenuMain::Child(QAction* node, const QString& name) const {
    for (QAction* child : ChildrenOf(this, node))
        if (child->objectName() == name && !child->property("Index").isValid()) return child;
    for (QAction* child : ChildrenOf(this, node))
        if (child->objectName() == name) return child;
    return nullptr;
}

QAction* MenuMain::Item(const QString& name, int32_t index) const {
    QList<QAction*> pending = actions();
    while (!pending.isEmpty()) {
        QAction* item = pending.takeFirst();
        const QVariant own = item->property("Index");
        if (item->objectName() == name && own.isValid() && own.toInt() == index) return item;
        if (item->menu()) pending += item->menu()->actions();
    }
    return nullptr;
}

QMenu* MenuMain::Menu(const QString& name) const {
    QList<QAction*> pending = actions();
    while (!pending.isEmpty()) {
        QAction* item = pending.takeFirst();
        if (!item->menu()) continue;
        if (item->objectName() == name) return item->menu();
        pending += item->menu()->actions();
    }
    return nullptr;
}

QString MenuMain::QtShortcut(const QString& shortcut) {
    if (shortcut.isEmpty()) return {};
    QStringList parts = shortcut.split(QLatin1Char('+'));
    QString key = parts.takeLast();
    if (key.isEmpty() && !parts.isEmpty()) key = QStringLiteral("+");
    QStringList out;
    for (const QString& modifier : parts) {
        if (modifier == QLatin1String("Cmd")) out << QStringLiteral("Ctrl");
        else if (modifier == QLatin1String("Control")) out << QStringLiteral("Alt");
        else if (modifier == QLatin1String("Shift")) out << QStringLiteral("Shift");
        else throw std::invalid_argument("unknown shortcut modifier");
    }
    if (key == QLatin1String("Enter")) key = QStringLiteral("Return");
    out << key;
    return out.join(QLatin1Char('+'));
}

namespace {

// The key of the language text that captions the node built next under `parent` (null: a top
// menu), the same key the language tables caption it by later; empty for a node that no text
// captions (the recent projects, the samples).
QString CaptionKey(const MenuMain& bar, const QAction* parent) {
    const QString menu = QStringLiteral("Menu");
    if (!parent) return menu + QString::number(bar.actions().size() + 1);
    const int32_t at = int32_t(parent->menu()->actions().size());
    const qsizetype top = bar.actions().indexOf(const_cast<QAction*>(parent));
    if (top >= 0) return clsLanguage::MenuItemKey(menu + QString::number(top + 1), at);
    static const std::pair<const char*, const char*> kSubmenus[] = {
        {"mnuFileOpenSamples", "Menu106"}, {"mnuEditTrasform", "Menu210"},
        {"mnuMovieMovieSize", "Menu600"}, {"mnuMovieProjectType", "Menu607"}};
    for (const auto& [name, prefix] : kSubmenus)
        if (parent->objectName() == QLatin1String(name)) return clsLanguage::MenuItemKey(QLatin1String(prefix), at);
    if (parent->objectName() == QLatin1String("mnuFileOpenRecent") && at == 11) return QStringLiteral("Menu10500");
    return {};
}

// The node's caption: the built-in English text of its key, as the language tables caption it,
// else (no text captions it) the table's.
QString Caption(const MenuMain& bar, const QAction* parent, const Node& node) {
    if (node.kind == Kind::Separator) return {};
    const QString key = CaptionKey(bar, parent);
    QString text = key.isEmpty() ? QString() : Local::BuiltInText(QStringLiteral("Menu"), key);
    // The clear-recent item takes its text whole; every other caption loses its "(&X)" mark.
    if (key != QLatin1String("Menu10500")) text = clsLanguage::RemoveMenuShortcut(text);
    return text.isEmpty() ? QString::fromUtf8(node.caption) : text;
}

// Builds one node: its item, its properties, then appends it to the parent found by names.
void Build(MenuMain& bar, const Node& node) {
    QAction* parent = nullptr;
    const QString path = QString::fromLatin1(node.path);
    if (!path.isEmpty()) {
        for (const QString& name : path.split(QLatin1Char('/'))) {
            parent = bar.Child(parent, name);
            if (!parent || !parent->menu()) throw std::logic_error("menu parent not found");
        }
    }
    const QString caption = Caption(bar, parent, node);
    QAction* item = nullptr;
    if (node.kind == Kind::Top || node.kind == Kind::Parent) {
        auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent->menu()) : &bar);
        menu->setObjectName(QString::fromLatin1(node.name));
        item = menu->menuAction();
    } else {
        // A separator carries no text: the style would draw its "-" at the line's left.
        item = new QAction(node.kind == Kind::Separator ? QString() : caption, parent->menu());
        if (node.kind == Kind::Separator) item->setSeparator(true);
    }
    item->setObjectName(QString::fromLatin1(node.name));
    item->setProperty("AutoEnabled", node.autoEnabled);
    if (node.index >= 0) item->setProperty("Index", node.index);
    item->setVisible(node.visible);
    item->setMenuRole(RoleOf(node.cls));
    if (node.kind != Kind::Top && !node.autoEnabled) item->setEnabled(false);
    if (node.kind == Kind::Command) {
        const QString shortcut = QString::fromLatin1(node.shortcut);
        item->setProperty("Shortcut", shortcut);
        if (!shortcut.isEmpty()) {
            QList<QKeySequence> keys{QKeySequence(MenuMain::QtShortcut(shortcut))};
            if (shortcut == QLatin1String("Enter")) keys << QKeySequence(Qt::Key_Enter);
            item->setShortcuts(keys);
            item->setShortcutContext(Qt::WindowShortcut);
        }
    }
    if (!parent) bar.addAction(item);
    else parent->menu()->addAction(item);
}

void BuildMenu(MenuMain& bar, int32_t menu) {
    const MenuTables::Span rows = MenuTables::MenuRows(menu);
    for (int32_t i = 0; i < rows.count; ++i) Build(bar, rows.rows[i]);
}

void DumpNode(const QAction* item, int32_t depth, QString& out) {
    QString line(depth * 2, QLatin1Char(' '));
    line += item->objectName();
    const QVariant index = item->property("Index");
    if (index.isValid()) line += QStringLiteral("(%1)").arg(index.toInt());
    QString caption = item->menu() ? item->menu()->title() : item->text();
    if (item->isSeparator()) caption = QStringLiteral("-");
    line += QStringLiteral(" \"%1\"").arg(caption);
    const QString shortcut = item->property("Shortcut").toString();
    if (!shortcut.isEmpty()) line += QStringLiteral(" [%1]").arg(shortcut);
    if (!item->property("AutoEnabled").toBool()) line += QStringLiteral(" manual");
    if (!item->isVisible()) line += QStringLiteral(" hidden");
    if (item->menuRole() != QAction::NoRole) line += QStringLiteral(" ") + QString::fromLatin1(ClassName(item));
    out += line + QLatin1Char('\n');
    if (item->menu())
        for (const QAction* child : item->menu()->actions()) DumpNode(child, depth + 1, out);
}

}  // namespace

QString MenuMain::Dump() const {
    QString out;
    for (const QAction* top : actions()) DumpNode(top, 0, out);
    return out;
}

void MenuMain::Untitled0() { BuildMenu(*this, 0); }
void MenuMain::Untitled1() { BuildMenu(*this, 1); }
void MenuMain::Untitled2() { BuildMenu(*this, 2); }
void MenuMain::Untitled3() { BuildMenu(*this, 3); }
void MenuMain::Untitled4() { BuildMenu(*this, 4); }
void MenuMain::Untitled5() { BuildMenu(*this, 5); }
void MenuMain::Untitled6() { BuildMenu(*this, 6); }
void MenuMain::Untitled7() { BuildMenu(*this, 7); }
void MenuMain::Untitled8() { BuildMenu(*this, 8); }
void MenuMain::Untitled9() { BuildMenu(*this, 9); }

namespace {

// Every item of an item array runs its command through the menu routing when chosen, by mouse or by
// its shortcut.
void ConnectItems(MenuMain* bar, QAction* node) {
    if (QMenu* menu = node->menu()) {
        for (QAction* child : menu->actions()) ConnectItems(bar, child);
        return;
    }
    const QVariant index = node->property("Index");
    if (node->isSeparator() || !index.isValid()) return;
    QObject::connect(node, &QAction::triggered, bar, [node, index = index.toInt()] {
        MenuAction(node->objectName(), index, node->text());
    });
}

// The enabling pass runs before a key can reach a shortcut too, as it does before a menu opens, so a
// shortcut acts exactly when its item would be enabled in the open menu.
class ShortcutEnabling : public QObject {
public:
    explicit ShortcutEnabling(MenuMain* bar) : QObject(bar), mBar(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const QWidget* widget = qobject_cast<QWidget*>(watched);
            if (widget && ReachesTheMenu(*widget->window())) Event_EnableMenuItems();
        }
        return false;
    }

private:
    // The menu's shortcuts act in its own window and in the tool windows that stand over it (Qt
    // gives a tool window's keys to the shortcuts of the window it belongs to).
    bool ReachesTheMenu(const QWidget& window) const {
        const QWidget* own = mBar->window();
        if (&window == own) return true;
        const QWidget* parent = window.parentWidget();
        return window.windowType() == Qt::Tool && parent && parent->window() == own;
    }

    MenuMain* mBar;
};

}  // namespace

void AttachMenuBar() {
    // The project file dialogs of the File commands.
    Edit::CommandHooks().ChooseProjectToOpen = [] {
        core::FolderItem chosen;
        const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Open")) : QString();
        if (!Common::OpenProject(Local::PROF ? Local::PROF->ProjectPath() : core::FolderItem(), {}, title, chosen))
            return core::FolderItem();
        return chosen;
    };
    Edit::CommandHooks().ChooseProjectToSave = [](const core::FolderItem& folder, const QString& name) {
        const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Save")) : QString();
        return Common::SaveFileOfType(Local::Neighbours.frmMAIN, folder, name, Local::GetProjectFileFilter(), title);
    };
    // The skin package a user imports, browsed for from the documents folder.
    Edit::CommandHooks().ChooseSkinFile = [] {
        const QString type = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("SkinType")) : QString();
        const QString title = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), QStringLiteral("ImportSkin")) : QString();
        const core::FileType skins{type, {QStringLiteral("bls")}};
        return Common::OpenFile(Local::Neighbours.frmMAIN, Local::PROF ? Local::PROF->DocumentsPath() : core::FolderItem(), {},
                                Common::DialogFilter(skins), title);
    };
    // Web pages and the help page go to the desktop's opener, which says why when nothing opens them.
    Edit::CommandHooks().OpenUrl = Edit::OpenPageWithDesktop;
    // The about box: the splash overlay centred over the main window, closed by a click.
    Edit::CommandHooks().ShowAbout = CallBack::ShowAbout;
    Edit::CommandHooks().AskDeleteSequence = [] {
        const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SequenceDelete"), {})
                                        : QString();
        return Common::YesNoMsgBox(text, Local::Neighbours.frmMAIN);
    };
    Hooks().MakeMenuBar = [](frmMain&) -> QMenuBar* {
        auto* bar = new MenuMain();
        Local::NeighbourServices& n = Local::Neighbours;
        n.mnuFileOpenSamples = bar->Menu(QStringLiteral("mnuFileOpenSamples"));
        n.mnuEditTrasform = bar->Menu(QStringLiteral("mnuEditTrasform"));
        n.mnuMovieMovieSize = bar->Menu(QStringLiteral("mnuMovieMovieSize"));
        n.mnuMovieProjectType = bar->Menu(QStringLiteral("mnuMovieProjectType"));
        n.mnuFileRecent = bar->Menu(QStringLiteral("mnuFileOpenRecent"));
        if (Local::PROF) {
            std::array<QAction*, 12> recent{};
            for (int32_t i = 0; i < 12; ++i) recent[i] = bar->Item(QStringLiteral("mnuFileRecent"), i);
            Local::PROF->RecentMenu(n.mnuFileRecent->menuAction(), recent);
        }
        for (QAction* top : bar->actions()) ConnectItems(bar, top);
        qApp->installEventFilter(new ShortcutEnabling(bar));
        // Before a menu opens, once start-up is done: the enabling pass and the check marks.
        for (QAction* top : bar->actions()) {
            QObject::connect(top->menu(), &QMenu::aboutToShow, bar, [] { Event_EnableMenuItems(); });
        }
        // Then, with the texts up to date, every item of the menu that opens takes an Alt letter.
        for (QMenu* menu : bar->findChildren<QMenu*>())
            QObject::connect(menu, &QMenu::aboutToShow, bar, [menu] { Common::GiveMenuAltLetters(menu); });
        return bar;
    };
}

}  // namespace App
