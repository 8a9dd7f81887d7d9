// The crop dialog's life: the opening that fills the controls from the key frame's crop and sizes the
// window around the picture; the preview laid out, drawn and zoomed; OK, Cancel and the closing that
// keeps or puts back the crop and always frees the engine's crop preview.
#include "editor/dialogs/frmCrop.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/LocalDrawing.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/foundation/ShownNumbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QColor SystemFill(const QWidget* w) { return w->palette().color(QPalette::Window); }

QString SizeText(const Local::EDITRECT& z) {
    return Common::ShownWhole(Common::CInt(double(z.x2) - z.x1)) + QStringLiteral(" x ") +
           Common::ShownWhole(Common::CInt(double(z.y2) - z.y1));
}

// All eight fields equal, the zone's Singles exactly.
bool SameCrop(const Local::CROP_PARAM& a, const Local::CROP_PARAM& b) {
    return a.Aspect == b.Aspect && a.Flip == b.Flip && a.Rotate == b.Rotate && a.Scape == b.Scape &&
           a.Zone.x1 == b.Zone.x1 && a.Zone.y1 == b.Zone.y1 && a.Zone.x2 == b.Zone.x2 && a.Zone.y2 == b.Zone.y2;
}

}  // namespace

void frmCrop::Event_Open() {
    if (!Local::MORPH) throw std::logic_error("the movie is not open");
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    clsFrame& frame = Frame();
    PressButtonExit = false;
    const QString degree = QString(QChar(0x00B0));
    optRotate[0]->setText(QStringLiteral("180") + degree);
    optRotate[1]->setText(QStringLiteral("90") + degree + QStringLiteral(" CW"));
    optRotate[2]->setText(QStringLiteral("90") + degree + QStringLiteral(" CCW"));
    frame.CropPrepare();
    OldCrop = Local::EditCrop;
    const bool movieHasWidth = Local::MORPH->Width() > 0;
    // A stored crop the dialog cannot show is brought into range, in the key frame too.
    View.SourceSize = {frame.SourceWidth(), frame.SourceHeight()};
    if (View.Normalise(movieHasWidth)) frame.CropSet();

    Local::CROP_PARAM& crop = Local::EditCrop;
    {
        const Local::QuietChange quiet;
        cboAspect->clear();
        cboAspect->addItem(Lan(QStringLiteral("Aspect0")));
        for (const char* row : {"1 : 1", "3 : 2", "4 : 3", "5 : 4", "16 : 9", "16 : 10"}) cboAspect->addItem(QString::fromLatin1(row));
        if (movieHasWidth) cboAspect->addItem(Lan(QStringLiteral("Aspect1")));
        optAspectScape[0]->setChecked(true);
        cboAspect->setCurrentIndex(crop.Aspect);
        crop.Scape = 0;
        GetAspectRatio();
        const double zoneHeight = double(crop.Zone.y2) - crop.Zone.y1;
        // A zone without height keeps the ratio it had.
        if (zoneHeight != 0) View.AspectRatio = float((double(crop.Zone.x2) - crop.Zone.x1) / zoneHeight);
        if (crop.Flip & 1) chkFlip[0]->setChecked(true);
        if (crop.Flip & 2) chkFlip[1]->setChecked(true);
        if (crop.Rotate != 0) {
            const int which = crop.Rotate == 180 ? 0 : crop.Rotate == 90 ? 1 : crop.Rotate == -90 ? 2 : 3;
            optRotate[size_t(which)]->setChecked(true);
            if (which == 3) {
                txtAngle->setEnabled(true);
                scrAngle->setEnabled(true);
            }
            chkFlip[2]->setChecked(true);
        } else {
            for (QRadioButton* b : optRotate) b->setEnabled(false);
            optRotate[3]->setChecked(true);
            txtAngle->setEnabled(false);
            scrAngle->setEnabled(false);
        }
        txtAngle->setText(QString::number(crop.Rotate));
        scrAngle->setValue(crop.Rotate + 181);
        chkOption[0]->setChecked(Local::PROF->CropAllowOutside());
        chkOption[1]->setChecked(Local::PROF->CropDeleteOutside());
        chkOption[2]->setChecked(Local::PROF->CropShowGhost());
    }

    lblSize[3]->setText(Common::ShownWhole(View.SourceSize.x) + QStringLiteral(" x ") + Common::ShownWhole(View.SourceSize.y));
    lblSize[4]->setText(SizeText(crop.Zone));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(kWidth, kHeight);
    const int availableWidth = screenSize.width() - kPanelWidth - 60, availableHeight = screenSize.height() - 60;
    View.ShowSize = clsCropView::ShownSizeOf(View.SourceSize, crop.Rotate);
    frame.CropPrepareDots(View.ShowSize.x, View.ShowSize.y);
    mPreviewFrame = Local::EF[size_t(Local::EDIT->EditIndex())];
    mReady = true;
    const float wantedWidth = float(double(View.ShowSize.x) + 10 + 60 + kPanelWidth);
    const float wantedHeight = float(double(View.ShowSize.y) + 10 + 14 + 20);
    if (availableWidth > wantedWidth && availableHeight > wantedHeight) {
        const int w = int(std::trunc(std::max(wantedWidth, float(kMinWidth))));
        const int h = int(std::trunc(std::max(wantedHeight, float(kMinHeight))));
        resize(w, h);
        const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect over = main ? main->geometry() : (screen ? screen->geometry() : QRect(0, 0, w, h));
        move(std::max(0, int(std::trunc(over.left() + (over.width() - w) / 2.0))),
             std::max(0, int(std::trunc(over.top() + (over.height() - h) / 2.0))));
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
    }

    if (!Local::LAN) throw std::logic_error("the language tables are not open");
    setWindowTitle(Local::LAN->GetFormatStr(QStringLiteral("CROP"), QStringLiteral("Caption"),
                                            Common::ShownWhole(Local::EDIT->EditIndex() + 1)));
    const char* groups[4] = {"Crop", "Orientation", "Options", "Size"};
    for (int i = 0; i < 4; ++i) fraCrop[size_t(i)]->setTitle(Lan(QString::fromLatin1(groups[i])));
    lblSize[0]->setText(Lan(QStringLiteral("Aspect")));
    optAspectScape[0]->setText(Lan(QStringLiteral("Landscape")));
    optAspectScape[1]->setText(Lan(QStringLiteral("Portrait")));
    optRotate[3]->setText(Lan(QStringLiteral("Angle")));
    const char* flips[3] = {"FlipH", "FlipV", "Rotate"};
    for (int i = 0; i < 3; ++i) chkFlip[size_t(i)]->setText(Lan(QString::fromLatin1(flips[i])));
    const char* options[3] = {"CropOutside", "DeleteOutside", "BlendOpposite"};
    for (int i = 0; i < 3; ++i) lblchkOption[size_t(i)]->setText(Lan(QString::fromLatin1(options[i])));
    lblSize[1]->setText(Lan(QStringLiteral("Original")));
    lblSize[2]->setText(Lan(QStringLiteral("Current")));
    cmdOK->setText(Local::LAN->CommonStr(0));
    cmdCancel->setText(Local::LAN->CommonStr(1));
}

