// Start-up, package loading and closing of the main window: the Resources folder beside the
// executable, the description with its limits and names, the loader that keeps the frames playback
// reaches next in memory within the budget, the play settings, and the settings written back.
#include "player/FirstPlacement.h"
#include "player/FramePrefetch.h"
#include "player/LoadPlan.h"
#include "player/PackageIndex.h"
#include "player/PlaybackOrder.h"
#include "player/PlayerLocal.h"
#include "player/ResidentMemory.h"
#include "player/frmAbout.h"
#include "player/frmFullScreen.h"
#include "player/frmMAIN.h"

#include "editor/foundation/ShownNumbers.h"
#include "editor/ui/PushButtonCP.h"
#include "player/PlayerCanvas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace player {

namespace {

const QString kMorph = QStringLiteral("MORPH");
const QString kSettings = QStringLiteral("SETTINGS");

}  // namespace

bool frmMAIN::Event_Open() {
    Local::Reset();
    setWindowTitle(QStringLiteral("Korvenix Blendivore Player"));
    tmrInit->stop();
    tmrDisplay->stop();

    folderRes = ResourcesFolderOf(mExecutable);
    if (folderRes.IsNull() || !folderRes.IsFolder()) {
        ErrorQuit();
        return false;
    }
    const core::FolderItem description = folderRes.Child(QStringLiteral("list.ini"));
    if (!description.Exists() || description.IsFolder()) {
        ErrorQuit();
        return false;
    }
    INI = std::make_unique<clsINI>(description);
    if (INI->ReadFailed()) {
        EndWith(QStringLiteral("This player's list.ini cannot be read."), 1);
        return false;
    }
    SetIconFolder(folderRes.NativePath());
    if (!Icon32x32().isNull()) setWindowIcon(QIcon(Icon32x32()));
    Local::P = PS;
    ImportPicRes(true);
    if (mEnded) return false;

    lblP[0]->setText(Common::ShownWhole(0));
    lblP[1]->setText(Common::ShownWhole(TotalFrames));
    Local::NoAutoChange = true;
    scrP->setMaximum(int(TotalFrames));
    scrP->setValue(1);
    Local::NoAutoChange = false;
    Local::CurrentPos = 1;
    PlaySteps = 1;
    GetDisplaySetting();

    PlaceFirst();
    show();
    ResizeForm(true);
    // The player's keys act from the start, not the speed slider's.
    PS->setFocus(Qt::OtherFocusReason);

    tmrDisplay->setInterval(DisplayPeriod(DisplaySpeed));
    tmrInit->setInterval(LoaderPeriod(DisplaySpeed));
    BeginLoading();
    tmrInit->start();
    setWindowTitle(MorphName + QStringLiteral(" - Created by Blendivore"));
    StartPlay();
    FormLoaded = true;
    return true;
}

void frmMAIN::PlaceFirst() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int bar = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    const Placement p = FirstPlacement(area.width(), area.height(), bar);
    setGeometry(area.x() + int(p.left), area.y() + int(p.top), int(p.width), int(p.height) + bar);
}

void frmMAIN::ImportPicRes(bool init) {
    if (!init) {
        const int64_t n = NextToLoad();
        if (n > 0) LoadFrame(n);
        DecodeAhead();
        if (Local::pica.Complete()) tmrInit->stop();
        return;
    }
    const PackageHead head = ReadHead(*INI);
    MorphName = head.MorphName;
    TotalFrames = head.TotalFrames;
    Local::PW = head.PW;
    Local::PH = head.PH;

    QString soundPath;
    const QString sound = INI->ContentDirect(kMorph, QStringLiteral("Sound"));
    if (!sound.isEmpty() && CheckName(folderRes, sound, &soundPath) == NameCheck::Inside && mMakeSound) {
        std::unique_ptr<PlayerSound> opened = mMakeSound();
        if (opened && opened->Open(soundPath)) {
            AddedSound = std::move(opened);
            HaveSound = true;
        }
    }
    if (TotalFrames < 1) {
        ErrorQuit();
        return;
    }
    if (const std::optional<QString> refusal = RefusalOf(*INI, head)) {
        EndWith(*refusal, 1);
        return;
    }
    Local::pica.Reset(TotalFrames);
    const QStringList refused = RefusedNames(*INI, folderRes, TotalFrames);
    for (const QString& key : refused)
        if (key.startsWith(QLatin1String("Frame"))) Local::pica.Fail(key.mid(5).toLongLong());
    if (!refused.isEmpty()) Local::ErrInfoMsgBox(RefusedNamesMessage(refused));
}

