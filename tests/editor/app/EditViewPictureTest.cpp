// The edit views show a key frame's picture as it is now, in the running editor on the real engine:
// a picture shown at a fraction of its size (drawn from reduced copies the engine keeps with it)
// shows the new picture as soon as it changes, whether a filter changed it or a new source came in.
#include "editor/app/EditorCommands.h"
#include "editor/dialogs/frmFilter.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UICanvas.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ColourNear.h"

#include <QImage>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace apptest {
namespace {

// Within the size the options let a picture in without asking for a smaller copy.
constexpr int kWidth = 1024, kHeight = 768;
const QColor kRed(220, 30, 30), kBlue(30, 40, 210), kCyan(255 - 220, 255 - 30, 255 - 30);

class EditViewPicture : public ProgramWiring {
public:
    using ProgramWiring::RunEventsFor;

    QString Coloured(const std::string& name, const QColor& colour) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QString::fromStdString(data.File(name));
        image.save(path);
        return path;
    }
    // Image > Adjust Image..., the filter of list row `row` added to the chain, OK.
    void AddFilter(int row) {
        bool shown = false;
        WhenShown<frmFilter>([&shown, row](frmFilter* d) {
            shown = true;
            QListWidget& kinds = *d->lstFilters;
            kinds.scrollToItem(kinds.item(row));
            const QRect at = kinds.visualItemRect(kinds.item(row));
            QTest::mouseClick(kinds.viewport(), Qt::LeftButton, {}, QPoint(at.right() - 10, at.center().y()));
            EXPECT_EQ(Local::EditFilter.Total, 1) << "no filter was added";
            d->cmdOK->click();
        });
        Choose("mnuImageSub", 2);
        RunEventsFor(100);
        ASSERT_TRUE(shown) << "the filter dialog did not come up";
    }
    // The colour edit view `view` shows at its middle.
    QColor Shown(int32_t view) const { return Local::MainImage.pixelColor(InEditView(view)); }
};

bool Near(const QColor& a, const QColor& b) { return testsupport::ColourNear(a, b, 6); }

struct Change {
    const char* id;
    std::function<void(EditViewPicture&)> make;
    QColor after;
};
void PrintTo(const Change& c, std::ostream* out) { *out << c.id; }

const Change kChanges[] = {
    {"NegativeFilter", [](EditViewPicture& t) { t.AddFilter(7); }, kCyan},
    {"NewSource",
     [](EditViewPicture& t) {
         App::Commands().SetEditFrame(0, core::FolderItem(t.Coloured("blue.png", kBlue)));
         t.RunEventsFor(100);
     },
     kBlue},
};

class EditViewPictureChanges : public EditViewPicture, public ::testing::WithParamInterface<Change> {};

TEST_P(EditViewPictureChanges, AReducedViewShowsTheChangedPicture) {
    AnswerTheSetUp();
    ASSERT_EQ(Start({Coloured("red.png", kRed), Coloured("green.png", QColor(30, 200, 40))}), -1)
        << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);
    ASSERT_TRUE(Local::EDIT && Local::EDIT->HasFrame(0));
    // The whole picture fits the view at under half its size.
    ASSERT_LT(2 * Local::PSF[0]->Width, kWidth);
    ASSERT_TRUE(Near(Shown(0), kRed)) << Shown(0).name().toStdString();
    GetParam().make(*this);
    EXPECT_TRUE(Near(Shown(0), GetParam().after)) << Shown(0).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Changes, EditViewPictureChanges, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& i) { return std::string(i.param.id); });

}  // namespace
}  // namespace apptest
