// The camera window's commands and value controls: camera files, copy and paste of a key, reset,
// set to all, the speed curve, the tension, the position slider with its snap to a key, the key bar
// and the typed key values.
#include "editor/effects/frmCameraEdit.h"

#include "editor/bindings/DeclaresCamera.h"
#include "editor/effects/CameraFile.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/CustomMouseCursor.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/TextFieldAS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <vector>

namespace {

// With no language object loaded the caption comes back as an empty string, so callers need no
// check of their own.
QString Lan(const char* section, const char* key) {
    return Local::LAN ? Local::LAN->GetLanStr(QString::fromLatin1(section), QString::fromLatin1(key)) : QString();
}

QString CameraFilter() {
    return Common::DialogFilter(core::FileType{Lan("CAMERA", "CurveType"), {QStringLiteral(".bca")}});
}

core::FolderItem CurveFolder() { return Local::PROF ? Local::PROF->CurvePath() : core::FolderItem(); }

void ShowFileError(const char* key, const QString& path) {
    // Without a language object the message is the bare path, so a failure still names its file.
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QString::fromLatin1(key), path)
                                    : path;
    Common::ErrInfoMsgBox(text);
}

}  // namespace

// ---- Files.

void frmCameraEdit::cmdFile_Action(int index) {
    // A loaded track may hold fewer keys than the one it replaces, so the current key goes back to
    // 1 before anything draws or reads it. The tension is shown under QuietChange because
    // scrTension_ValueChanged would otherwise write it back and refresh while mNowPos still
    // belongs to the old track.
    if (index == 0) {
        if (!LoadCurveFile()) return;
        {
            const Local::QuietChange quiet;
            ShowTension();
        }
        mNowPos = 1;
        RefreshAll(false);
    } else if (index == 1) {
        SaveCameraFile();
    }
}

bool frmCameraEdit::LoadCurveFile() {
    const core::FolderItem file = Common::OpenFile(this, CurveFolder(), QStringLiteral("MyCamera.bca"), CameraFilter(),
                                                   Lan("CAMERA", "Load"));
    if (file.IsNull() || !file.Exists()) return false;
    std::shared_ptr<CameraPack> read;
    // mCamera is replaced only on Ok; after the other results the window keeps the track it had. A
    // file that is no camera is passed over without a message, while a damaged one is reported.
    switch (CameraFile::Load(file.NativePath(), read)) {
        case CameraFile::ReadResult::Ok:
            mCamera = read;
            return true;
        case CameraFile::ReadResult::NotCamera:
            return false;
        case CameraFile::ReadResult::Damaged:
            ShowFileError("OpenError", file.NativePath());
            return false;
    }
    return false;
}

void frmCameraEdit::SaveCameraFile() {
    const core::FolderItem file = Common::SaveFile(this, CurveFolder(), QStringLiteral("MyCamera.bca"), CameraFilter(),
                                                   Lan("CAMERA", "Save"));
    if (file.IsNull()) return;
    if (!CameraFile::Save(file.NativePath(), *mCamera)) ShowFileError("SaveError", file.NativePath());
}

// ---- Copy, paste, reset, set to all and the speed curve.

void frmCameraEdit::cmdCopy_Action(int index) {
    if (index == 0) {
        // The key is kept by value, so it can still be pasted after its original is edited or
        // deleted, or after another track is loaded. Pasting overwrites the whole current key and
        // adds none.
        mSavePoint = NowKey();
        mSaveCopyed = true;
        cmdCopy[1]->setEnabled(true);
    } else if (index == 1) {
        NowKey() = mSavePoint;
        RefreshAll(false);
    }
}

void frmCameraEdit::cmdReset_Action() {
    // The pack is refilled in place, so mCamera keeps pointing at the same object, whereas loading
    // a file puts another object there.
    mCamera->Restore(*mCopyCamera);
    {
        const Local::QuietChange quiet;
        ShowTension();
    }
    mNowPos = 1;
    RefreshAll(false);
}

// StoreCamera first takes up the camera the current sequence holds, if there is one, then switches
// through every sequence to store it and returns to the current one.
void frmCameraEdit::cmdSetAll_Action() { RefreshPos(true); }

void frmCameraEdit::cmdCurve_Action() {
    const int32_t type = CameraType + 3;
    if (type < 0 || type >= Local::kCurveTypes || Local::CurveWindowLoaded[size_t(type)]) return;
    // The curve belongs to the camera edited here: a camera the sequence does not hold yet joins it
    // first, so both windows work on the one record.
    if (!Local::NOWSEQ->Camera(CameraType)) RefreshPos(false);
    frmCurveEdit::ShowFor(type);
}

// ---- Tension.

void frmCameraEdit::scrTension_ValueChanged() {
    if (Local::NoAutoChange) return;
    // The slider stands one above the tension: slider value 1 is tension 0.
    mCamera->Tension = scrTension->value() - 1;
    txtTension->setText(QString::number(mCamera->Tension));
    txtTension->repaint();
    RefreshAll(false);
}

void frmCameraEdit::txtTension_LostFocus() {
    // The key's track is not written here. Moving the slider does that through
    // scrTension_ValueChanged: with n = 6 the field shows 5 and the handler stores 6 - 1 = 5. A
    // QSlider set to the value it already has signals no change, so nothing is stored then.
    const int32_t n = CameraEdit::TensionSliderValue(txtTension->text());
    txtTension->setText(QString::number(n - 1));
    scrTension->setValue(n);
}

// ---- The position slider.

