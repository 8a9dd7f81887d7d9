// Where the tool windows and the main window open: the positions they were last closed at, kept
// in the section Edit and written at once; centred over the main window when none is stored, and
// on the main screen when a stored place meets no screen any more, and never larger than its room.
#include "editor/foundation/settings/clsProfile.h"

#include "editor/foundation/ScreenFit.h"
#include "editor/foundation/settings/ProfileValueKinds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

bool MeetsAScreen(const QWidget& window) {
    const QRect bounds(window.pos(), window.size());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(bounds)) return true;
    return false;
}

// left = origin + (room - size) / 2, halves truncated toward zero.
int Centred(int origin, int room, int size) { return origin + int(std::trunc((room - size) / 2.0)); }

void CentreOnMainScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    window.move(Centred(room.x(), room.width(), window.width()), Centred(room.y(), room.height(), window.height()));
}

// A window lost off every screen (the displays changed since it was stored) comes back.
void KeepOnScreen(QWidget& window) {
    if (!MeetsAScreen(window)) CentreOnMainScreen(window);
}

}  // namespace

void clsProfile::SetSeqWindowPosition(QWidget& window, const Local::POINTAPI& position) const {
    if (position.x != 0 || position.y != 0) {
        window.move(position.x, position.y);
    } else if (const QWidget* main = mMainWindow) {
        window.move(int(std::trunc(main->x() + main->width() / 2.0 - window.width() / 2.0)),
                    int(std::trunc(main->y() + main->height() / 2.0 - window.height() / 2.0)));
    } else {
        CentreOnMainScreen(window);
    }
    KeepOnScreen(window);
}

void clsProfile::GetCurveWindowPos(int32_t curveType, QWidget& window) const {
    SetSeqWindowPosition(window, mCurveWindowPos.at(size_t(curveType)));
}

void clsProfile::GetCameraWindowPos(int32_t cameraType, QWidget& window) const {
    SetSeqWindowPosition(window, mCameraWindowPos.at(size_t(cameraType)));
}

void clsProfile::GetEffectWindowPos(QWidget& window) const { SetSeqWindowPosition(window, mEffectWindowPos); }

void clsProfile::GetCameraEffectWindowPos(QWidget& window) const { SetSeqWindowPosition(window, mCameraEffectWindowPos); }

void clsProfile::GetSeqLengthWindowPos(QWidget& window) const { SetSeqWindowPosition(window, mSeqLengthWindowPos); }

void clsProfile::GetSeqMorphTypeWindowPos(QWidget& window) const {
    SetSeqWindowPosition(window, mSeqMorphTypeWindowPos);
}

void clsProfile::LetWindowPos(Local::POINTAPI& field, const QString& key, const QWidget& window) {
    field = {window.x(), window.y()};
    WriteAtOnce(QStringLiteral("Edit"), key, ProfileKinds::PointText(field));
}

void clsProfile::LetCurveWindowPos(int32_t curveType, const QWidget& window) {
    LetWindowPos(mCurveWindowPos.at(size_t(curveType)), QStringLiteral("CurveWindowPos%1").arg(curveType), window);
}

void clsProfile::LetCameraWindowPos(int32_t cameraType, const QWidget& window) {
    LetWindowPos(mCameraWindowPos.at(size_t(cameraType)), QStringLiteral("CameraWindowPos%1").arg(cameraType), window);
}

void clsProfile::LetEffectWindowPos(const QWidget& window) {
    LetWindowPos(mEffectWindowPos, QStringLiteral("EffectWindowPos"), window);
}

void clsProfile::LetCameraEffectWindowPos(const QWidget& window) {
    LetWindowPos(mCameraEffectWindowPos, QStringLiteral("CameraEffectWindowPos"), window);
}

void clsProfile::LetSeqLengthWindowPos(const QWidget& window) {
    LetWindowPos(mSeqLengthWindowPos, QStringLiteral("SeqLengthWindowPos"), window);
}

void clsProfile::LetSeqMorphTypeWindowPos(const QWidget& window) {
    LetWindowPos(mSeqMorphTypeWindowPos, QStringLiteral("SeqMorphTypeWindowPos"), window);
}

void clsProfile::ShowMe() {
    QWidget* main = mMainWindow;
    if (!main) return;
    if (mWindowState == 0) {
        if (mWindowPos.w != 0 && mWindowPos.h != 0) {
            main->move(mWindowPos.x, mWindowPos.y);
            main->resize(mWindowPos.w, mWindowPos.h);
        }
        // Nothing stored (or a window still parked out of sight) is centred at the size it has now;
        // so is a rectangle that meets no screen any more.
        const bool stored = mWindowPos.w != 0 && mWindowPos.h != 0;
        if (!stored || main->x() == -main->width() - 100) CentreOnMainScreen(*main);
        else KeepOnScreen(*main);
        // A stored size larger than the screen has room for (the screen or its scale changed) is
        // brought within it, title bar and all; a stored place that fits stays exactly as stored.
        Common::FitOnScreen(main);
    } else {
        // Maximised at the last exit: centred, so that restoring it lands on the main screen.
        CentreOnMainScreen(*main);
        main->setWindowState(main->windowState() | Qt::WindowMaximized);
    }
    main->update();
}
