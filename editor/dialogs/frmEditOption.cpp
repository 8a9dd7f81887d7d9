// The options window's design: its 63 controls at their places on the four tabs, with their ranges,
// handlers and focus order. Every control lies in the window's own coordinates; a tab shows its
// controls and hides the others.
#include "editor/dialogs/frmEditOption.h"

#include "editor/dialogs/OptionTable.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/DetachChildren.h"

#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>

#include <vector>

namespace {

using UI::Place;

using UI::Indexed;

// The controls of each tab, shown while it is selected.
const char* kTabControls = frmEditOption::kFieldTab;

}  // namespace

// CreateControls has to come before Event_Open, because the control pointers are null until it has
// run. CustomizeWindowHint drops the default title bar buttons, which leaves the title and the
// close box.
frmEditOption::frmEditOption(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditOption"));
    setWindowTitle(QStringLiteral("Edit Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

// The window lives on the stack: exec blocks until it closes, and it is destroyed on return.
void frmEditOption::ShowModal(QWidget* parent) {
    frmEditOption window(parent);
    window.exec();
}

// The page stays empty. It gives the tab set a caption and an index, and the Make methods store
// that index on controls that are children of the window itself.
QWidget* frmEditOption::MakeTab(const QString& caption) {
    auto* page = new QWidget(tabPage);
    tabPage->addTab(page, caption);
    return page;
}

QLabel* frmEditOption::MakeLabel(int index, QWidget* tab, int left, int top, int width, int height,
                                 const QString& caption) {
    // The parent is the window, not the page, so left and top count from the window's corner and
    // showTab finds the label among the direct children.
    QLabel* l = Place(new QLabel(caption, this), Indexed("lblOption", index), left, top, width, height);
    l->setProperty(kTabControls, tabPage->indexOf(tab));
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    // A map rather than an array, since the indices jump from 18 to 30.
    lblOption[index] = l;
    return l;
}

void frmEditOption::MakeColor(int index, QWidget* tab, int left, int top) {
    CanvasAR* c = Place(new CanvasAR(this), Indexed("pColor", index), left, top, 132, 16);
    c->setFocusPolicy(Qt::NoFocus);
    c->setProperty(kTabControls, tabPage->indexOf(tab));
    // The lambda carries the index, so one handler serves all ten swatches.
    connect(c, &CanvasAR::Click, this, [this, index] { pColor_Click(index); });
    pColor[size_t(index)] = c;
}

void frmEditOption::MakeField(int index, QWidget* tab, int left, int top) {
    TextFieldAS* t = Place(new TextFieldAS(this), Indexed("txtOption", index), left, top, 36, 19);
    t->setAlignment(Qt::AlignCenter);
    t->setStyleSheet(QStringLiteral("background: white; color: black;"));
    t->setProperty(kTabControls, tabPage->indexOf(tab));
    connect(t, &TextFieldAS::LostFocus, this, [this, index] { txtOption_LostFocus(index); });
    txtOption[size_t(index)] = t;
}

void frmEditOption::MakeCheck(int index, QWidget* tab, int left, int top, int width, const QString& caption) {
    // The toggled signal also fires when code changes the check mark, so chkOption_Action runs for
    // more than the user's clicks.
    QCheckBox* c = Place(new QCheckBox(caption, this), Indexed("chkOption", index), left, top, width, 16);
    c->setProperty(kTabControls, tabPage->indexOf(tab));
    connect(c, &QCheckBox::toggled, this, [this, index] { chkOption_Action(index); });
    chkOption[size_t(index)] = c;
}

void frmEditOption::MakeSlider(int index, QWidget* tab, int left, int top, int min, int max, int value, int page) {
    QSlider* s = Place(new QSlider(Qt::Horizontal, this), Indexed("scrOption", index), left, top, 109, 19);
    // The range must be set before the value: a new slider runs from 0 to 99, so setting 256 first
    // would be cut to 99. Both come before the connect, so building a slider does not call
    // scrOption_ValueChanged while later controls are still null.
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(page);
    // With tracking on, valueChanged fires during a drag and not just at its end.
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    s->setProperty(kTabControls, tabPage->indexOf(tab));
    connect(s, &QSlider::valueChanged, this, [this, index] { scrOption_ValueChanged(index); });
    scrOption[size_t(index)] = s;
}

void frmEditOption::CreateControls() {
    cmdReset = Place(new PushButtonCP(QStringLiteral("Reset"), this), QStringLiteral("cmdReset"), 399, 280, 100, 20);
    cmdApply = Place(new PushButtonCP(QStringLiteral("Apply"), this), QStringLiteral("cmdApply"), 287, 280, 100, 20);
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"), 175, 280, 100, 20);
    // Without autoDefault these buttons do not become the default when focused, so Enter is not
    // drawn away from OK by them.
    for (PushButtonCP* b : {cmdReset, cmdApply, cmdCancel}) b->setAutoDefault(false);
    connect(cmdReset, &QPushButton::clicked, this, &frmEditOption::cmdReset_Action);
    connect(cmdApply, &QPushButton::clicked, this, &frmEditOption::cmdApply_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditOption::cmdCancel_Action);
    UI::LeaveLike(this, cmdCancel);

    // Made before the controls that lie over it, because later siblings stack on top and would
    // otherwise be covered. The buttons made earlier are clear of it: the tab set ends at 8 + 260
    // = 268 and they start at 280.
    tabPage = Place(new QTabWidget(this), QStringLiteral("tabPage"), 20, 8, 479, 260);
    QWidget* edit = MakeTab(QStringLiteral("Edit"));
    QWidget* preview = MakeTab(QStringLiteral("Preview"));
    QWidget* movie = MakeTab(QStringLiteral("Movie"));
    QWidget* advanced = MakeTab(QStringLiteral("Advanced"));
    // The tabs must already exist here, since the property takes the movie page's index, which is
    // 2.
    cboSize = Place(new QComboBox(this), QStringLiteral("cboSize"), 123, 101, 170, 20);
    cboSize->setProperty(kTabControls, tabPage->indexOf(movie));

    // Tab 1: the three dot kinds, the line and track colours, the grid and the background colour.
    const char* dotCaptions[3] = {"Paired Dot", "Unpaired Dot", "Highlighting Dot"};
    // The first group is 88 pixels high and the second 68, because the first also holds the Color
    // Cycle box at 108.
    const int dotLabelTops[3] = {46, 134, 202}, dotTops[3] = {64, 152, 220}, dotColorTops[3] = {84, 172, 240};
    for (int i = 0; i < 3; ++i) {
        MakeLabel(i, edit, 29, dotLabelTops[i], 142, 16, QString::fromLatin1(dotCaptions[i]));
        CanvasAR* d = Place(new CanvasAR(this), Indexed("pDot", i), 39, dotTops[i], 132, 15);
        d->setFocusPolicy(Qt::NoFocus);
        d->setProperty(kTabControls, tabPage->indexOf(edit));
        // The click position is passed along with the dot kind, unlike the swatches, which report
        // just their index.
        connect(d, &CanvasAR::MouseDown, this, [this, i](int x, int y) { pDot_MouseDown(i, x, y); });
        pDot[size_t(i)] = d;
        MakeColor(i, edit, 39, dotColorTops[i]);
        if (i == 0) MakeCheck(0, edit, 39, 108, 132, QStringLiteral("Color Cycle"));
    }
    const char* lineCaptions[5] = {"Line Normal", "Line Select", "Triangle Border", "Feature Track", "Shape Track"};
    const int lineLabelTops[5] = {46, 89, 136, 179, 221}, lineTops[5] = {65, 108, 155, 198, 240};
    for (int i = 0; i < 5; ++i) {
        // The dots took labels and swatches 0 to 2, so these five take 3 to 7 in both arrays; the
        // last pass, i = 4, makes number 7.
        MakeLabel(3 + i, edit, 187, lineLabelTops[i], 142, 16, QString::fromLatin1(lineCaptions[i]));
        MakeColor(3 + i, edit, 197, lineTops[i]);
    }
    // From here label and swatch numbers part: label 15 goes with swatch 8. The index passed is
    // the array slot and handler argument, so renumbering one means changing its users too.
    MakeLabel(15, edit, 345, 46, 142, 16, QStringLiteral("Gridline"));
    MakeColor(8, edit, 355, 65);
    MakeLabel(16, edit, 345, 86, 142, 16, QStringLiteral("Gridline every"));
    MakeField(9, edit, 451, 100);
    MakeLabel(17, edit, 345, 124, 142, 16, QStringLiteral("Subdivisions"));
    MakeField(10, edit, 451, 138);

    // Tab 2: preview.
    MakeCheck(2, preview, 36, 48, 232, QStringLiteral("Use Hardware Acceleration"));
    MakeCheck(1, preview, 36, 73, 232, QStringLiteral("Auto Loop and Auto Reserve"));
    MakeCheck(3, preview, 36, 98, 232, QStringLiteral("Preview Movie Filter Effects"));
    MakeLabel(11, preview, 36, 125, 232, 16, QStringLiteral("Frame Thumb Size"));
    MakeField(6, preview, 177, 141);
    MakeLabel(32, preview, 219, 141, 8, 16, QStringLiteral("x"));
    MakeField(7, preview, 232, 141);
    // The arguments after the position are minimum, maximum, start value and page step: 64 to 512,
    // starting at 256, moving 16 a page.
    MakeSlider(0, preview, 159, 165, 64, 512, 256, 16);
    MakeLabel(13, preview, 36, 189, 232, 16, QStringLiteral("Preview Speed (frames/s)"));
    MakeField(3, preview, 232, 205);
    MakeSlider(1, preview, 159, 228, 1, 60, 15, 5);

    // Tab 3: movie.
    MakeLabel(8, movie, 36, 48, 232, 16, QStringLiteral("Source Image Size Limit"));
    MakeField(4, movie, 177, 63);
    MakeLabel(30, movie, 219, 64, 8, 16, QStringLiteral("x"));
    MakeField(5, movie, 232, 63);
    MakeLabel(9, movie, 36, 86, 232, 16, QStringLiteral("Default Movie Size"));
    MakeLabel(10, movie, 36, 125, 232, 16, QStringLiteral("Custom Size"));
    MakeField(0, movie, 177, 141);
    MakeLabel(31, movie, 219, 142, 8, 16, QStringLiteral("x"));
    MakeField(1, movie, 232, 141);
    MakeLabel(12, movie, 36, 164, 232, 16, QStringLiteral("Default Frames"));
    MakeField(2, movie, 232, 180);

    // Tab 4: advanced.
    MakeCheck(5, advanced, 36, 46, 232, QStringLiteral("Save AutoRecover Info Every (Minute)"));
    MakeField(11, advanced, 232, 63);
    MakeSlider(3, advanced, 159, 87, 1, 10, 1, 1);
    MakeCheck(4, advanced, 36, 118, 232, QStringLiteral("Memory Usage Optimization"));
    MakeLabel(14, advanced, 54, 143, 214, 16, QStringLiteral("Reserved Memory Space (MB)"));
    MakeField(8, advanced, 232, 160);
    MakeSlider(2, advanced, 159, 184, 64, 512, 128, 8);

    // Last: the background colour and OK.
    MakeLabel(18, edit, 345, 166, 150, 16, QStringLiteral("32-Bit Background"));
    // Fills the last of the ten pColor slots.
    MakeColor(9, edit, 355, 185);
    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), 69, 280, 100, 20);
    // Enter presses OK unless another auto-default button has the focus.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmEditOption::cmdOK_Action);

    // Goes through the window's direct children and compares their stored tab index with the
    // selected one. Widgets without the property, such as the tab set and the four buttons, give
    // an invalid value and are left alone. With tab 1 selected, controls marked 0, 2 or 3 are
    // hidden.
    const auto showTab = [this](int tab) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QVariant on = w->property(kTabControls);
            if (on.isValid()) w->setVisible(on.toInt() == tab);
        }
    };
    connect(tabPage, &QTabWidget::currentChanged, this, showTab);
    tabPage->setCurrentIndex(0);
    // Called directly because the first page added is already current: setting index 0 again emits
    // no currentChanged, and the controls of all four tabs would stay visible together.
    showTab(0);
    // Both calls use the control arrays without null checks, so they must follow the creation of
    // the last control.
    SetTabOrders();
    FitFieldsToTheirNumbers();
}