void frmCrop::InitShowCrop() {
    const int panel = panCont->width();  // wider by its bar when it scrolls
    const int fitWidth = width() - panel - 70, fitHeight = height() - 44;
    PB->setGeometry(20, 14, std::max(1, width() - panel - 60), std::max(1, height() - 34));
    PB->HasBorder();
    View.Fit(float(fitWidth), float(fitHeight), PB->width(), PB->height());
    Frame().CropStart(PB->width(), PB->height(), View.ViewScale, View.ViewPos.x1, View.ViewPos.y1, View.ShownWidth(),
                      View.ShownHeight(), SystemFill(this));
    ShowCrop(true);
    PB->show();
}

void frmCrop::ShowCrop(bool withHandles) {
    if (!Local::PROF) throw std::logic_error("the settings are not open");
    PB->BackColor(SystemFill(this));
    // The canvas is painted without the window under it, so the buffer is filled with the window's
    // colour itself: whatever the engine leaves undrawn (nothing, while it holds a preview) shows as
    // the window.
    PB->Fill(SystemFill(this));
    Declares::EnginePicture* target = PB->Handle();
    if (!target) throw std::logic_error("the preview canvas has no picture");
    Frame().CropShow(*target, PB->width(), PB->height(), View.ViewScale, View.ViewPos.x1, View.ViewPos.y1,
                     Local::PROF->CropShowGhost());
    View.InitBlockPickPoint();
    if (withHandles) DrawPickBox();
    PB->Refresh();
}

