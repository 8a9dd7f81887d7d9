// The packer's run bench: PackerFixture with the writers' settings pinned, lists of coloured
// pictures by letter, Pack through the button with the output dialog's answer, Stop at a row, and
// an older output at the writer's place.
#pragma once

#include "tests/editor/dialogs/packer/PackerFixture.h"

#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/support/ExternalTools.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

namespace packertest {

using testsupport::RunCommand;

enum PackRow { kAVI = 0, kGIF = 1, kSWF = 2, kHTML = 3, kSCR = 4, kPlayer = 5, kMovie = 6 };

class PackerRun : public PackerFixture {
protected:
    void SetUp() override {
        PackerFixture::SetUp();
        if (HasFatalFailure()) return;
        Local::PROF->GIFRate(10);
        Local::PROF->GIFLooping(true);
        Local::PROF->GIFTrans(false);
        Local::PROF->FlashRate(10);
        Local::PROF->FlashBindURL(false);
        Local::PROF->MOVRate(10);
        Local::PROF->MOVFormat(1);
        Local::PROF->MOVQuality(50);
        Local::PROF->JPEGQuality(80);
        mOut = Doc(QStringLiteral("out"));
        ASSERT_TRUE(QDir().mkpath(mOut.NativePath()));
    }
    void TearDown() override {
        Declares::MovieEncoderPresent = mEncoders;
        PackerFixture::TearDown();
    }
    // A list of pictures in rows, by letter: A red, B blue, C green; 64 x 48.
    frmPacker& Listed(const QString& letters) {
        frmPacker& w = Window();
        std::vector<core::FolderItem> files;
        for (QChar c : letters) {
            const QColor colour = c == u'A' ? QColor(Qt::red) : c == u'B' ? QColor(Qt::blue) : QColor(Qt::green);
            files.push_back(Picture(QString(c) + QStringLiteral(".jpg"), 64, 48, colour));
        }
        Add(files);
        return w;
    }
    void Pack(frmPacker& w, int row, const core::FolderItem& output) {
        w.cboFormat->setCurrentIndex(row);
        mUi->outputs = {output};
        QTest::mouseClick(w.cmdPack, Qt::LeftButton);
    }
    // Stop pressed as the row is being packed.
    void StopAt(frmPacker& w, int row) {
        mUi->onEvents = [&w, row] {
            if (w.lstFile->currentRow() == row && w.StartPack) QTest::mouseClick(w.cmdPack, Qt::LeftButton);
        };
    }
    // An emptied output folder with an older output at the writer's place, holding "older": a file
    // (for a page, the movie beside it), or an earlier package; the messages and openings recorded
    // so far are forgotten. Answers the file that holds it.
    core::FolderItem OlderOutput(int row, const core::FolderItem& output) {
        QDir(mOut.NativePath()).removeRecursively();
        EXPECT_TRUE(QDir().mkpath(mOut.NativePath()));
        mUi->errors.clear();
        mUi->opened.clear();
        core::FolderItem older = row == kHTML ? mOut.Child(Common::FilePureName(output.Name()) + QStringLiteral(".swf")) : output;
        if (row == kPlayer) {
            older = output.Child(QStringLiteral("Contents")).Child(QStringLiteral("Resources")).Child(QStringLiteral("list.ini"));
            EXPECT_TRUE(QDir().mkpath(older.Parent().NativePath()));
        }
        QFile f(older.NativePath());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
        return older;
    }
    QStringList Hidden() const { return QDir(mOut.NativePath()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot); }
    std::string Out(const QString& name) const { return mOut.Child(name).NativePath().toStdString(); }

    core::FolderItem mOut;
    bool (*mEncoders)(bool) = Declares::MovieEncoderPresent;
};

}  // namespace packertest
