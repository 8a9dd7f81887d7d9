// The library strip: listing, thumbnails, drawing from the cache, scrolling, loading and deleting.
#include "editor/effects/CurveLibrary.h"

#include "editor/effects/CurveLibraryRules.h"
#include "editor/foundation/CommonFolders.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/Guarded.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include <exception>

namespace {

constexpr int kWheelUnit = 120;   // the wheel angle of one notch

// A failure inside a handler (a missing engine export) ends the handling without a message.
using Common::Guarded;

}  // namespace

CurveLibrary::CurveLibrary(QWidget* window, CanvasAR* panList, QScrollBar* scrList, Kind kind)
    : QObject(window), mWindow(window), mPanList(panList), mScrList(scrList), mKind(std::move(kind)) {
    // The canvas's signal carries only the position. The button comes from mPressContextual, which
    // eventFilter sets first, since a filter sees the press before the canvas handles it.
    connect(mPanList, &CanvasAR::MouseDown, this,
            [this](int x, int y) { panList_MouseDown(x, y, mPressContextual); });
    connect(mScrList, &QScrollBar::valueChanged, this, [this] { scrList_ValueChanged(); });
    mPanList->installEventFilter(this);
}

core::FolderItem CurveLibrary::Folder() { return Local::PROF ? Local::PROF->CurvePath() : core::FolderItem(); }

