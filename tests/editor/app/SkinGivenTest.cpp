// A skin package given to the program from outside: on the command line (as the desktop entry
// passes it), handed on by a later start, or dropped on the main window. It is offered as the
// skin, never refused as a picture; Yes imports it as Tools > Import Skin File does (a copy kept in
// the user's skin folder) and shows the window in it; No keeps the skin there is.
#include "editor/app/SingleInstance.h"
#include "editor/app/StartupSteps.h"
#include "editor/edit/clsEdit.h"
#include "editor/model/clsFrame.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace apptest {
namespace {

class SkinGiven : public ProgramWiring {
protected:
    // The shipped Blue skin under another name, as a user downloads one.
    QString Downloaded(const char* name) {
        QFile shipped(QStringLiteral(BV_RESOURCES_DIR "/Blue.bls"));
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
        mBlue = shipped.readAll();
        const QString path = QString::fromStdString(data.File(std::string("downloads/") + name));
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(mBlue);
        return path;
    }
    QString Copy(const char* name) const {
        return QString::fromStdString(data.File(std::string("Korvenix Blendivore/Skin/") + name));
    }
    // The skin the window shows now is the copy kept of the given file.
    void ExpectKeptAndShown(const QString& copy) {
        EXPECT_EQ(Local::PROF->NowSkin(), copy);
        EXPECT_EQ(Local::SKIN->PackageFile(), copy);
        QFile kept(copy);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "no copy in the user's skin folder";
        EXPECT_EQ(kept.readAll(), mBlue);
    }
    // The question about the skin, answered with `yes`; its text.
    struct Answered {
        explicit Answered(bool yes)
            : answer([this, yes](QMessageBox* box) {
                  text = box->text();
                  for (QAbstractButton* b : box->buttons())
                      if (box->buttonRole(b) == (yes ? QMessageBox::YesRole : QMessageBox::NoRole)) b->click();
              }) {}
        QString text;
        Answering<QMessageBox> answer;
    };

    QByteArray mBlue;
};

TEST_F(SkinGiven, OnTheCommandLineItIsAskedAboutNotRefusedAsAPicture) {
    AnswerTheSetUp();
    const QString skin = Downloaded("Fancy.bls");
    // The start answers every box with its default, which here is No.
    ASSERT_EQ(Start({skin}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("The file \"Fancy.bls\" is a Blendivore skin. Use it as the skin of the window? "
                                          "It is kept among your skins."));
    EXPECT_FALSE(Local::EDIT->HasFrame(0)) << "the skin was taken for a picture";
    EXPECT_EQ(Local::PROF->NowSkin(), QStringLiteral("Standard"));
    EXPECT_FALSE(QFile::exists(Copy("Fancy.bls"))) << "No kept a copy";
}

TEST_F(SkinGiven, DroppedOnTheWindowYesImportsAndShowsIt) {
    StartWithTwoPictures();
    const QString skin = Downloaded("Dropped.bls");
    const core::FolderItem picture = Local::EDIT->HasFrame(0) ? Local::EF[0]->File : core::FolderItem();
    Answered yes(true);
    KeptMessages others([](const QMessageBox& box) { return box.icon() != QMessageBox::Question; });
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(skin)});
    ASSERT_TRUE(DropOnEditView(0, carried));
    RunEventsFor(500);
    ASSERT_TRUE(yes.answer.shown) << "no question about the skin";
    EXPECT_TRUE(yes.text.contains(QStringLiteral("\"Dropped.bls\" is a Blendivore skin"))) << yes.text.toStdString();
    EXPECT_TRUE(others.texts.isEmpty()) << others.texts.join(QStringLiteral("; ")).toStdString();
    ExpectKeptAndShown(Copy("Dropped.bls"));
    ASSERT_TRUE(Local::EDIT->HasFrame(0));
    EXPECT_EQ(Local::EF[0]->File, picture) << "the drop replaced the picture";
}

TEST_F(SkinGiven, HandedOnByALaterStartYesImportsAndShowsIt) {
    StartWithTwoPictures();
    const QString skin = Downloaded("Handed.bls");
    Answered yes(true);
    App::SingleInstance later{core::FolderItem(QString::fromStdString(TemporaryFile("")).chopped(1))};
    ASSERT_EQ(later.TryClaim(), App::SingleInstance::Claim::Running);
    std::atomic<int> result{-1};
    std::thread hand([&] { result = later.HandOff({skin}, 5000) ? 1 : 0; });
    while (result < 0) RunEventsFor(10);
    hand.join();
    EXPECT_EQ(result, 1);
    RunEventsFor(500);
    ASSERT_TRUE(yes.answer.shown) << "no question about the skin";
    ExpectKeptAndShown(Copy("Handed.bls"));
    EXPECT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
}

}  // namespace
}  // namespace apptest