void frmCrop::DrawPickBox() {
    auto g = PB->Graph();
    if (!g) return;
    const clsCropView::Box box = View.PickBox();
    const QColor white(0xFF, 0xFF, 0xFF);
    // A one-pixel outline inside the box.
    g->fillRect(QRect(box.x, box.y, box.w, 1), white);
    g->fillRect(QRect(box.x, box.y + box.h - 1, box.w, 1), white);
    g->fillRect(QRect(box.x, box.y, 1, box.h), white);
    g->fillRect(QRect(box.x + box.w - 1, box.y, 1, box.h), white);
    Local::CropDrawBorder(*g, box.x, box.y, box.w, box.h);
}

void frmCrop::RefreshCrop() {
    Frame().CropSet();
    // Repainted with the preview: the ShowCrop that follows every push refreshes the canvas at once,
    // and that one pass paints every control changed since, the label too.
    lblSize[4]->setText(SizeText(Local::EditCrop.Zone));
}

void frmCrop::ZoomView(int32_t direction) {
    View.Zoom(direction, PB->width(), PB->height());
    Frame().CropStart(PB->width(), PB->height(), View.ViewScale, View.ViewPos.x1, View.ViewPos.y1, View.ShownWidth(),
                      View.ShownHeight(), SystemFill(this));
    ShowCrop(true);
}

bool frmCrop::PB_MouseWheel(int deltaX, int deltaY) {
    (void)deltaX;
    if (deltaY > 0) ZoomView(0);
    if (deltaY < 0) ZoomView(1);
    return false;
}

void frmCrop::cmdOK_Action() {
    if (SameCrop(Local::EditCrop, OldCrop)) {
        Local::ChooseCancel = true;
        done(QDialog::Rejected);
        return;
    }
    Local::ChooseCancel = false;
    PressButtonExit = true;
    // A change that never reached the key frame (the orientation reset at opening) goes there now,
    // so the crop applied is the crop confirmed.
    Frame().CropSet();
    done(QDialog::Accepted);
    Common::CleanUI();
    Local::EditCrop = OldCrop;
    if (!Local::EDIT) throw std::logic_error("the editor is not open");
    Local::EDIT->ChangeCrop();
}

void frmCrop::cmdCancel_Action() {
    Local::ChooseCancel = true;
    done(QDialog::Rejected);
}

void frmCrop::Event_Close() {
    // The engine's crop preview is freed on every way out, also when putting the crop back fails.
    struct EndPreview {
        std::shared_ptr<clsFrame> frame;
        ~EndPreview() {
            try {
                if (frame) frame->CropEnd();
            } catch (const std::exception&) {
                // The engine went away: there is no preview left to free.
            }
        }
    } end{mPreviewFrame};
    mPreviewFrame.reset();
    if (!PressButtonExit) {
        Local::ChooseCancel = true;
        Local::EditCrop = OldCrop;
        Frame().CropSet();
    }
}
