// The custom movie size dialog: controls, opening, the aspect lock, the fields' checks and OK.
#include "editor/effects/frmCustomSize.h"

#include "editor/edit/clsEdit.h"
#include "editor/effects/CustomSizeRules.h"
#include "editor/effects/EffectRowControls.h"
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/DetachChildren.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/WindowLeave.h"

#include <QCheckBox>
#include <QLabel>

using namespace CustomSizeRules;
using EffectRows::Indexed;
using EffectRows::SmallFont;

namespace {

template <typename W> W* Place(W* w, const QString& name, int left, int top, int width, int height) {
    // The small font is derived from the control's own font. The control comes back with its own
    // type, so it can go straight into a typed member.
    UI::Place(w, name, left, top, width, height)->setFont(SmallFont(w->font()));
    return w;
}

clsMovie& Movie() {
    // Turns a missing movie into an exception. cmdOK_Action catches it and keeps the dialog open;
    // from Event_Open it leaves the constructor.
    if (!Local::MORPH) throw std::logic_error("no movie");
    return *Local::MORPH;
}

}  // namespace

void frmCustomSize::ShowModal(QWidget* parent) {
    frmCustomSize dialog(parent);
    // Blocks until the dialog ends. The result code is dropped because OK writes into the movie
    // itself.
    dialog.exec();
}

frmCustomSize::frmCustomSize(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCustomSize"));
    setWindowTitle(QStringLiteral("Set Custom Size"));
    setFixedSize(kWidth, kHeight);
    // With the customize hint the title bar gets just the listed parts: a title and a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    CreateControls();
    Event_Open();
}

frmCustomSize::~frmCustomSize() { UI::DetachChildren(this); }

void frmCustomSize::CreateControls() {
    for (int i = 0; i < 2; ++i) {
        lblSize[size_t(i)] = Place(new QLabel(this), Indexed("lblSize", i), 20, i == 0 ? 17 : 43, 96, 17);
        auto* t = Place(new TextFieldAS(this), Indexed("txtOption", i), 116, i == 0 ? 15 : 41, 44, 19);
        t->setAlignment(Qt::AlignCenter);
        txtOption[size_t(i)] = t;
        lblSize[size_t(i)]->setBuddy(t);  // the caption names its field for a screen reader
        // This signal also fires when code calls setText, which is why the code that fills fields
        // has to hold a QuietChange when no recalculation is wanted.
        connect(t, &QLineEdit::textChanged, this, [this, i] { txtOption_TextChange(i); });
        connect(t, &TextFieldAS::LostFocus, this, [this, i] { txtOption_LostFocus(i); });
    }
    pAspect = Place(new CanvasAR(this), QStringLiteral("pAspect"), 164, 22, 24, 30);
    pAspect->setFocusPolicy(Qt::NoFocus);
    pAspect->AutoRedraw();
    pAspect->DrawPicture(ICON_KEEPASPECT(), 0, 0, 0, 0);
    chkOption = Place(new QCheckBox(this), QStringLiteral("chkOption"), 20, 73, 178, 17);
    // Checked before the signal is connected, so the handler does not run here. The lock picture
    // is visible by default and already agrees with the box.
    chkOption->setChecked(true);
    connect(chkOption, &QCheckBox::toggled, this, [this] { chkOption_Action(); });
    cmdOK = Place(new PushButtonCP(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), 210, 14, 78, 20);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Action(); });
    cmdCancel = Place(new PushButtonCP(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"), 210, 42, 78, 20);
    // Keeps Cancel from taking over the Enter key when it has the focus; Enter stays with OK.
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Action(); });
    UI::LeaveLike(this, cmdCancel);
    QWidget* order[] = {cmdOK, cmdCancel, txtOption[0], txtOption[1], chkOption};
    for (size_t n = 1; n < std::size(order); ++n) setTabOrder(order[n - 1], order[n]);
}

