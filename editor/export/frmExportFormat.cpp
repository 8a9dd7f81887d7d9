// The export format chooser's window, texts and answers.
#include "editor/export/frmExportFormat.h"

#include "editor/export/frmExport.h"
#include "editor/foundation/CommonWindows.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/WindowLeave.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

// Offers eight export formats and turns the choice into a format number in the profile. The
// constructor builds and wires the controls and calls Event_Open last, because that method touches
// all of them to set texts, grey out formats and check the stored one. A press on a description
// arrives through the event filter and checks the radio button above it. OK writes the profile and
// clears Local::ChooseCancel, while Cancel sets that flag and stores nothing. Position i in both
// arrays stands for format i + 1.
frmExportFormat::frmExportFormat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExportFormat"));
    setWindowTitle(QStringLiteral("Export Format"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    const int radioTops[8] = {14, 64, 140, 202, 250, 298, 346, 394};
    const int labelHeights[8] = {28, 56, 42, 28, 28, 28, 28, 42};
    auto* group = new QButtonGroup(this);
    cmdOK = new PushButtonCP(QStringLiteral("OK"), this);
    cmdCancel = new PushButtonCP(QStringLiteral("Cancel"), this);
    for (int i = 0; i < 8; ++i) {
        optFormat[size_t(i)] = new QRadioButton(this);
        optFormat[size_t(i)]->setObjectName(QStringLiteral("optFormat$%1").arg(i));
        optFormat[size_t(i)]->setGeometry(20, radioTops[i], 580, 16);
        group->addButton(optFormat[size_t(i)], i);
        lblFormat[size_t(i)] = new QLabel(this);
        lblFormat[size_t(i)]->setObjectName(QStringLiteral("lblFormat$%1").arg(i));
        lblFormat[size_t(i)]->setGeometry(37, radioTops[i] + 18, 563, labelHeights[i]);
        lblFormat[size_t(i)]->setWordWrap(true);
        lblFormat[size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A QLabel has no clicked signal, so presses on the description are caught by eventFilter.
        lblFormat[size_t(i)]->installEventFilter(this);
    }
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(378, 456, 100, 20);
    cmdOK->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(490, 456, 100, 20);
    cmdCancel->setAutoDefault(false);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, optFormat[0]);
    for (int i = 1; i < 8; ++i) setTabOrder(optFormat[size_t(i - 1)], optFormat[size_t(i)]);
    connect(cmdOK, &QPushButton::clicked, this, &frmExportFormat::cmdOK_Action);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExportFormat::cmdCancel_Action);
    UI::LeaveLike(this, cmdCancel);
    Event_Open();
}

void frmExportFormat::Event_Open() {
    // A format this system cannot write cannot be chosen; its description, which says so, stays
    // as readable as the others.
    for (int i = 0; i < 8; ++i) optFormat[size_t(i)]->setEnabled(frmExport::NotWrittenHere(i).isEmpty());
    // The stored number counts from 1 and the array from 0: a stored 3 checks optFormat[2].
    // Without a profile the 0 fails the range test, and no button is checked. The enabling loop
    // has to run before this, as a disabled format is not preselected either.
    const int32_t format = Local::PROF ? Local::PROF->ExportFormat() : 0;
    if (format >= 1 && format <= 8 && optFormat[size_t(format - 1)]->isEnabled()) optFormat[size_t(format - 1)]->setChecked(true);
    clsLanguage* lan = Local::LAN.get();
    if (lan) {
        const QString title = lan->GetLanStr(QStringLiteral("EXPORTFORMAT"), QStringLiteral("Caption"));
        if (!title.isEmpty()) setWindowTitle(title);
    }
    // Without a language the radio buttons and descriptions stay blank, while the title and both
    // buttons keep the English texts of the constructor.
    for (int i = 0; i < 8; ++i) {
        if (!lan) continue;
        optFormat[size_t(i)]->setText(lan->CommonStr(Resource::LAN_FORMAT0 + i));
        const QString description = QStringLiteral("Desc") + QString::number(i);
        lblFormat[size_t(i)]->setText(lan->GetLanStr(QStringLiteral("EXPORTFORMAT"), description));
    }
    if (lan) {
        cmdOK->setText(lan->CommonStr(Resource::LAN_OK));
        cmdCancel->setText(lan->CommonStr(Resource::LAN_CANCEL));
    }
    Common::CheckButtonPos(cmdOK, cmdCancel);
}

// With no button checked nothing is stored and the dialog still closes as accepted, so the profile
// keeps its former format.
void frmExportFormat::cmdOK_Action() {
    for (int i = 0; i < 8; ++i) {
        if (optFormat[size_t(i)]->isChecked()) {
            if (Local::PROF) Local::PROF->ExportFormat(i + 1);
            break;
        }
    }
    Local::ChooseCancel = false;
    accept();
}

void frmExportFormat::cmdCancel_Action() {
    Local::ChooseCancel = true;
    reject();
}

void frmExportFormat::lblFormat_MouseDown(int index) {
    // Qt lets code check a disabled button, so the test is needed to keep a greyed format from
    // being chosen through its description.
    if (optFormat[size_t(index)]->isEnabled()) optFormat[size_t(index)]->setChecked(true);
}

bool frmExportFormat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 8; ++i) {
            if (watched == lblFormat[size_t(i)]) {
                lblFormat_MouseDown(i);
                // The press is used up here; other events go on to the base class.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

