// Alt letters: the letter a text marks, the one given to a text without, a window whose buttons
// share first letters, and one whose shown buttons find their letters taken.
#include "editor/foundation/CommonAltLetters.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(AltLetters, TheLetterATextMarks) {
    const std::pair<const char*, QChar> cases[] = {
        {"&Open", QLatin1Char('o')}, {"Save &As", QLatin1Char('a')}, {"Tom && Jerry", QChar()},
        {"Tom && &Jerry", QLatin1Char('j')}, {"Trailing &", QChar()}, {"", QChar()},
    };
    for (const auto& [text, letter] : cases) EXPECT_EQ(Common::AltLetter(QString::fromUtf8(text)), letter) << text;
}

TEST(AltLetters, ATextWithoutOneTakesItsFirstFreeLetter) {
    const struct {
        const char *text, *used, *marked;
    } cases[] = {
        {"Cancel", "", "&Cancel"},       {"< Back", "", "< &Back"},        {"Next >", "n", "N&ext >"},
        {"Yes", "y", "Y&es"},            {"&Open", "o", "&Open"},          {"Tom && Jerry", "tom", "Tom && &Jerry"},
        {"Ja", "ja", "Ja"},              {"!!", "", "!!"},                 {"Über", "", "&Über"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Common::WithAltLetter(QString::fromUtf8(c.text), QString::fromUtf8(c.used)), QString::fromUtf8(c.marked))
            << c.text;
}

// Buttons that begin alike get letters of their own; a letter already marked on a button or on a
// field's label is kept and not given twice; buttons of one text share one; an empty button stays
// empty.
TEST(AltLetters, EveryButtonOfAWindowGetsALetterOfItsOwn) {
    QWidget window;
    auto* save = new QPushButton(QStringLiteral("Save"), &window);
    auto* show = new QCheckBox(QStringLiteral("Show all"), &window);
    auto* marked = new QPushButton(QStringLiteral("&Help"), &window);
    auto* field = new QLineEdit(&window);
    auto* label = new QLabel(QStringLiteral("&Size"), &window);
    label->setBuddy(field);
    auto* empty = new QPushButton(QString(), &window);
    auto* crop1 = new QPushButton(QStringLiteral("Crop..."), &window);
    auto* crop2 = new QPushButton(QStringLiteral("Crop..."), &window);
    Common::GiveAltLetters(&window);
    EXPECT_EQ(crop1->text(), QStringLiteral("&Crop..."));
    EXPECT_EQ(crop2->text(), crop1->text()) << "one command for two pictures, one letter";
    EXPECT_EQ(save->text(), QStringLiteral("S&ave"));
    EXPECT_EQ(show->text(), QStringLiteral("Sh&ow all"));
    EXPECT_EQ(marked->text(), QStringLiteral("&Help"));
    EXPECT_EQ(empty->text(), QString());
    Common::GiveAltLetters(&window);
    EXPECT_EQ(save->text(), QStringLiteral("S&ave")) << "a second run moves no letter";
}

// Where every letter of a shown button is taken, it takes one that only hidden buttons (another
// page's, an option not shown) hold, never one a shown button holds; with none left it stays as it is.
TEST(AltLetters, AButtonWhoseLettersAreAllTakenSharesOneOnlyHiddenButtonsHold) {
    QWidget window;
    auto* on = new QPushButton(QStringLiteral("&On"), &window);
    auto* hidden = new QPushButton(QStringLiteral("&No"), &window);
    hidden->hide();
    auto* shown = new QPushButton(QStringLiteral("Noon"), &window);
    auto* none = new QPushButton(QStringLiteral("On"), &window);
    window.show();
    Common::GiveAltLetters(&window, {on});
    EXPECT_EQ(hidden->text(), QStringLiteral("&No"));
    EXPECT_EQ(on->text(), QStringLiteral("&On"));
    // "Noon": n is a hidden button's, o a shown one's.
    EXPECT_EQ(shown->text(), QStringLiteral("&Noon"));
    // "On" shares its text with the marked "&On" and so its letter.
    EXPECT_EQ(none->text(), QStringLiteral("&On"));
    auto* full = new QPushButton(QStringLiteral("Non"), &window);
    full->show();
    Common::GiveAltLetters(&window);
    EXPECT_EQ(full->text(), QStringLiteral("Non")) << "n and o are held by shown buttons";
}

// A tool window's keys are its owner's as well, so its buttons leave the letters of the owner's
// menus; a button on a tab page not shown holds its letter against a shown button that has no
// other, as it is reached as soon as its tab is chosen.
TEST(AltLetters, AToolWindowLeavesItsOwnersMenusTheirLettersAndTabPagesKeepTheirs) {
    QMainWindow owner;
    owner.menuBar()->addMenu(QStringLiteral("&File"));
    owner.menuBar()->addMenu(QStringLiteral("&Tools"));
    QWidget tool(&owner, Qt::Tool);
    auto* fit = new QPushButton(QStringLiteral("Fit"), &tool);
    Common::GiveAltLetters(&tool);
    EXPECT_EQ(fit->text(), QStringLiteral("F&it"));

    QWidget dialog;
    auto* tabs = new QTabWidget(&dialog);
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs->addTab(first, QStringLiteral("&One"));
    tabs->addTab(second, QStringLiteral("&Two"));
    auto* onTab = new QPushButton(QStringLiteral("&Go"), second);
    auto* hidden = new QPushButton(QStringLiteral("&Quit"), &dialog);
    hidden->hide();
    auto* shown = new QPushButton(QStringLiteral("Gq"), first);
    dialog.show();
    ASSERT_FALSE(onTab->isVisibleTo(&dialog));
    Common::GiveAltLetters(&dialog);
    EXPECT_EQ(shown->text(), QStringLiteral("G&q")) << "g is held on the second tab, q only by a hidden button";
}

}  // namespace