void frmCustomSize::Event_Open() {
    clsMovie& movie = Movie();
    {
        // Without this, filling the width would run the aspect lock and write a calculated height,
        // and filling the height would do the same to the width.
        const Local::QuietChange quiet;
        txtOption[0]->setText(QString::number(movie.CustomWidth()));
        txtOption[1]->setText(QString::number(movie.CustomHeight()));
    }
    // Starts equal to the movie's size, so OK without an edit sees no change of size.
    CustomSize = {movie.CustomWidth(), movie.CustomHeight()};
    if (Local::LAN) {
        clsLanguage& lan = *Local::LAN;
        const QString section = QStringLiteral("MOVIECUSTOMSIZE");
        setWindowTitle(lan.GetLanStr(section, QStringLiteral("Caption")));
        lblSize[0]->setText(lan.GetLanStr(section, QStringLiteral("Width")));
        lblSize[1]->setText(lan.GetLanStr(section, QStringLiteral("Height")));
        cmdOK->setText(lan.CommonStr(Resource::LAN_OK));
        cmdCancel->setText(lan.CommonStr(Resource::LAN_CANCEL));
        chkOption->setText(lan.GetLanStr(section, QStringLiteral("Aspect")));
    }
    txtOption[0]->setFocus(Qt::OtherFocusReason);
    txtOption[0]->selectAll();
}

void frmCustomSize::txtOption_TextChange(int i) {
    // Text put in under a QuietChange is ignored, which stops the two fields from answering each
    // other endlessly.
    if (Local::NoAutoChange) return;
    const int32_t n = FieldNumber(txtOption[size_t(i)]->text());
    // With the lock off nothing is stored while typing; the number is taken over by CheckValue
    // when the field loses the focus or OK is pressed.
    if (!chkOption->isChecked()) return;
    const clsMovie& movie = Movie();
    // The proportion comes from the movie, which stays unchanged until OK, and not from the
    // fields, so rounding does not build up from key to key. With a movie of 640 by 480, typing a
    // width of 320 gives a height of 240; for the height field the two sides are swapped.
    const int32_t w = movie.CustomWidth(), h = movie.CustomHeight();
    // Without a proportion at opening the other field is left alone.
    const int32_t other = i == 0 ? Proportional(n, w, h) : Proportional(n, h, w);
    if (other < 0) return;
    if (i == 0)
        CustomSize = {n, other};
    else
        CustomSize = {other, n};
    const Local::QuietChange quiet;
    txtOption[size_t(1 - i)]->setText(QString::number(other));
}

void frmCustomSize::txtOption_LostFocus(int i) { CheckValue(i); }

void frmCustomSize::chkOption_Action() { pAspect->setVisible(chkOption->isChecked()); }

void frmCustomSize::CheckValue(int i) {
    if (i < 0 || i > 1) return;
    // Each side has its own upper limit, and the corrected number is what gets stored and shown.
    const int32_t value = Checked(FieldNumber(txtOption[size_t(i)]->text()), i == 0 ? Local::MAX_WIDTH : Local::MAX_HEIGHT);
    if (i == 0)
        CustomSize.x = value;
    else
        CustomSize.y = value;
    // Not done quietly: if the correction alters the text while the lock is on,
    // txtOption_TextChange runs and the other field follows.
    txtOption[size_t(i)]->setText(QString::number(value));
}

void frmCustomSize::cmdOK_Action() {
    try {
        // Enter can press OK while a field still has the focus and its own check has not run, so
        // both are checked here.
        CheckValue(0);
        CheckValue(1);
        clsMovie& movie = Movie();
        const bool changed = CustomSize.x != movie.CustomWidth() || CustomSize.y != movie.CustomHeight();
        // The mode is tested too: a movie in another size mode has to switch to 3 even if the
        // custom size is the same. When neither differs, the preview is not rebuilt and the
        // project is not marked changed.
        if (changed || movie.SizeMode != 3) {
            // Size and mode are stored before ReinitCreatePreview, so the rebuilding finds the new
            // values.
            movie.CustomWidth(CustomSize.x);
            movie.CustomHeight(CustomSize.y);
            movie.SizeMode = 3;
            if (Local::EDIT) {
                Local::EDIT->ReinitCreatePreview();
                Local::EDIT->EditChanged();
            }
        }
    } catch (const std::exception& e) {
        qWarning("custom size: %s", e.what());
        return;  // the dialog stays open
    }
    accept();
}

void frmCustomSize::cmdCancel_Action() { reject(); }
