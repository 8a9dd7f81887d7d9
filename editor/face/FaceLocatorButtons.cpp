// The face locator's button arrays.
#include "editor/face/FaceLocatorButtons.h"

#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/ui/PlaceControl.h"
#include "editor/ui/PushButtonCP.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

namespace FaceLocatorButtons {

namespace {

using UI::Indexed;

PushButtonCP* Push(frmFaceLocator& w, const char* name, int index, const char* caption, int top) {
    auto* b = new PushButtonCP(QString::fromLatin1(caption), &w);
    b->setObjectName(Indexed(name, index));
    b->setGeometry(480, top, 114, 20);
    b->setAutoDefault(false);
    return b;
}

QToolButton* Bevel(frmFaceLocator& w, const QString& name, int top) {
    auto* b = new QToolButton(&w);
    b->setObjectName(name);
    b->setGeometry(20, top, 24, 24);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(20, 20));
    return b;
}

}  // namespace

void Create(frmFaceLocator& w) {
    w.cmdPos[0] = Push(w, "cmdPos", 0, "Prev", 14);
    w.cmdPos[1] = Push(w, "cmdPos", 1, "Next", 42);
    w.cmdApply[2] = Push(w, "cmdApply", 2, "Append One", 78);
    w.cmdApply[3] = Push(w, "cmdApply", 3, "Append All", 106);
    w.cmdApply[0] = Push(w, "cmdApply", 0, "Apply One", 142);
    w.cmdApply[1] = Push(w, "cmdApply", 1, "Apply All", 170);
    w.cmdApply[1]->setDefault(true);
    w.cmdZoom[0] = Bevel(w, Indexed("cmdZoom", 0), 14);
    w.cmdZoom[1] = Bevel(w, Indexed("cmdZoom", 1), 41);
    w.cmdUndo[0] = Bevel(w, Indexed("cmdUndo", 0), 73);
    w.cmdUndo[1] = Bevel(w, Indexed("cmdUndo", 1), 100);
    w.cmdZoom[0]->setIcon(QIcon(QPixmap::fromImage(ICON_ZOOMIN())));
    w.cmdZoom[1]->setIcon(QIcon(QPixmap::fromImage(ICON_ZOOMOUT())));
    w.cmdUndo[0]->setIcon(QIcon(QPixmap::fromImage(ICON_UNDO())));
    w.cmdUndo[1]->setIcon(QIcon(QPixmap::fromImage(ICON_REDO())));
    // Each element hands its index to its array's handler, run as the window runs its handlers.
    auto wire = [&w](QAbstractButton* b, void (frmFaceLocator::*handler)(int), int i) {
        QObject::connect(b, &QAbstractButton::clicked, &w,
                         [&w, handler, i] { w.Handle([&w, handler, i] { (w.*handler)(i); }); });
    };
    for (int i = 0; i < 2; ++i) {
        wire(w.cmdZoom[size_t(i)], &frmFaceLocator::cmdZoom_Action, i);
        wire(w.cmdUndo[size_t(i)], &frmFaceLocator::cmdUndo_Action, i);
    }
    for (int i = 0; i < 4; ++i) wire(w.cmdApply[size_t(i)], &frmFaceLocator::cmdApply_Action, i);
    // Tab order: Apply All first, then Prev, Next and the others from the top.
    QWidget::setTabOrder(w.cmdApply[1], w.cmdPos[0]);
    QWidget::setTabOrder(w.cmdPos[0], w.cmdPos[1]);
    QWidget::setTabOrder(w.cmdPos[1], w.cmdApply[2]);
    QWidget::setTabOrder(w.cmdApply[2], w.cmdApply[3]);
    QWidget::setTabOrder(w.cmdApply[3], w.cmdApply[0]);
}

void SetTexts(frmFaceLocator& w) {
    if (!Local::LAN) return;
    clsLanguage& lan = *Local::LAN;
    const QString section = QStringLiteral("FACELOCATOR");
    w.cmdPos[0]->setText(lan.GetLanStr(section, QStringLiteral("Prev")));
    w.cmdPos[1]->setText(lan.GetLanStr(section, QStringLiteral("Next")));
    const char* apply[4] = {"ApplyOne", "ApplyAll", "AppendOne", "AppendAll"};
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromLatin1(apply[i]);
        w.cmdApply[size_t(i)]->setText(lan.GetLanStr(section, key));
        w.cmdApply[size_t(i)]->setToolTip(lan.GetLanStr(section, QStringLiteral("Tip") + key));
    }
    w.cmdZoom[0]->setToolTip(lan.CommonStr(12));
    w.cmdZoom[1]->setToolTip(lan.CommonStr(13));
    w.cmdUndo[0]->setToolTip(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Undo")));
    w.cmdUndo[1]->setToolTip(lan.GetLanStr(QStringLiteral("MAIN"), QStringLiteral("Redo")));
}

}  // namespace FaceLocatorButtons
