// Player packages for the player's tests, written by the editor's player-package writer: three frames
// rendered by the real engine, or packed picture files, and edits of the index as text.
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace playertest {

// The rendered package: 80 x 60 frames, red, a red-blue blend and blue, made once per test program
// under the name "Three.app"; tests copy it and never change it.
constexpr int kRenderedWidth = 80, kRenderedHeight = 60;
struct Rgb {
    int r, g, b;
};
inline constexpr Rgb kRenderedColours[3] = {{220, 30, 30}, {125, 30, 125}, {30, 30, 220}};
const std::string& RenderedPackage();

// A copy of a package, folders, links and modes kept.
void CopyPackage(const std::string& from, const std::string& to);

// Writes a package of the picture files (each a frame, packed under its own name) of the declared
// size, with the sound file when one is given; false when the writer fails.
bool WritePackedPackage(const std::string& target, int width, int height, const std::vector<std::string>& pictures,
                        const std::string& sound = std::string());

// The package's list.ini as text, and replacing it.
std::string ReadIndex(const std::string& package);
void WriteIndex(const std::string& package, const std::string& text);
// Sets one entry through the INI store (as the writer would), saving the index.
void SetEntry(const std::string& package, const QString& section, const QString& key, const QString& value);

// The player executable of a package, as the player would find itself there.
inline std::string PlayerOf(const std::string& package) { return package + "/BlendivorePlayer"; }
inline std::string ResourcesOf(const std::string& package) { return package + "/Contents/Resources"; }

// A JPEG of one colour, written by Qt.
void WriteJpeg(const std::string& path, int width, int height, Rgb colour);
// A WAVE file of a 440 Hz tone, 16-bit mono at 22050 Hz.
void WriteTone(const std::string& path, double seconds);

}  // namespace playertest