void frmMAIN::BeginLoading() {
    // What the player holds now, with its window shown and no frame loaded, is not for frames, nor is
    // the room of one frame for the decoders' and the windows' working memory.
    const int64_t room =
        FrameBudget ? *FrameBudget : FrameStore::kDefaultBudget - ResidentBytes() - FrameBytes();
    Local::pica.SetBudget(room);
    // Room for the decodes ahead is kept within the budget, where it leaves most of it to the frames held.
    const int64_t budgetFrames = room / FrameBytes();
    mPrefetch = std::make_unique<FramePrefetch>(int(std::clamp<int64_t>((budgetFrames - 1) / 2, 0, kDecodeAhead)));
}

int64_t frmMAIN::NextToLoad() {
    FrameStore& pica = Local::pica;
    const int64_t frameBytes = FrameBytes(), budget = HeldBudget();
    const int64_t capacity = FrameRoom{frameBytes, budget}.HeldFrames();
    const PlayState state{std::clamp<int64_t>(Local::CurrentPos, 1, TotalFrames), PlaySteps, AutoLoop, AutoReverse};
    const std::vector<int64_t> ahead = FramesAhead(state, TotalFrames, capacity);
    const auto next = std::find_if(ahead.begin(), ahead.end(), [&](int64_t n) { return pica.IsLoadable(n); });
    const bool roomLeft = pica.HeldBytes() + frameBytes <= budget;
    if (next == ahead.end()) {
        // What playback reaches next is in memory: the rest in order while there is room.
        if (!roomLeft) return 0;
        for (int64_t n = 1; n <= TotalFrames; ++n)
            if (pica.IsLoadable(n)) return n;
        return 0;
    }
    if (roomLeft) return *next;
    // Room is made by releasing frames that playback does not reach next.
    const std::unordered_set<int64_t> wanted(ahead.begin(), ahead.end());
    for (int64_t n = 1; n <= TotalFrames && pica.HeldBytes() + frameBytes > budget; ++n)
        if (pica.IsHeld(n) && !wanted.count(n)) pica.Release(n);
    // The frame on display is always loaded, even over the budget.
    const bool fits = pica.HeldBytes() + frameBytes <= budget || pica.HeldCount() == 0;
    return fits || *next == state.pos ? *next : 0;
}

bool frmMAIN::FramePath(int64_t n, QString* path) const {
    const QString name = INI->ContentDirect(kMorph, QStringLiteral("Frame") + QString::number(n));
    return !name.isEmpty() && CheckName(folderRes, name, path) == NameCheck::Inside;
}

void frmMAIN::LoadFrame(int64_t n) {
    FrameStore& pica = Local::pica;
    QString path;
    // A missing key or file: the frame stays empty and is passed over, without a message.
    if (!FramePath(n, &path)) {
        pica.Fail(n);
        return;
    }
    std::optional<QImage> decoded = mPrefetch ? mPrefetch->Take(n) : std::nullopt;
    QImage picture = decoded ? std::move(*decoded) : DecodeFrameFile(path);
    if (picture.isNull()) {
        pica.Fail(n);
        if (!mCorruptReported) {
            mCorruptReported = true;
            Local::ErrInfoMsgBox(QStringLiteral("This executable file is corrupt!"));
        }
        return;
    }
    pica.Hold(n, std::move(picture));
    if (n == mAwaitedShown) {
        mAwaitedShown = 0;
        pica.SetShown(n);
        if (Local::P) Local::P->update();
    }
}