void frmEditOption::FitFieldsToTheirNumbers() {
    for (int i = 0; i < EditOptions::kFields; ++i) {
        TextFieldAS* t = txtOption[size_t(i)];
        const EditOptions::FieldRule rule = EditOptions::FieldRuleOf(i, Local::MAX_WIDTH, Local::MAX_HEIGHT);
        // A field whose rule has no maximum keeps its designed width.
        if (!rule.max) continue;
        // The text, 2 pixels each side of it, and the frame.
        const int frame = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        // If the largest number measures 40 pixels and the frame is 2, the field needs 40 + 4 + 4
        // = 48, which is 12 more than the 36 MakeField gives it.
        const int needed = t->fontMetrics().horizontalAdvance(QString::number(*rule.max)) + 4 + 2 * frame;
        // Fields are widened but never narrowed.
        if (t->width() >= needed) continue;
        // A field left of an "x" grows to the left, the others to the right.
        const int grow = needed - t->width();
        // Fields 0, 4 and 6 start at 177 with their "x" at 219. Growing by 12 moves the left edge
        // to 165 and keeps the right edge at 213, clear of the "x". A new field placed left of an
        // "x" must join this test.
        t->setGeometry(i == 0 || i == 4 || i == 6 ? t->x() - grow : t->x(), t->y(), needed, t->height());
    }
}

// One list per tab, in tab index order, naming the controls the keyboard visits. Swatches and dot
// previews are absent because they take no focus.
void frmEditOption::SetTabOrders() {
    const std::vector<QWidget*> orders[4] = {
        {chkOption[0], txtOption[9], txtOption[10]},
        {scrOption[1], txtOption[3], chkOption[1], chkOption[2], chkOption[3], txtOption[6], txtOption[7], scrOption[0]},
        {txtOption[0], txtOption[1], txtOption[5], txtOption[4], txtOption[2], cboSize},
        {chkOption[4], txtOption[8], scrOption[2], scrOption[3], txtOption[11], chkOption[5]},
    };
    // Links neighbours within a list, starting at 1 so that each entry has a predecessor; no link
    // is made from one tab's list to the next.
    for (const auto& order : orders)
        for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Runs before QDialog's own destructor, which is where remaining child widgets would be deleted.
frmEditOption::~frmEditOption() { UI::DetachChildren(this); }
