// The pictures of the Resources folder that the project dialogs show, each opened on first use and
// kept; a picture that cannot be read is null, and the next call looks for it again.
#pragma once

#include <QImage>

// "colorpal.png": the colour chooser's picture palette, 156 x 40, picked unscaled.
const QImage& ICON_COLORPAL();
// "But_SetAll.png": the set-to-all buttons of the sequence length palette.
const QImage& ICON_SETTOALL();
// "download.png": the picture of the movie-writer notice.
const QImage& ICON_DOWNLOAD();
