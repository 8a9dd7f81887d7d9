// The export dialog's window and controls: every control at its place, in the order that puts the
// later above the earlier, wired to its handler.
#include "editor/export/frmExport.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/DetachChildren.h"

#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

using UI::Place;

using UI::Indexed;

}  // namespace

frmExport::frmExport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Export"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    Event_Open();
}

frmExport::~frmExport() {
    if (!mClosed) Event_Close();
    UI::DetachChildren(this);
}

void frmExport::ShowModal(QWidget* parent) {
    frmExport dialog(parent);
    dialog.exec();
}

void frmExport::CreateControls() {
    // The frames first: everything placed over them lies above them.
    const struct {
        int left, top, width, height;
        const char* caption;
    } frames[5] = {{20, 14, 275, 203, "S"},
                   {389, 14, 275, 203, "S"},
                   {20, 257, 210, 182, "Format Settings"},
                   {237, 257, 210, 182, "Export Settings"},
                   {454, 257, 210, 182, "Export Options"}};
    for (int i = 0; i < 5; ++i) {
        fraProp[size_t(i)] = Place(new QGroupBox(QString::fromLatin1(frames[i].caption), this), Indexed("fraProp", i),
                                   frames[i].left, frames[i].top, frames[i].width, frames[i].height);
    }
    auto member = [&](int frame, QWidget* w) {
        mFrameMembers[size_t(frame)].push_back(w);
        return w;
    };

    // Frame 0: range, format and the movie rows.
    lblCap[11] = Place(new QLabel(QStringLiteral("Sequence Range:"), this), Indexed("lblCap", 11), 30, 35, 114, 24);
    member(0, lblCap[11]);
    const char* zones[3] = {"All", "Current", ""};
    const int zoneTops[3] = {35, 56, 77};
    // A group of their own: radio buttons elsewhere in the dialog (the movie type) are no
    // alternative to these, and one of these stays chosen when it is clicked again.
    auto* zoneGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optExportZone[size_t(i)] = Place(new QRadioButton(QString::fromLatin1(zones[i]), this), Indexed("optExportZone", i), 145,
                                         zoneTops[i], i == 2 ? 18 : 136, 16);
        member(0, optExportZone[size_t(i)]);
        zoneGroup->addButton(optExportZone[size_t(i)]);
        connect(optExportZone[size_t(i)], &QRadioButton::clicked, this, [this, i] { optExportZone_Action(i); });
    }
    lblRange[0] = Place(new QLabel(QStringLiteral("From"), this), Indexed("lblRange", 0), 166, 78, 32, 16);
    lblRange[1] = Place(new QLabel(QStringLiteral("To "), this), Indexed("lblRange", 1), 227, 78, 28, 16);
    lblRange[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtRange[0] = Place(new TextFieldAS(this), Indexed("txtRange", 0), 199, 76, 27, 19);
    txtRange[1] = Place(new TextFieldAS(this), Indexed("txtRange", 1), 257, 76, 27, 19);
    for (int i = 0; i < 2; ++i) {
        member(0, lblRange[size_t(i)]);
        member(0, txtRange[size_t(i)]);
        lblRange[size_t(i)]->installEventFilter(this);
        txtRange[size_t(i)]->setAlignment(Qt::AlignCenter);
        connect(txtRange[size_t(i)], &TextFieldAS::GotFocus, this, [this, i] { txtRange_GotFocus(i); });
        connect(txtRange[size_t(i)], &TextFieldAS::LostFocus, this, [this, i] { txtRange_LostFocus(i); });
    }
    // The list has a row of its own under its caption, across the frame, so that its longest
    // English name fits inside the frame's line.
    lblCap[0] = Place(new QLabel(QStringLiteral("Export Format:"), this), Indexed("lblCap", 0), 30, 100, 256, 16);
    cboFormat = Place(new ComboVB(this), QStringLiteral("cboFormat"), 30, 117, 256, 20);
    member(0, lblCap[0]);
    member(0, cboFormat);
    connect(cboFormat, &ComboVB::Change, this, &frmExport::cboFormat_Change);
    const char* rows[3] = {"Frame Count:", "Movie Speed:", "Movie Duration:"};
    for (int i = 1; i <= 3; ++i) {
        const int top = 143 + (i - 1) * 24;
        lblCap[size_t(i)] = Place(new QLabel(QString::fromLatin1(rows[i - 1]), this), Indexed("lblCap", i), 30, top, 117, 24);
        lblCap[size_t(i)]->setWordWrap(true);
        lblSet[size_t(i)] = Place(new QLabel(QStringLiteral("S"), this), Indexed("lblSet", i), 147, top, 139, 16);
        member(0, lblCap[size_t(i)]);
        member(0, lblSet[size_t(i)]);
    }

    // Frame 1: progress and information, the frame view over the information.
    PG = Place(new QProgressBar(this), QStringLiteral("PG"), 399, 42, 256, 19);
    PG->setRange(0, 100);
    PG->setValue(0);
    PG->setTextVisible(false);
    member(1, PG);
    const char* info[5] = {"Total Export Frames:", "Elapsed Export Time:", "Resulting File Count:", "Resulting File Name:",
                           "Resulting File Size:"};
    const int infoTops[5] = {64, 90, 116, 142, 186};
    for (int i = 4; i <= 8; ++i) {
        lblCap[size_t(i)] =
            Place(new QLabel(QString::fromLatin1(info[i - 4]), this), Indexed("lblCap", i), 399, infoTops[i - 4], 117, 26);
        lblCap[size_t(i)]->setWordWrap(true);
        lblSet[size_t(i)] =
            Place(new QLabel(QStringLiteral("S"), this), Indexed("lblSet", i), 516, infoTops[i - 4], 139, i == 7 ? 42 : 16);
        if (i == 7) {
            // Names one a line, each fitted to the line by the result; shown as they are spelt.
            lblSet[7]->setTextFormat(Qt::PlainText);
            lblSet[7]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        member(1, lblCap[size_t(i)]);
        member(1, lblSet[size_t(i)]);
    }
    pShow = Place(new CanvasAR(this), QStringLiteral("pShow"), 399, 64, 256, 144);
    pShow->setFocusPolicy(Qt::NoFocus);
    pShow->hide();
    // The percentage and the outcome stand inside the bar, over all of it: a caption that covered
    // only the bar's top edge crossed its border, and each change of its text repainted only that
    // strip of the bar, which then showed an older fill above the newer one.
    lblPG = Place(new QLabel(QStringLiteral("S"), this), QStringLiteral("lblPG"), 399, 42, 256, 19);
    lblPG->setAlignment(Qt::AlignCenter);
    lblPG->setAttribute(Qt::WA_TranslucentBackground);
    lblPG->raise();
    member(1, lblPG);

    // Frames 3 and 4: the options of every format.
    const struct {
        int index, frame, left, top, width;
        const char* caption;
    } boxes[7] = {{0, 3, 247, 276, 190, "Export Reverse Frames"},
                  {10, 3, 247, 304, 190, "Remove Adjacent Duplicate Frame"},
                  {9, 3, 247, 332, 190, "Include Source Video Clip"},
                  {5, 4, 464, 276, 187, "Use Hardware Acceleration"},
                  {2, 4, 464, 304, 187, "Save Project Before Export"},
                  {8, 4, 464, 332, 187, "Export to Project Directory"},
                  {7, 4, 464, 360, 187, "Auto Open After Export"}};
    for (const auto& b : boxes) {
        chkOption[size_t(b.index)] =
            Place(new QCheckBox(QString::fromLatin1(b.caption), this), Indexed("chkOption", b.index), b.left, b.top, b.width, 26);
        member(b.frame, chkOption[size_t(b.index)]);
    }
    panOpt[0] = Place(new QWidget(this), Indexed("panOpt", 0), 30, 278, 197, 39);
    panOpt[0]->hide();
    member(2, panOpt[0]);

    CreateOptionPanels();

    // The buttons.
    cmdOK = Place(new PushButtonCP(QStringLiteral("Export"), this), QStringLiteral("cmdOK"), 303, 26, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmExport::cmdOK_Action);
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Close"), this), QStringLiteral("cmdCancel"), 303, 54, 78, 20);
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExport::cmdCancel_Action);
    // Close, which waits while an export runs. Escape during a run is the run's stop button: this
    // window's own filter, installed after the leave's, sees the key first.
    UI::LeaveLike(this, [this] { cmdCancel_Action(); });
    installEventFilter(this);
    cmdFormat = Place(new PushButtonCP(QStringLiteral("Format..."), this), QStringLiteral("cmdFormat"), 303, 78, 78, 20);
    cmdFormat->setAutoDefault(false);
    connect(cmdFormat, &QPushButton::clicked, this, &frmExport::cmdFormat_Action);
    const char* results[3] = {"Open", "Send", "Erase"};
    for (int i = 0; i < 3; ++i) {
        cmdResult[size_t(i)] = Place(new PushButtonCP(QString::fromLatin1(results[i]), this), Indexed("cmdResult", i),
                                     417 + 84 * i, 226, 78, 20);
        cmdResult[size_t(i)]->setAutoDefault(false);
        cmdResult[size_t(i)]->setEnabled(false);
        connect(cmdResult[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdResult_Action(i); });
    }
    cmdSet = Place(new QPushButton(QStringLiteral("Show"), this), QStringLiteral("cmdSet"), 20, 226, 148, 24);
    cmdSet->setCheckable(true);
    cmdSet->setAutoDefault(false);
    cmdSet->setLayoutDirection(Qt::RightToLeft);  // the arrow right of the title
    connect(cmdSet, &QPushButton::clicked, this, &frmExport::cmdSet_Action);

    // Tab order: start, format, results, the frames' controls, the panels, close, fold.
    QWidget* order[] = {cmdOK, cmdFormat, cmdResult[0], cmdResult[1], cmdResult[2], txtRange[0], optExportZone[2],
                        optExportZone[1], optExportZone[0], cboFormat, txtRange[1], chkOption[10], chkOption[9], chkOption[0]};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

bool frmExport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress && ExportStart) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            cmdOK_Action();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i) {
            if (watched == lblRange[size_t(i)]) {
                lblRange_MouseDown(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmExport::SetFrameVisible(int index, bool on) {
    fraProp[size_t(index)]->setVisible(on);
    for (QWidget* w : mFrameMembers[size_t(index)])
        if (w != panOpt[0] && w != pShow) w->setVisible(on);
}

void frmExport::SetFrameEnabled(int index, bool on) {
    fraProp[size_t(index)]->setEnabled(on);
    for (QWidget* w : mFrameMembers[size_t(index)]) w->setEnabled(on);
}

CanvasAR* frmExport::FrameView() { return pShow; }