bool CurveLibrary::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mPanList) {
        if (event->type() == QEvent::MouseButtonPress) {
            mPressContextual = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        } else if (event->type() == QEvent::Wheel) {
            // Rolling towards the user moves to later rows; a fine wheel adds up to whole notches.
            mWheelRest -= static_cast<QWheelEvent*>(event)->angleDelta().y();
            // Division truncates toward zero, so a partial notch in either direction waits in
            // mWheelRest. Three events of -40 bring it to 40, 80 and 120; the third gives one unit
            // and leaves 0.
            const int units = mWheelRest / kWheelUnit;
            mWheelRest -= units * kWheelUnit;
            if (units != 0) panList_MouseWheel(units);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Building.

void CurveLibrary::InitDir() {
    // PL and FileList are matched by index, so the old thumbnails must go before the list is read
    // again.
    PL.clear();
    TotalFile = Common::GetFileList(Folder(), mKind.Extension, FileList);
    ShowLibrary();
}

void CurveLibrary::ShowLibrary() {
    if (TotalFile == 0) {
        mPanList->Cls();
        mPanList->DrawBorder();
        mPanList->Flush();
        {
            const Local::QuietChange quiet;
            mScrList->setMaximum(0);
            mScrList->setValue(0);
            mScrList->setEnabled(false);
        }
        mScrList->repaint();
        return;
    }
    PL.resize(size_t(TotalFile));
    for (int32_t i = 0; i < TotalFile; ++i) {
        // The picture is made outside the guard, so a preview that fails still leaves a picture in
        // its slot, and the loop goes on with the next file.
        PL[size_t(i)] = std::make_unique<Declares::EnginePicture>(CurveLibraryRules::kThumb, CurveLibraryRules::kThumb);
        Guarded([&] { FilePreview(i); });
    }
    const int32_t overflow = CurveLibraryRules::Overflow(TotalFile, mPanList->ScaleHeight());
    {
        const Local::QuietChange quiet;
        if (overflow > 0) {
            mScrList->setMaximum(overflow);
            // Each rebuild starts again at the top, also the one after a deletion.
            mScrList->setValue(0);
            mScrList->setPageStep(CurveLibraryRules::kPageStep);
            mScrList->setEnabled(true);
        } else {
            mScrList->setMaximum(0);
            mScrList->setValue(0);
            mScrList->setEnabled(false);
        }
    }
    LocateFileList();
}

void CurveLibrary::FilePreview(int32_t index) {
    // Both the list and the cache are checked, because the index must be valid in each.
    if (index < 0 || index >= TotalFile || size_t(index) >= PL.size() || !PL[size_t(index)]) return;
    const core::FolderItem file = Folder().Child(FileList[index]);
    if (mKind.Preview) mKind.Preview(file.NativePath(), *PL[size_t(index)]);
}

void CurveLibrary::LocateFileList() {
    const int32_t s = mScrList->value();
    const int32_t first = CurveLibraryRules::FirstInView(s);
    const int32_t last = CurveLibraryRules::LastInView(s, mPanList->ScaleHeight(), TotalFile);
    mPanList->Cls();
    // Only the rows in view are drawn, from the cached pictures, so scrolling reads no files. The
    // second condition keeps the index inside the cache if it holds fewer entries than the
    // computed range.
    for (int32_t i = first; i <= last && size_t(i) < PL.size(); ++i) {
        if (!PL[size_t(i)]) continue;
        const QRect at = CurveLibraryRules::ThumbRect(i, s);
        mPanList->DrawPicture(PL[size_t(i)]->Image(), at.x(), at.y(), 0, 0);
    }
    // The frame last, so that a row passing the top or the bottom does not cover it.
    mPanList->DrawBorder();
    mPanList->Flush();
}

// ---- Scrolling.

void CurveLibrary::scrList_ValueChanged() {
    // ShowLibrary and panList_MouseDown draw the strip themselves after setting the bar, so
    // drawing here too would repeat the work.
    if (Local::NoAutoChange) return;
    LocateFileList();
}

bool CurveLibrary::panList_MouseWheel(int32_t deltaY) {
    const int32_t v =
        CurveLibraryRules::WheelOffset(mScrList->value(), deltaY, mScrList->pageStep(), mScrList->maximum());
    // No drawing is needed here: a changed value comes back through scrList_ValueChanged, and at
    // either end of the range the value stays the same and nothing is redrawn.
    mScrList->setValue(v);
    return false;
}

// ---- Loading and deleting.

void CurveLibrary::panList_MouseDown(int32_t x, int32_t y, bool contextual) {
    const int32_t s = mScrList->value();
    const int32_t index = CurveLibraryRules::HitIndex(x, y, s, TotalFile);
    if (index < 0) return;
    // The name is copied because the index alone may mean another file once the wait below has let
    // events run.
    const QString name = FileList[index];
    const QRect mark = CurveLibraryRules::HighlightRect(index, s);
    mPanList->DrawRect(mark.x(), mark.y(), mark.width(), mark.height(),
                       mPanList->palette().color(QPalette::Active, QPalette::Highlight), 2);
    mPanList->Refresh();
    // The pointer becomes null when the strip is destroyed, so it has to be tested before any
    // member is touched after the wait or the question.
    QPointer<CurveLibrary> alive(this);
    Common::Wait(0.2f);
    // The window may have closed, or the strip been rebuilt, while events ran.
    if (!alive || index >= TotalFile || FileList[index] != name) return;
    const core::FolderItem file = Folder().Child(name);
    if (contextual) {
        const QString question =
            Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("CURVE"), QStringLiteral("Delete")) : QString();
        // The message box lets events run as well, so the strip's existence is tested again before
        // InitDir uses it.
        if (!Common::YesNoMsgBox(question, mWindow) || !alive) return;
        Common::ForceDeleteFile(file);
        InitDir();
        return;
    }
    // The scroll value is read afresh instead of reusing s, as the user may have scrolled during
    // the wait.
    const int32_t target = CurveLibraryRules::OffsetShowing(index, mScrList->value(), mPanList->ScaleHeight(),
                                                            mScrList->maximum());
    if (target != mScrList->value()) {
        const Local::QuietChange quiet;
        mScrList->setValue(target);
    }
    // Drawn even when the offset did not change, because this also wipes the highlight frame put
    // around the thumbnail.
    LocateFileList();
    // Applying comes last, after which no member is used any more; a failure in it leaves the
    // strip already redrawn.
    if (mKind.Apply) Guarded([&] { mKind.Apply(file.NativePath()); });
}