std::vector<int64_t> frmMAIN::UpcomingLoads(size_t count) const {
    const PlayState state{std::clamp<int64_t>(Local::CurrentPos, 1, TotalFrames), PlaySteps, AutoLoop, AutoReverse};
    return player::UpcomingLoads(Local::pica, state, TotalFrames, {FrameBytes(), HeldBudget()}, count);
}

void frmMAIN::DecodeAhead() {
    if (!mPrefetch || mPrefetch->Capacity() == 0) return;
    const std::vector<int64_t> next = UpcomingLoads(size_t(mPrefetch->Capacity()));
    mPrefetch->KeepOnly(next);
    for (int64_t n : next) {
        QString path;
        if (!mPrefetch->Has(n) && FramePath(n, &path)) mPrefetch->Start(n, path);
    }
}

int64_t frmMAIN::FrameBytes() const { return std::max<int64_t>(Local::PW * Local::PH * 4, 1); }

int64_t frmMAIN::HeldBudget() const {
    const int64_t ahead = mPrefetch ? mPrefetch->Capacity() : 0;
    const int64_t budget = Local::pica.Budget() - ahead * FrameBytes();
    if (FrameBudget) return budget;
    // The memory the player holds beside its frames grows as it plays, past what it held as loading
    // began: the frames keep within what the memory budget leaves beside it now.
    const int64_t resident = ResidentBytes();
    if (resident <= 0) return budget;
    const int64_t waiting = mPrefetch ? mPrefetch->Count() * FrameBytes() : 0;
    return std::min(budget, HeldBudgetBeside(FrameStore::kDefaultBudget, resident, Local::pica.HeldBytes() + waiting,
                                             ahead * FrameBytes(), FrameBytes()));
}

void frmMAIN::tmrInit_Action() { ImportPicRes(false); }

void frmMAIN::GetDisplaySetting() {
    const PlaySettings s = ReadSettings(*INI);
    AutoLoop = s.AutoLoop;
    AutoReverse = s.AutoReverse;
    DisplaySpeed = s.DisplaySpeed;
    scrSpeed->setValue(int(DisplaySpeed));
    chkReverse[0]->setChecked(AutoLoop);
    chkReverse[1]->setChecked(AutoReverse);
    lblSpeed[2]->setText(Common::ShownWhole(DisplaySpeed));
}

void frmMAIN::ErrorQuit() {
    EndWith(QStringLiteral("Can't find any morphing resources in this player program!\n\n"
                           "Please re-create executable player with Blendivore."),
            0);
}

void frmMAIN::EndWith(const QString& message, int code) {
    Local::ErrInfoMsgBox(message);
    mEnded = true;
    mExitCode = code;
    tmrInit->stop();
    tmrDisplay->stop();
    emit QuitRequested(code);
}

void frmMAIN::closeEvent(QCloseEvent* event) {
    event->accept();
    if (mClosed || mEnded) return;
    mClosed = true;
    tmrInit->stop();
    if (HaveSound) SoundStop();
    tmrDisplay->stop();
    if (mFullScreen) mFullScreen->CheckKey(QString(QChar(27)));
    if (INI) {
        INI->ValueDirect64(kSettings, QStringLiteral("AutoLoop"), Local::CInt(AutoLoop));
        INI->ValueDirect64(kSettings, QStringLiteral("AutoReverse"), Local::CInt(AutoReverse));
        INI->ValueDirect64(kSettings, QStringLiteral("Speed"), DisplaySpeed);
        INI->Save();
    }
    mExitCode = 0;
    emit QuitRequested(0);
}

}  // namespace player
