// The five message boxes: icon, title and button texts from the common texts of the current
// language, default and escape buttons, the answer each gives, and sheets on a window.
#include "editor/foundation/CommonMessageBoxes.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "tests/editor/foundation/LanguageTestFolder.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two languages are written and German is chosen, so texts such as Hinweis and Ja can only come
// from the selected table, not from English or the toolkit. The tables hang on the global
// Local::LAN, which some tests drop to see the boxes without them.
class MessageBoxes : public LanguageTestFolder {
protected:
    void SetUp() override {
        LanguageTestFolder::SetUp();
        Write("English.lng", "[DESC]\nName=English\n[COMMON]\nInfoTitle=Note\nErrorTitle=Trouble\nCancel=Cancel\n"
                             "Yes=Yes\nNo=No\n");
        Write("German.lng", "[DESC]\nName=Deutsch\n[COMMON]\nInfoTitle=Hinweis\nErrorTitle=Fehler\n"
                            "Cancel=Abbrechen\nYes=Ja\nNo=Nein\n");
        // The language is chosen by its file name, German, not by the Name entry, Deutsch.
        Local::Neighbours.SetLanguage(QStringLiteral("German"));
        Local::LAN = std::make_shared<clsLanguage>(Folder());
        Local::LAN->CheckLanguage();
    }
    void TearDown() override {
        // Dropped first, so that the global does not carry these tables on into other tests.
        Local::LAN.reset();
        LanguageTestFolder::TearDown();
    }
};

// The box is inspected while it is open, and its properties are copied here for checks after the
// call has returned.
struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
};

// Records the box, then answers it with `answer`.
void Answer(Seen& seen, std::function<void(QMessageBox*)> answer) {
    // Has to be set up before the box is opened, because that call returns only once the box is
    // answered. The record is held by reference and must outlive the box; the answer is copied.
    WhenShown<QMessageBox>([&seen, answer](QMessageBox* box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons.append(b->text());
        // Button order varies with the platform's style, so the texts are sorted to compare equal
        // everywhere.
        seen.buttons.sort();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.parent = box->parentWidget();
        seen.modality = box->windowModality();
        // Comes last, since answering closes the box and everything must be recorded by then.
        answer(box);
    });
}

auto Click(QMessageBox::StandardButton which) {
    // The box must have this button: button() gives null for one it lacks.
    return [which](QMessageBox* box) { box->button(which)->click(); };
}
auto Key(Qt::Key key) {
    // The key goes to the box itself and not to a button, so Return and Escape show which buttons
    // the box treats as default and escape.
    return [key](QMessageBox* box) { QTest::keyClick(box, key); };
}

TEST_F(MessageBoxes, InfoAndErrInfoShowOneOkButton) {
    Seen info;
    Answer(info, Click(QMessageBox::Ok));
    Common::InfoMsgBox(QStringLiteral("Saved."));
    EXPECT_EQ(info.title, QStringLiteral("Hinweis"));
    EXPECT_EQ(info.text, QStringLiteral("Saved."));
    EXPECT_EQ(info.icon, QMessageBox::Information);
    EXPECT_EQ(info.buttons.size(), 1);
    EXPECT_EQ(info.modality, Qt::ApplicationModal);

    Seen error;
    Answer(error, Key(Qt::Key_Return));
    Common::ErrInfoMsgBox(QStringLiteral("Cannot open."));
    // The title is the same as that of the plain information box; only the icon tells the two
    // apart.
    EXPECT_EQ(error.title, QStringLiteral("Hinweis"));
    EXPECT_EQ(error.icon, QMessageBox::Warning);
    EXPECT_EQ(error.buttons.size(), 1);
}

