// The window skin's life cycle: choosing and loading the package at start, a change of skin or of
// colours, importing a user package, and the first and later readings of its settings.
#include "editor/ui/skin/clsSkin.h"

#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinBundle.h"
#include "editor/ui/skin/SkinExpression.h"
#include "editor/ui/skin/SkinFolder.h"

#include <QFile>

#include <utility>

namespace {
// Keeps one skin package in memory and turns it into the window's look. The constructors make the
// controls and settle the package; InitSkin or UpdateSkin then opens the settings store over it,
// reads pictures, controls and view data in that order, and drops the store. A new package
// replaces the old one only after it was indexed, so a failed load leaves the old one in use.
// mPackageFile holds the path of a user package and steers both the reload shortcut and the fall
// back to Standard.
clsSkin* gCurrent = nullptr;
}  // namespace

clsSkin* clsSkin::Current() { return gCurrent; }

clsSkin::clsSkin() {
    // Set before the controls are made, because their neighbour services look the skin up through
    // Current() at each call.
    gCurrent = this;
    Skin::FillUINeighbours();
    InitUIControls();
    Construct();
}

clsSkin::clsSkin(Skin::Package package) : mSkinData(std::move(package)) {
    gCurrent = this;
    Skin::FillUINeighbours();
    InitUIControls();
}

clsSkin::~clsSkin() {
    FaceGraphClear();
    // A skin made later has taken the pointer over; destroying the older one must not clear it.
    if (gCurrent == this) gCurrent = nullptr;
}

void clsSkin::Construct() {
    const clsProfile* profile = Local::PROF.get();
    if (profile && profile->DebugSkin()) {
        CSkinPath = profile->SystemPath().Child(QStringLiteral("Skin")).Child(QStringLiteral("Debug")).NativePath();
        // A skin under development that cannot be read gives way to the chosen one.
        if (LoadDebugFolder()) return;
    }
    const QString now = profile ? profile->NowSkin() : QStringLiteral("Standard");
    if (!Skin::BuiltInName(now).isEmpty()) {
        ExtractSkin();
        return;
    }
    // A user package that is gone gives way to Standard quietly, one that cannot be used with its
    // reason; either way the start goes on with the shipped skin.
    ExtractSkin();
}

bool clsSkin::LoadDebugFolder() {
    QString reason;
    QByteArray bytes = Skin::PackFolder(CSkinPath, &reason);
    // An empty array stands for failure. The reason is dropped, since Construct then goes on with
    // the chosen skin without a message.
    if (bytes.isEmpty()) return false;
    std::optional<Skin::Package> package = Skin::Package::Read(std::move(bytes), &reason);
    if (!package) return false;
    mSkinData = std::move(*package);
    return true;
}

bool clsSkin::TakePackage(QByteArray bytes, const QString& name) {
    QString reason;
    std::optional<Skin::Package> package = Skin::Package::Read(std::move(bytes), &reason);
    if (!package) {
        ReportSkinError(name);
        return false;
    }
    mSkinData = std::move(*package);
    return true;
}

void clsSkin::ExtractSkin() {
    const QString now = Local::PROF ? Local::PROF->NowSkin() : QStringLiteral("Standard");
    const QString builtIn = Skin::BuiltInName(now);
    // The shortcut below compares text: NowSkin must equal the native path that TakeUserPackage
    // stored, otherwise the file is read again.
    if (builtIn.isEmpty()) {
        // The user package already in memory, indexed when it was read.
        if (!mPackageFile.isEmpty() && now == mPackageFile) return;
        const core::FolderItem file(now);
        if (file.IsNull() || !file.Exists()) {
            if (Local::PROF) Local::PROF->NowSkin(QStringLiteral("Standard"));
            // NowSkin names Standard by now, so the second call takes the built-in branch and goes
            // no deeper.
            ExtractSkin();
            return;
        }
        QString reason;
        if (!TakeUserPackage(file.NativePath(), &reason)) FallBackToStandard(file.NativePath(), reason);
        return;
    }
    // The path is cleared only on success: after a refusal the user package is still in memory and
    // must keep its name.
    if (TakePackage(Skin::SKDATA(builtIn), builtIn + QStringLiteral(".bls"))) mPackageFile.clear();
}

bool clsSkin::ImportSkin(const core::FolderItem& file) {
    if (file.IsNull() || !file.Exists()) return false;
    QString reason;
    // NowSkin is not touched here. A later ExtractSkin goes by that setting, so the imported
    // package stays only if NowSkin names its path.
    if (TakeUserPackage(file.NativePath(), &reason)) return true;
    ReportSkinFile(QStringLiteral("SkinErr2"), file.NativePath(), reason);
    return false;
}

bool clsSkin::TakeUserPackage(const QString& path, QString* reason) {
    std::optional<Skin::Package> package = Skin::Package::ReadFile(path, reason);
    if (!package) return false;
    mSkinData = std::move(*package);
    mPackageFile = path;
    return true;
}

