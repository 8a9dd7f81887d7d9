// A web page in Debian's Chromium, headless, through page_in_browser.py: the video's state and the
// picture of its box at given times of play, and how near such a picture is to a decoded frame.
// Shared by the export's and the packer's page tests.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace exporttest {

// What the browser showed at one time: the video's state and the picture of its box.
struct Shot {
    QJsonObject state;
    QImage picture;
};

// One Chromium run on `url` with a shot at each of `times` seconds of play; `scratch` holds the
// browser's profile and the pictures. A browser that fails or does not finish is a test failure.
std::vector<Shot> ShootPage(const QString& url, const QString& scratch, const QStringList& times);

// PSNR in dB of a picture's colour against an RGBA frame of its size.
double Psnr(const QImage& picture, const std::vector<uint8_t>& frame);

// The frame of `frames` nearest to the picture, and its PSNR.
struct Nearest {
    int index = -1;
    double psnr = 0;
};
Nearest NearestFrame(const QImage& picture, const std::vector<std::vector<uint8_t>>& frames);

}  // namespace exporttest