bool frmCameraEdit::scrPos_MouseDown() {
    DrawPreviewZone();
    tmrScrPos.start();
    return false;
}

void frmCameraEdit::scrPos_ValueChanged() {
    // RedrawAll moves this slider quietly to the current key; without this test that would replace
    // the edit zone just drawn with the preview zone.
    if (Local::NoAutoChange) return;
    DrawPreviewZone();
    SyncMoviePreview();
}

void frmCameraEdit::tmrScrPos_Action() {
    // The timer started by the press keeps polling while the slider is held. After the release it
    // stops, the nearest key becomes current, and RedrawAll puts the slider on that key's
    // position.
    if (scrPos->isSliderDown()) return;
    tmrScrPos.stop();
    const float t = CameraEdit::PositionOfSlider(scrPos->value(), scrPos->maximum());
    std::vector<float> positions;
    for (int32_t i = 0; i < mCamera->Point; ++i) positions.push_back(KeyPosition(i));
    // NearestKey answers an index from 0, while mNowPos counts keys from 1.
    mNowPos = CameraEdit::NearestKey(t, positions) + 1;
    ShowPosData();
    ShowPosPan();
    RedrawAll(false);
}

// ---- The key bar.

void frmCameraEdit::pPos_MouseMove(int32_t x, int32_t) {
    CatchedPos = 0;
    std::vector<float> positions;
    for (int32_t i = 0; i < mCamera->Point; ++i) positions.push_back(KeyPosition(i));
    // The marker found here is kept in CatchedPos, counted from 1 with 0 for none, and
    // pPos_MouseDown acts on it without testing the place again.
    CatchedPos = CameraEdit::MarkerAt(x, kBarWidth, MarkerWidth(), positions);
    if (CatchedPos > 0)
        pPos->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_HANDPICK));
    else if (mCamera->Point >= 100)
        pPos->unsetCursor();
    else
        pPos->setCursor(Resource::LoadCustomMouseCursor(Resource::CURSOR_CROSS));
}

void frmCameraEdit::pPos_MouseDown(int32_t x, int32_t) {
    // CatchedPos dates from the last mouse move, so it is checked against the key count, which may
    // have shrunk since.
    if (CatchedPos > 0 && CatchedPos <= mCamera->Point) {
        mNowPos = CatchedPos;
        if (mContextPress) {
            DeletePoint();
        } else {
            ShowPosData();
            ShowPosPan();
            RedrawAll(false);
        }
        MouseID = 2;
        return;
    }
    if (mCamera->Point >= 99) return;
    const float pct = CameraEdit::BarPosition(x, kBarWidth, MarkerWidth());
    // Only places strictly between the track's ends take a new key; written this way, the test
    // also turns away a NaN.
    if (!(pct > 0 && pct < 1)) return;
    float px = 0.5f, py = 0.5f;
    Declares::libCameraPercentLocate(CameraType, pct, px, py);
    int32_t after = -1;
    // Finds the last key before the pressed place. With keys at 0, 0.4 and 1 and a press at 0.6,
    // after becomes 1, the new key gets index 2, and mNowPos, counting from 1, becomes after + 2 =
    // 3.
    for (int32_t i = mCamera->Point - 1; i >= 0; --i) {
        if (KeyPosition(i) < pct) {
            after = i;
            break;
        }
    }
    if (after < 0) return;
    CameraEdit::InsertKeyAfter(*mCamera, after, px - 0.5f, py - 0.5f);
    mNowPos = after + 2;
    RefreshAll(false);
}

// ---- The key's fields.

void frmCameraEdit::txtPos_TextChange(int index) {
    // ShowPosData fills the fields under QuietChange, and that must not set off the coupling of
    // the scales.
    if (Local::NoAutoChange) return;
    if (!chkAspect->isChecked() || (index != 2 && index != 3)) return;
    const float v = CameraEdit::FieldNumber(txtPos[size_t(index)]->text());
    const Local::CAMERAPOINT& k = NowKey();
    const int32_t sign = Common::Sgn(index == 2 ? k.ScaleX : k.ScaleY);
    const float other =
        CameraEdit::CoupledScale(index, v, sign, AspectRatioOfRow(), Local::MORPH->Width(), Local::MORPH->Height());
    // Keeps the other field's change from coupling back into the one being typed in. Only its text
    // changes here; the key takes both scales in txtPos_LostFocus.
    const Local::QuietChange quiet;
    txtPos[index == 2 ? 3 : 2]->setText(CameraEdit::FieldText(other));
}

void frmCameraEdit::txtPos_LostFocus(int index) {
    if (index < 0 || index > 4 || !mCamera) return;
    const float v = CameraEdit::FieldNumber(txtPos[size_t(index)]->text());
    Local::CAMERAPOINT& k = NowKey();
    switch (index) {
        case 0: k.OffsetX = v; break;
        case 1: k.OffsetY = v; break;
        case 2:
            k.ScaleX = v;
            // With the aspect locked, the partner scale is read from its field, where
            // txtPos_TextChange has put the coupled value.
            if (chkAspect->isChecked()) k.ScaleY = CameraEdit::FieldNumber(txtPos[3]->text());
            break;
        case 3:
            k.ScaleY = v;
            if (chkAspect->isChecked()) k.ScaleX = CameraEdit::FieldNumber(txtPos[2]->text());
            break;
        default: k.Rotate = v; break;
    }
    txtPos[size_t(index)]->setText(CameraEdit::FieldText(v));
    // This runs even when the value is unchanged; StoreCamera compares with the camera last stored
    // and marks the project changed only if they differ.
    RefreshAll(false);
}
