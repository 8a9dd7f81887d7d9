// The curve windows' shared frame: the library strip's controls and look, and the closing.
#include "editor/effects/CurveWindow.h"

#include "editor/effects/CurveLibrary.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/WindowLeave.h"

#include <QCloseEvent>
#include <QScrollBar>

// Builds the frame of a curve window in two steps, CreateStrip making the canvas and its hidden
// bar and ShowStrip giving them their look and final place. CreateStrip must run first, as
// ShowStrip uses both pointers unchecked.
CurveWindow::CurveWindow(QWidget* parent) : QWidget(parent, Qt::Tool) { UI::LeaveLike(this); }

void CurveWindow::InitDir() { Library->InitDir(); }

void CurveWindow::CreateStrip(int left) {
    panList = UI::Place(new CanvasAR(this), QStringLiteral("panList"), left, 14, 122, 258);
    scrList = UI::Place(new QScrollBar(Qt::Vertical, panList), QStringLiteral("scrList"), 104, 1, 17, 256);
    scrList->setRange(0, 100);
    scrList->setSingleStep(1);
    scrList->setPageStep(20);
    scrList->setTracking(true);
    scrList->hide();
}

void CurveWindow::ShowStrip() {
    panList->BackColor(QColor(kBoxColour));
    panList->HasBorder();
    // The bar sits against the right inner edge. With a frame of 1 the created sizes give left 122
    // - 17 - 1 = 104 and height 258 - 2 = 256.
    scrList->setGeometry(panList->width() - scrList->width() - panList->OrigiX(), panList->OrigiY(), scrList->width(),
                         panList->height() - 2 * panList->OrigiY());
    scrList->show();
}

void CurveWindow::closeEvent(QCloseEvent* event) {
    if (!mClosed) Event_Close();
    QWidget::closeEvent(event);
}
