// The project properties window: the list and its button, filled when the window opens.
#include "editor/dialogs/frmProperties.h"

#include "editor/dialogs/PropertyRows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QHeaderView>
#include <QPalette>
#include <QResizeEvent>
#include <QTreeWidget>

frmProperties::frmProperties(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(QStringLiteral("Properties"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(kWidth, kHeight);
    setMinimumSize(300, 200);
    setMaximumSize(32000, 32000);
    lstP = new QTreeWidget(this);
    lstP->setObjectName(QStringLiteral("lstP"));
    lstP->setGeometry(20, 14, 440, 208);
    lstP->setColumnCount(2);
    lstP->setHeaderHidden(true);
    lstP->setRootIsDecorated(false);
    lstP->setItemsExpandable(false);
    // The names take the room their longest needs; the values the rest of the list, inside its
    // scroll bar.
    lstP->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstP->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstP->header()->setStretchLastSection(true);
    lstP->setSelectionMode(QAbstractItemView::SingleSelection);
    lstP->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstP->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstP->setDragEnabled(false);
    // A value longer than its column (a path) loses its start, so the file's name stays whole, and
    // the row's tool tip has all of it.
    lstP->setTextElideMode(Qt::ElideLeft);
    cmdOK = new PushButtonCP(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(382, 234, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(lstP, cmdOK);
    UI::LeaveLike(this, cmdOK);
    Event_Open();
}

void frmProperties::ShowModal(QWidget* parent) {
    if (Local::NOWSEQ) Local::NOWSEQ->PushSF();
    frmProperties window(parent);
    window.exec();
}

void frmProperties::Event_Open() {
    if (Local::LAN) {
        setWindowTitle(Local::LAN->GetLanStr(QStringLiteral("PROPERTIES"), QStringLiteral("Caption")));
        cmdOK->setText(Local::LAN->CommonStr(Resource::LAN_OK));
    }
    const QBrush shade = palette().brush(QPalette::Highlight);
    for (const Properties::Row& row : Properties::ProjectRows()) {
        auto* item = new QTreeWidgetItem(lstP, QStringList{row.label, row.value});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren);
        if (!row.value.isEmpty()) item->setToolTip(1, row.value);
        if (row.heading) {
            item->setData(0, Qt::UserRole, QStringLiteral("S"));
            item->setBackground(0, shade);
            item->setBackground(1, shade);
        }
    }
}

void frmProperties::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The list keeps its margins on every side; the button stays at the bottom-right corner.
    const int w = width(), h = height();
    lstP->setGeometry(20, 14, w - 40, h - 66);
    cmdOK->move(w - 98, h - 40);
}
