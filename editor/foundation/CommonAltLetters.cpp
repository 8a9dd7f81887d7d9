// Alt letters given to the buttons and tab titles of a window that lack one.
#include "editor/foundation/CommonAltLetters.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVariant>
#include <QTabWidget>
#include <QWidget>

namespace Common {

namespace {

// Where the "&" that marks a text's letter stands ("&&" is a plain "&"); -1 when none does.
qsizetype MarkAt(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) continue;
        if (text.at(i + 1) != QLatin1Char('&')) return i;
        ++i;
    }
    return -1;
}

}  // namespace

QChar AltLetter(const QString& text) {
    const qsizetype at = MarkAt(text);
    return at < 0 ? QChar() : text.at(at + 1).toLower();
}

// The text without the "&" that marks its letter.
QString Unmarked(const QString& text) {
    const qsizetype at = MarkAt(text);
    return at < 0 ? text : QString(text).remove(at, 1);
}

QString WithAltLetter(const QString& text, const QString& used) {
    if (!AltLetter(text).isNull()) return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            ++i;  // "&&" stands for itself
            continue;
        }
        if (!c.isLetterOrNumber() || used.contains(c.toLower())) continue;
        QString marked = text;
        marked.insert(i, QLatin1Char('&'));
        return marked;
    }
    return text;
}

namespace {

// Whether a control under `window` reaches its letter now or as soon as its tab is chosen: shown,
// or hidden only as a page of a tab set that is not the current one.
bool ShownOrOnATab(const QWidget* control, const QWidget* window) {
    for (const QWidget* w = control; w && w != window; w = w->parentWidget()) {
        if (!w->isHidden()) continue;
        const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
        if (!stack || !qobject_cast<const QTabWidget*>(stack->parentWidget())) return false;
    }
    return true;
}

}  // namespace

QString OwnersMenuLetters(const QWidget* window) {
    QString letters;
    if (!window || window->windowType() != Qt::Tool || !window->parentWidget()) return letters;
    const QWidget* owner = window->parentWidget()->window();
    for (const QMenuBar* bar : owner->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (const QAction* item : bar->actions())
            if (const QChar c = AltLetter(item->text()); !c.isNull() && item->isVisible()) letters += c;
    return letters;
}

void GiveAltLetters(QWidget* window, const QList<QAbstractButton*>& first) {
    if (!window) return;
    QList<QAbstractButton*> buttons = first;
    buttons.removeAll(nullptr);
    const qsizetype rowEnd = buttons.size();
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!buttons.contains(b)) buttons.append(b);
    const QList<QTabWidget*> tabSets = window->findChildren<QTabWidget*>();
    // Buttons of one text (the same command for each of two pictures) share one letter, which then
    // moves the keyboard between them as the toolkit does with a shared letter.
    // The letters taken, and those of them that controls shown hold (a tab set's pages count as
    // shown, and so do labels and tabs): a hidden button (a wizard's page not shown, a format's
    // option) keeps its letter from the others only while a free one is left.
    QString used, usedShown;
    const auto take = [&](QChar c, bool shown) {
        used += c;
        if (shown) usedShown += c;
    };
    // A tool window shares the keys of the window it belongs to: the letters of that window's menus
    // would open them no more.
    for (const QChar c : OwnersMenuLetters(window)) take(c, true);
    QHash<QString, QString> given;
    for (QAbstractButton* b : buttons) {
        const QChar c = AltLetter(b->text());
        if (c.isNull()) continue;
        take(c, ShownOrOnATab(b, window));
        given.insert(Unmarked(b->text()), b->text());
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->buddy()) continue;
        const QChar c = AltLetter(l->text());
        if (!c.isNull()) take(c, true);
    }
    for (const QTabWidget* tabs : tabSets)
        for (int i = 0; i < tabs->count(); ++i)
            if (const QChar c = AltLetter(tabs->tabText(i)); !c.isNull()) take(c, true);
    const auto giveButton = [&](QAbstractButton* b) {
        if (b->text().isEmpty() || !AltLetter(b->text()).isNull()) return;
        const auto same = given.constFind(b->text());
        QString marked = same != given.constEnd() ? *same : WithAltLetter(b->text(), used);
        if (marked == b->text()) marked = WithAltLetter(b->text(), usedShown);
        if (marked == b->text()) return;
        given.insert(b->text(), marked);
        b->setText(marked);
        take(AltLetter(marked), ShownOrOnATab(b, window));
    };
    // The window's own row first, then the tab titles (Alt and the letter switches to the tab),
    // each its own letter, then the buttons on the pages.
    for (qsizetype i = 0; i < rowEnd; ++i) giveButton(buttons.at(i));
    for (QTabWidget* tabs : tabSets)
        for (int i = 0; i < tabs->count(); ++i) {
            const QString marked = WithAltLetter(tabs->tabText(i), used);
            if (marked == tabs->tabText(i)) continue;
            tabs->setTabText(i, marked);
            take(AltLetter(marked), true);
        }
    for (qsizetype i = rowEnd; i < buttons.size(); ++i) giveButton(buttons.at(i));
}

