// Alt letters of a window's buttons and tabs, as a keyboard user reaches them.
#include "tests/editor/app/AltLetterFaults.h"

#include "editor/foundation/CommonAltLetters.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace testsupport {

// Buttons, buddied labels, owner menus and tabs are gathered by letter first, since only the full
// table tells which letters clash and which are still free. An empty list means no fault.
QStringList AltLetterFaults(QWidget* window, const QString& where) {
    QStringList faults;
    // Each letter with the texts that hold it: buttons of one text share a letter on purpose.
    QHash<QChar, QStringList> holders;
    QList<QAbstractButton*> lacking;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // isVisibleTo skips what is hidden inside the window, yet works while the window itself is
        // not on screen.
        if (!b->isVisibleTo(window)) continue;
        const QString text = b->text();
        const QChar letter = Common::AltLetter(text);
        if (letter.isNull()) {
            lacking << b;
            continue;
        }
        QStringList& texts = holders[letter];
        if (!texts.contains(Common::Unmarked(text))) texts << Common::Unmarked(text);
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        const QChar letter = Common::AltLetter(l->text());
        if (l->buddy() && l->isVisibleTo(window) && !letter.isNull())
            holders[letter] << QStringLiteral("label ") + Common::Unmarked(l->text());
    }
    // A tool window's keys are those of the window it belongs to as well.
    for (const QChar letter : Common::OwnersMenuLetters(window)) holders[letter] << QStringLiteral("a menu of its owner");
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            const QChar letter = Common::AltLetter(tabs->tabText(i));
            // Unlike a button, a tab is faulted even when all its characters are taken.
            if (letter.isNull()) {
                faults << where + QStringLiteral(": the tab \"%1\" has no Alt letter").arg(tabs->tabText(i));
                continue;
            }
            holders[letter] << QStringLiteral("tab ") + Common::Unmarked(tabs->tabText(i));
        }
    }
    // Button texts, not buttons, are counted: two buttons "Close" on C leave one entry, "Close"
    // and "Copy" both on C leave two and are reported. Tabs are added without that check, so two
    // tabs of one text do clash.
    for (auto it = holders.cbegin(); it != holders.cend(); ++it)
        if (it->size() > 1)
            faults << where + QStringLiteral(": Alt+%1 is held by %2").arg(it.key(), it->join(QStringLiteral(", ")));
    for (const QAbstractButton* b : lacking) {
        const QString text = b->text();
        // The search stops at the first free character, one fault a button: with "c" and "r" held,
        // "Crop" is reported with "o". The lookup relies on AltLetter giving lower-case keys.
        for (const QChar c : text)
            if (c.isLetterOrNumber() && !holders.contains(c.toLower())) {
                faults << where + QStringLiteral(": the button \"%1\" (%2) has no Alt letter, though its \"%3\" is free")
                                      .arg(text, QString::fromLatin1(b->metaObject()->className()), c);
                break;
            }
    }
    return faults;
}

}  // namespace testsupport
