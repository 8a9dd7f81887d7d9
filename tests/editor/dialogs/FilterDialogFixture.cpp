// The filter dialog's bench.
#include "tests/editor/dialogs/FilterDialogFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace filtertest {

// The base bench comes first because the frames, the editor and the journal belong to it. The
// recorded calls are cleared last, so that a test counts from an empty journal.
void FilterDialog::SetUp() {
    EditFixture::SetUp();
    // Sizes and kept pictures depend on the font. A failed ASSERT here also keeps the test body
    // from running.
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(12)))
        << "the packaged font fonts-dejavu-core is missing";
    TwoFrames(640, 480, 640, 480);
    Edit().InitCreatePreview(false);
    Layout();
    Edit().EditIndex(0);
    // The history starts as a sequence switch starts it: one record of the frames as they are.
    Edit().Undo.Clear(false);
    Edit().Undo.Init();
    Local::EditFilter = {};
    Local::EditFilterFor = 0;
    mMain = std::make_unique<QWidget>();
    // A known position and size make the dialog's centred position predictable; the window itself
    // is not shown.
    mMain->setGeometry(0, 0, 1024, 768);
    ClearJournal();
    mEditHost->calls.clear();
}

// The globals outlive a test, so they are reset here, before the base takes its own parts down.
void FilterDialog::TearDown() {
    mMain.reset();
    Local::EditFilter = {};
    Local::EditFilterFor = 0;
    Local::ChooseCancel = false;
    EditFixture::TearDown();
}

// The target goes into the global before construction, because the dialog takes no target
// argument. The caller owns the dialog and must let it go before mMain, which as its parent would
// delete it too.
std::unique_ptr<frmFilter> FilterDialog::Open(int32_t target) {
    Local::EditFilterFor = target;
    auto dialog = std::make_unique<frmFilter>(mMain.get());
    dialog->show();
    // Handles the events that showing has queued, so that a test meets the window laid out.
    QApplication::processEvents();
    return dialog;
}

void FilterDialog::MovieSize(int32_t width, int32_t height) {
    Movie().Width(width);
    Movie().Height(height);
}

// A failed ASSERT leaves just this helper; the calling test goes on.
void FilterDialog::ClickRow(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    ASSERT_NE(item, nullptr) << row;
    // Scrolling comes first, since the row's rectangle is given relative to the visible part of
    // the list.
    list.scrollToItem(item);
    const QRect rect = list.visualItemRect(item);
    // Ten pixels from the right end keeps the click off the check box at the left.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 10, rect.center().y()));
}

void FilterDialog::ClickCheckBox(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    ASSERT_NE(item, nullptr) << row;
    list.scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualItemRect(item);
    // The style works out a place for the box only when the option says that the item has one.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
}

void FilterDialog::DragSlider(QSlider& slider, double fraction) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    // Describes a plain left-to-right slider, with the minimum at the left.
    option.upsideDown = false;
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    const QRect groove = slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QPoint start = handle.center();
    // Goes one handle width past the wanted point, so that fraction 1.0 surely reaches the
    // maximum. With a groove from 0 to 100 and a handle of 10 the drag ends at 110.
    const int endX = groove.left() + int(fraction * groove.width()) + handle.width();
    QTest::mousePress(&slider, Qt::LeftButton, {}, start);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the whole-number steps even and ends exactly at endX:
        // a distance of 100 gives 12, 25, 37 and so on to 100. The left button is passed as held,
        // which makes the move a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x() + (endX - start.x()) * i / steps, start.y()),
                         slider.mapToGlobal(QPointF(start.x() + (endX - start.x()) * i / steps, start.y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
    }
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(endX, start.y()));
}

std::vector<bool> FilterDialog::ToolsEnabled(const frmFilter& dialog) {
    std::vector<bool> on;
    for (const QToolButton* b : dialog.cmdTool) on.push_back(b->isEnabled());
    return on;
}

// FilterPrepare() delivers the frame's chain through the global record, so the record is put aside
// and restored around the call. Without that, looking at a frame would change the chain being
// edited.
Local::FILTER_PARAM FilterDialog::ChainOf(const clsFrame& frame) {
    const Local::FILTER_PARAM kept = Local::EditFilter;
    frame.FilterPrepare();
    const Local::FILTER_PARAM chain = Local::EditFilter;
    Local::EditFilter = kept;
    return chain;
}

// The opposite way: FilterSet() takes the chain from the global record. n must be the index of an
// existing frame.
void FilterDialog::SetFrameChain(int n, const Local::FILTER_PARAM& chain) {
    const Local::FILTER_PARAM kept = Local::EditFilter;
    Local::EditFilter = chain;
    Local::EF[size_t(n)]->FilterSet();
    Local::EditFilter = kept;
}

void FilterDialog::CompareWithKept(const QImage& picture, const QString& name) {
    testsupport::ExpectLikeKept(picture, QStringLiteral(BV_DIALOGS_GOLDEN_DIR), name);
}

}  // namespace filtertest
