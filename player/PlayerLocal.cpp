// The player's module state and its small utility functions.
#include "player/PlayerLocal.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace player::Local {

PlayerCanvas* P = nullptr;
FrameStore pica;
int64_t CurrentPos = 0;
int64_t PW = 0, PH = 0;
int64_t ShowW = 0, ShowH = 0;
bool NoAutoChange = false;

void Reset() {
    P = nullptr;
    pica = FrameStore();
    CurrentPos = 0;
    PW = PH = ShowW = ShowH = 0;
    NoAutoChange = false;
}

bool CBool(int64_t value) { return value != 0; }

int64_t CInt(double value) { return int64_t(std::trunc(value + 0.5)); }

void ErrInfoMsgBox(const QString& message) {
    QApplication::beep();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), message, QMessageBox::Ok);
    box.exec();
}

void CalcShowWH(int64_t MW, int64_t MH) {
    // Both windows give positive maxima; held to 1 all the same, so no step divides by zero.
    MW = std::max<int64_t>(MW, 1);
    MH = std::max<int64_t>(MH, 1);
    ShowW = PW;
    ShowH = PH;
    if (MW < PW) {
        ShowH = int64_t(std::trunc(double(PH) / double(PW) * double(MW)));
        ShowW = MW;
    }
    if (MH < ShowH) {
        ShowW = int64_t(std::trunc(double(ShowW) / double(ShowH) * double(MH)));
        ShowH = MH;
    }
}

}  // namespace player::Local
