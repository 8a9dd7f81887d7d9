// The preview surface's mouse (frmMAIN.P: the preview's hand and zoom tools in movie coordinates,
// the wheel's zoom, optionally mirrored in both edit views) and the two inline fields over the
// skin: the frame count (txtFrames) and a sequence's description (txtSeq).
#pragma once

#include <QString>

#include <cstdint>

class QWidget;
class TextFieldAS;
class frmMain;

namespace App {

// The surface point (x, y) of a surface w x h in movie coordinates (Local.PScale).
void PreviewToMovie(int32_t x, int32_t y, int32_t w, int32_t h, float& mx, float& my);

// The handlers; w and h are the surface's size. The press and the wheel answer True.
bool P_MouseDown(int32_t x, int32_t y, int32_t w, int32_t h);
void P_MouseDrag(int32_t x, int32_t y, int32_t w, int32_t h);
void P_MouseUp(int32_t x, int32_t y, int32_t w, int32_t h);
bool P_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY, int32_t w, int32_t h);

// The frame-count field's keys (the key as a one-character string): True when the key was used
// here. Return or Enter apply an acceptable number and close the field; Escape closes it.
bool txtFrames_KeyDown(TextFieldAS& field, const QString& key);
void txtFrames_LostFocus(TextFieldAS& field);
// The number the field offers for the frame count: the movie's length when it plays all of two or
// more sequences, else the current sequence's full length (the number Return reads back).
int32_t FrameCountOffered();

// The description field: Return or Enter store its text, Escape throws the edit away, and losing
// the focus stores it.
bool txtSeq_KeyDown(TextFieldAS& field, const QString& key);
void txtSeq_LostFocus(TextFieldAS& field);

// Connects the main window's preview surface and fields to the handlers above.
void AttachPreviewAndFields(frmMain& window);
// The two fields' keys and focus loss alone.
void AttachFields(TextFieldAS& frames, TextFieldAS& seq);

}  // namespace App