TEST_F(MessageBoxes, ErrorMsgBoxOffersRetryWithCancelAsDefault) {
    Seen seen;
    Answer(seen, Key(Qt::Key_Return));
    // Return triggers the default button, so false here confirms that Cancel is the default in
    // practice and not just by its text.
    EXPECT_FALSE(Common::ErrorMsgBox(QStringLiteral("Cannot delete.")));
    EXPECT_EQ(seen.title, QStringLiteral("Fehler"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Abbrechen"));
    // Only the number is checked, because the language files above hold no text for Retry.
    EXPECT_EQ(seen.buttons.size(), 2);

    Seen retry;
    Answer(retry, Click(QMessageBox::Retry));
    EXPECT_TRUE(Common::ErrorMsgBox(QStringLiteral("Cannot delete.")));
    Seen escape;
    Answer(escape, Key(Qt::Key_Escape));
    EXPECT_FALSE(Common::ErrorMsgBox(QStringLiteral("Cannot delete.")));
}

TEST_F(MessageBoxes, YesNoIsASheetWithYesAsDefault) {
    QWidget window;
    window.show();
    Seen seen;
    Answer(seen, Key(Qt::Key_Return));
    EXPECT_TRUE(Common::YesNoMsgBox(QStringLiteral("Delete?"), &window));
    EXPECT_EQ(seen.buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Ja"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.parent, &window);
    EXPECT_EQ(seen.modality, Qt::WindowModal);

    // Click and Key return different lambda types, so both are wrapped in std::function to stand
    // in one list.
    for (auto answer : {std::function<void(QMessageBox*)>(Click(QMessageBox::No)),
                        std::function<void(QMessageBox*)>(Key(Qt::Key_Escape))}) {
        Seen other;
        Answer(other, answer);
        EXPECT_FALSE(Common::YesNoMsgBox(QStringLiteral("Delete?"), &window));
    }
}

TEST_F(MessageBoxes, YesNoCancelAnswersOneZeroMinusOne) {
    QWidget window;
    window.show();
    // Return gives 1, so Yes is the default, and Escape gives the same -1 as Cancel: leaving the
    // box is never taken for a No.
    const std::pair<std::function<void(QMessageBox*)>, int32_t> cases[] = {
        {Click(QMessageBox::Yes), 1},     {Click(QMessageBox::No), 0}, {Click(QMessageBox::Cancel), -1},
        {Key(Qt::Key_Escape), -1},        {Key(Qt::Key_Return), 1},
    };
    for (const auto& [answer, result] : cases) {
        Seen seen;
        Answer(seen, answer);
        EXPECT_EQ(Common::YesNoCancelMsgBox(QStringLiteral("Save the changes?"), &window), result);
        EXPECT_EQ(seen.buttons.size(), 3);
        EXPECT_EQ(seen.parent, &window);
    }
}

// Every button carries an Alt letter of its own, and that letter answers the box (typed alone here;
// Alt with it goes through the desktop's shortcuts, tried on a real window in the app tests).
TEST_F(MessageBoxes, EveryButtonAnswersToItsAltLetter) {
    QWidget window;
    window.show();
    // The letters follow the German texts, J for Ja and N for Nein. Cancel answers to C here,
    // whereas the error box marks the A of Abbrechen.
    const std::pair<Qt::Key, int32_t> cases[] = {{Qt::Key_J, 1}, {Qt::Key_N, 0}, {Qt::Key_C, -1}};
    for (const auto& [key, result] : cases) {
        Seen seen;
        // The key is copied under its own name because a structured binding cannot be captured
        // directly before C++20.
        Answer(seen, [key = key](QMessageBox* box) { QTest::keyClick(box, key); });
        EXPECT_EQ(Common::YesNoCancelMsgBox(QStringLiteral("Save the changes?"), &window), result) << key;
        QString letters;
        for (const QString& b : seen.buttons) {
            const qsizetype at = b.indexOf(QLatin1Char('&'));
            ASSERT_GE(at, 0) << b.toStdString();
            // Letters are compared in lower case, so J and j would count as the same and clash.
            EXPECT_FALSE(letters.contains(b.at(at + 1).toLower())) << b.toStdString();
            letters += b.at(at + 1).toLower();
        }
    }

    // Without tables the boxes fall back on other texts, which need their letters too. Only the
    // presence of a mark is checked from here on.
    Local::LAN.reset();
    for (auto ask : {std::function<void()>([] { Common::ErrorMsgBox(QStringLiteral("Cannot delete.")); }),
                     std::function<void()>([] { Common::InfoMsgBox(QStringLiteral("Saved.")); })}) {
        Seen seen;
        // Escape closes both boxes: the information box has a single button, which Qt then also
        // uses for Escape.
        Answer(seen, Key(Qt::Key_Escape));
        ask();
        for (const QString& b : seen.buttons) EXPECT_TRUE(b.contains(QLatin1Char('&'))) << b.toStdString();
    }
}

TEST_F(MessageBoxes, WithoutLanguageTablesTheToolkitTextsStand) {
    Local::LAN.reset();
    Seen seen;
    Answer(seen, Click(QMessageBox::Yes));
    EXPECT_EQ(Common::YesNoCancelMsgBox(QStringLiteral("Save?"), nullptr), 1);
    EXPECT_EQ(seen.buttons.size(), 3);
    for (const QString& b : seen.buttons) EXPECT_FALSE(b.isEmpty());
    // With no parent window there is nothing to attach a sheet to, so the box blocks the whole
    // application.
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
}

}  // namespace