void GiveMenuAltLetters(QWidget* menu) {
    if (!menu) return;
    QList<QAction*> items;
    for (QAction* item : menu->actions())
        if (item->isVisible() && !item->isSeparator() && !item->text().isEmpty()) items.append(item);
    QString used;
    for (const QAction* item : items)
        if (const QChar letter = AltLetter(item->text()); !letter.isNull()) used.append(letter);
    for (QAction* item : items) {
        if (!AltLetter(item->text()).isNull()) continue;
        // Where every letter of its text is taken (a long menu, "256 x 256"), the item shares its
        // first one: the letter then moves between the items that hold it, as the toolkit does.
        QString marked = WithAltLetter(item->text(), used);
        if (marked == item->text()) marked = WithAltLetter(item->text(), QString());
        if (marked == item->text()) continue;
        used.append(AltLetter(marked));
        item->setText(marked);
    }
}

namespace {

// The windows whose buttons take letters: not menus, pop-ups and tips, nor one with a menu bar.
bool TakesLetters(const QWidget* window) {
    const Qt::WindowType kind = window->windowType();
    if (!window->isWindow() || kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen) return false;
    return !window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The text of a button that was given no letter, every one of its letters being taken (so that it
// is not walked again at every paint), and the mark of a window whose pass is on its way.
constexpr char kTriedText[] = "altLetterTried";
constexpr char kPassQueued[] = "altLetterQueued";

void GiveWindowLetters(QWidget* window) {
    if (!TakesLetters(window)) return;
    const QList<QPushButton*> pushButtons = window->findChildren<QPushButton*>();
    GiveAltLetters(window, QList<QAbstractButton*>(pushButtons.cbegin(), pushButtons.cend()));
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        b->setProperty(kTriedText, AltLetter(b->text()).isNull() ? QVariant(b->text()) : QVariant());
}

}  // namespace

bool AltLetterGiving::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::WindowActivate && type != QEvent::Paint) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    if (type != QEvent::Paint) {
        if (w->isWindow()) GiveWindowLetters(w);
        return QObject::eventFilter(watched, event);
    }
    // A button whose text was set after its window was shown (a command that changes its name, a
    // page that names its buttons) has its window's letters given again right after this paint,
    // not while the window is drawn.
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || b->text().isEmpty() || !AltLetter(b->text()).isNull() || b->property(kTriedText).toString() == b->text())
        return QObject::eventFilter(watched, event);
    QWidget* window = b->window();
    if (!TakesLetters(window)) {
        b->setProperty(kTriedText, b->text());
    } else if (!window->property(kPassQueued).toBool()) {
        window->setProperty(kPassQueued, true);
        QMetaObject::invokeMethod(
            window,
            [later = QPointer<QWidget>(window)] {
                if (!later) return;
                later->setProperty(kPassQueued, QVariant());
                GiveWindowLetters(later);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace Common
