// A picture larger than the options' limit loaded into the running editor: before anything is
// written, its question on the main window names the smaller copy a Yes makes (its file, its folder
// and its size); No writes nothing, Yes writes that very file of that size and works on it.
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/UnwritableFolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <cerrno>

#include <unistd.h>

namespace apptest {
namespace {

class ReducedCopyQuestion : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartOnTwoPicturesIn(Folder());
        Local::PROF->WarningSize({800, 600});
        QImage photo(1600, 1000, QImage::Format_RGB32);
        photo.fill(QColor(200, 150, 90));
        ASSERT_TRUE(photo.save(Photo(), "PNG"));
    }

    QString Folder() const { return QString::fromStdString(data.File("photos")); }
    QString Photo() const { return Folder() + QStringLiteral("/holiday.png"); }

    // The photo dropped on edit view `view`, the question answered Yes or No; its text.
    QString DropAnswering(int view, bool yes) {
        QString asked;
        Answering<QMessageBox> answer([&](QMessageBox* box) {
            asked = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QMimeData carried;
        carried.setUrls({QUrl::fromLocalFile(Photo())});
        EXPECT_TRUE(DropOnEditView(view, carried));
        RunEventsFor(300);
        EXPECT_TRUE(answer.shown) << "no question";
        return asked;
    }
};

TEST_F(ReducedCopyQuestion, TheQuestionNamesTheCopyAndYesWritesJustThat) {
    const QString copy = Folder() + QStringLiteral("/holiday_s1.jpg");
    const QString expected = QStringLiteral(
                                 "This picture is 1600 x 1000 pixels, larger than the limit set in the options.\n"
                                 "Work on a smaller copy of it? Yes writes a copy of 800 x 500 pixels named \"holiday_s1.jpg\" "
                                 "in the folder %1.")
                                 .arg(QDir::toNativeSeparators(Folder()));

    EXPECT_EQ(DropAnswering(0, false), expected);
    EXPECT_FALSE(QFileInfo::exists(copy));
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->File.NativePath(), Photo());

    EXPECT_EQ(DropAnswering(1, true), expected);
    ASSERT_TRUE(Local::EF[1]);
    EXPECT_EQ(Local::EF[1]->File.NativePath(), copy);
    EXPECT_EQ(QImageReader(copy).size(), QSize(800, 500));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("holiday.png"),
                           QStringLiteral("holiday_s1.jpg")}));
}

// The copy the question promised cannot be written where the picture is: the user hears which copy
// and why, and the picture is worked on whole.
TEST_F(ReducedCopyQuestion, ACopyThatCannotBeWrittenIsNamedWithItsReason) {
    const testsupport::UnwritableFolder locked(Folder().toStdString());
    if (!locked.Ready()) GTEST_SKIP() << "this file system cannot lock a folder";
    const QString copy = Folder() + QStringLiteral("/holiday_s1.jpg");
    QStringList said;
    {
        KeptMessages kept;
        EXPECT_TRUE(DropAnswering(0, true).contains(QStringLiteral("holiday_s1.jpg")));
        said = kept.texts;
    }
    ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("The file \"%1\" cannot be saved.\n%1: ").arg(copy))) << said[0].toStdString();
    const QString reason = Common::SystemReason(geteuid() == 0 ? EPERM : EACCES);
    EXPECT_TRUE(said[0].endsWith(reason)) << said[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->File.NativePath(), Photo());
    EXPECT_EQ(Local::EF[0]->SourceWidth(), 1600);
}

}  // namespace
}  // namespace apptest