void clsSkin::FallBackToStandard(const QString& file, const QString& reason) {
    // Must come before the clear below: FallBackFromPictureFaults passes mPackageFile itself as
    // `file`, and clearing it would empty the name in the message.
    ReportSkinFile(QStringLiteral("SkinErr3"), file, reason);
    if (Local::PROF) Local::PROF->NowSkin(QStringLiteral("Standard"));
    if (TakePackage(Skin::SKDATA(QStringLiteral("Standard")), QStringLiteral("Standard.bls"))) mPackageFile.clear();
}

bool clsSkin::FallBackFromPictureFaults() {
    if (mPictureFaults.isEmpty()) return false;
    // Takes the list and leaves it empty for the second reading. Three faults give the first name
    // followed by "(and 2 more)".
    const QStringList faults = std::exchange(mPictureFaults, {});
    QString reason = QStringLiteral("the picture \"%1\" is missing or cannot be read").arg(faults.first());
    if (faults.size() > 1) reason += QStringLiteral(" (and %1 more)").arg(faults.size() - 1);
    FallBackToStandard(mPackageFile, reason);
    mPackageFile.clear();
    // From here the reading of InitSkin is repeated for the package now in memory; the view mode
    // and panel flags keep what InitSkin set.
    FaceGraphClear();
    OpenSettings();
    ReadFaceData();
    InitControls();
    ReadViewData();
    INI.reset();
    mPictureFaults.clear();
    return true;
}

void clsSkin::ReportSkinFile(const QString& key, const QString& file, const QString& reason) {
    Common::ErrInfoMsgBox(Common::MainFileMessage(key, file, reason));
}

void clsSkin::OpenSettings() {
    const std::optional<int32_t> at = mSkinData.Offset(QStringLiteral("skin"));
    // The store starts at the entry's size field, not at its text. Read refuses a package without
    // "skin", so the empty store serves a skin that never loaded one; the readers find an INI
    // either way.
    INI = at ? std::make_unique<clsINI>(mSkinData.Block(), *at) : std::make_unique<clsINI>(core::FolderItem());
}

void clsSkin::InitSkin() {
    // At the first reading a user's package whose pictures are not all there is not used.
    mCollectFaults = !mPackageFile.isEmpty();
    OpenSettings();
    ReadFaceData();
    InitControls();
    mEditPanelVisible = true;
    mPreviewPanelVisible = true;
    mViewMode = 0;
    ReadViewData();
    INI.reset();
    mCollectFaults = false;
    // Runs with collecting switched off, so a picture missing during the second reading cannot
    // start another fall back.
    FallBackFromPictureFaults();
}

// Unlike InitSkin this keeps the view mode and the visible panels, and collects no picture faults.
void clsSkin::UpdateSkin() {
    Common::MouseWait();
    // The destructor restores the pointer on every way out, also when drawing throws, as it does
    // for a picture number outside the list.
    struct Normal {
        ~Normal() { Common::MouseNormal(); }
    } normal;
    FaceGraphClear();
    OpenSettings();
    ReadFaceData();
    InitControls();
    ReadViewData();
    INI.reset();
    InitView();
    const auto& hasFrame = UI::Neighbours.HasFrame;
    // Both services may be unset, so they are tested before the call. One call with 0 is made
    // whether window 0, window 1 or both have a frame.
    if (mEditPanelVisible && hasFrame && UI::Neighbours.ReshowMagZone && (hasFrame(0) || hasFrame(1)))
        UI::Neighbours.ReshowMagZone(0);
}

int32_t clsSkin::GetExpValue(const QString& expression) const { return Skin::GetExpValue(expression, *this); }

void clsSkin::ReportSkinError(const QString& name) {
    // Without a language object the message falls back to fixed English text.
    const QString text = Local::LAN
                             ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("SkinErr1"), name)
                             : QStringLiteral("The skin picture \"%1\" cannot be read.").arg(name);
    Common::ErrInfoMsgBox(text);
}

void clsSkin::BatchRefresh(bool value) {
    mBatchRefresh = value;
    // The flag is stored even while WaitRefresh holds; only the repaint is held back.
    if (value || mWaitRefresh) return;
    if (UIMainCanvas* canvas = UI::Neighbours.PB.data()) canvas->Invalidate();
}

void clsSkin::ViewMode(int32_t mode) {
    mViewMode = mode;
    static constexpr bool kEdit[5] = {true, true, false, false, true};
    static constexpr bool kPreview[5] = {true, false, true, false, true};
    // The mode is already stored; this check guards the table index. Mode 1 shows the edit panel
    // alone, mode 2 the preview alone, mode 3 neither, modes 0 and 4 both.
    if (mode < 0 || mode > 4) return;
    mEditPanelVisible = kEdit[mode];
    mPreviewPanelVisible = kPreview[mode];
}
