// The preview surface's mouse and the inline fields' keys.
#include "editor/app/frmMainFields.h"

#include "editor/app/EditorCommands.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainInput.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/Guarded.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UINeighbours.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include <cmath>
#include <exception>

namespace App {

namespace {

clsEdit& Editor() { return *UI::Need(Local::EDIT, "Local.EDIT"); }

// The number at the start of the text, its fraction cut off; 0 when the text begins with none.
int32_t LeadingNumber(const QString& text) {
    // "12.7 frames" gives 12, "-3" gives -3 and "abc" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) return 0;
    const double v = std::trunc(m.captured(1).toDouble());
    // Clamped before the cast, because converting a double outside the int32_t range is undefined.
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

// Shared by FrameCountOffered and txtFrames_KeyDown so that the number offered and the number read
// back mean the same length. A movie with a single sequence counts as that sequence even with
// AutoAll on.
bool WholeMovie() {
    const clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
    return movie.AutoAll && movie.SeqTotal >= 2;
}

using Common::Guarded;

// Feeds the surface's mouse and wheel to the handlers.
class PreviewMouse : public QObject {
public:
    explicit PreviewMouse(QWidget& surface) : QObject(&surface), mSurface(&surface) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != mSurface) return false;
        const int32_t w = mSurface->width();
        const int32_t h = mSurface->height();
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            // Qt sends the second press of a double click as this event in place of a press, so
            // without it that press would start no drag.
            case QEvent::MouseButtonDblClick: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() != Qt::LeftButton || mHeld) return true;
                // mHeld changes before the handler runs, here and on release, so it follows the
                // button whatever the handler does.
                mHeld = true;
                mSurface->setFocus(Qt::MouseFocusReason);
                const QPoint p = e->position().toPoint();
                Guarded([&] { P_MouseDown(p.x(), p.y(), w, h); });
                return true;
            }
            case QEvent::MouseMove: {
                if (!mHeld) return false;
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                Guarded([&] { P_MouseDrag(p.x(), p.y(), w, h); });
                return true;
            }
            case QEvent::MouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(event);
                if (e->button() != Qt::LeftButton || !mHeld) return true;
                mHeld = false;
                const QPoint p = e->position().toPoint();
                Guarded([&] { P_MouseUp(p.x(), p.y(), w, h); });
                return true;
            }
            case QEvent::Wheel: {
                auto* e = static_cast<QWheelEvent*>(event);
                // Wheel deltas add up until a full notch of 120: three events of 50 give one notch
                // and leave 30. Division truncates toward zero, so both directions behave alike.
                mRest += e->angleDelta();
                const QPoint notches(mRest.x() / 120, mRest.y() / 120);
                mRest -= notches * 120;
                const QPoint p = e->position().toPoint();
                if (!notches.isNull())
                    Guarded([&] { P_MouseWheel(p.x(), p.y(), -notches.x(), -notches.y(), w, h); });
                return true;
            }
            default: return false;
        }
    }

private:
    QWidget* mSurface;
    bool mHeld = false;
    QPoint mRest;
};

// Feeds a field's keys to its handler; a key the handler used does not reach the field.
class FieldKeys : public QObject {
public:
    FieldKeys(TextFieldAS& field, bool (*handler)(TextFieldAS&, const QString&))
        : QObject(&field), mField(&field), mHandler(handler) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != mField || event->type() != QEvent::KeyPress) return false;
        // Stays false unless the handler returns True, and then the key goes on to the field as
        // ordinary typing.
        bool used = false;
        Guarded([&] { used = mHandler(*mField, KeyText(*static_cast<QKeyEvent*>(event))); });
        return used;
    }

private:
    TextFieldAS* mField;
    bool (*mHandler)(TextFieldAS&, const QString&);
};

// The description field was closed by a key: its focus loss that follows stores nothing more.
bool gSeqClosedByKey = false;

}  // namespace

// Multiplies the point's fraction of the surface by the scale's size and adds its offset: x 100 of
// 400 with s.w 800 and s.x 50 gives 0.25 * 800 + 50 = 250. A zero surface size gives fraction 0,
// so the result is the offset and nothing is divided by zero.
void PreviewToMovie(int32_t x, int32_t y, int32_t w, int32_t h, float& mx, float& my) {
    const Local::PreviewScale& s = Local::PScale;
    const double sx = w != 0 ? double(x) / w : 0.0;
    const double sy = h != 0 ? double(y) / h : 0.0;
    mx = float(sx * s.w + s.x);
    my = float(sy * s.h + s.y);
}

bool P_MouseDown(int32_t x, int32_t y, int32_t w, int32_t h) {
    float mx = 0, my = 0;
    PreviewToMovie(x, y, w, h, mx, my);
    Editor().CheckPVMouseDown(mx, my);
    return true;
}

// The pointer may leave the surface during a held drag; x -40 of 400 then gives the fraction -0.1,
// and the point is passed on without clamping.
void P_MouseDrag(int32_t x, int32_t y, int32_t w, int32_t h) {
    float mx = 0, my = 0;
    PreviewToMovie(x, y, w, h, mx, my);
    Editor().CheckPVMouseDrag(mx, my);
}

void P_MouseUp(int32_t x, int32_t y, int32_t w, int32_t h) {
    float mx = 0, my = 0;
    PreviewToMovie(x, y, w, h, mx, my);
    Editor().CheckPVMouseUp(mx, my);
}

bool P_MouseWheel(int32_t x, int32_t y, int32_t deltaX, int32_t deltaY, int32_t w, int32_t h) {
    (void)deltaX;
    if (deltaY == 0) return true;
    // The sign alone decides: several notches in one event still make one step.
    const int32_t zoomIn = deltaY > 0 ? 1 : 0;
    float mx = 0, my = 0;
    // Worked out once, before the first ZoomFree, so the preview and both edit views are given the
    // same movie point.
    PreviewToMovie(x, y, w, h, mx, my);
    clsEdit& edit = Editor();
    edit.ZoomFree(2, zoomIn, mx, my);
    if (UI::Need(Local::PROF, "Local.PROF")->SyncPreview()) {
        const clsMovie& movie = *UI::Need(Local::MORPH, "Local.MORPH");
        // A movie without a size has no point that matches.
        if (movie.Width() < 1 || movie.Height() < 1) return true;
        for (int32_t i = 0; i <= 1; ++i) {
            const clsFrame* frame = Local::EF[size_t(i)].get();
            if (!frame) continue;
            // Carries the point over by proportion: mx 320 in a movie 640 wide becomes 640 in a
            // frame 1280 wide. The size test above keeps the divisor from being zero.
            const float fx = float(double(mx) * frame->FrameWidth() / movie.Width());
            const float fy = float(double(my) * frame->FrameHeight() / movie.Height());
            edit.ZoomFree(i, zoomIn, fx, fy);
        }
    }
    return true;
}

int32_t FrameCountOffered() {
    if (WholeMovie()) return UI::Need(Local::MORPH, "Local.MORPH")->Frames();
    return UI::Need(Local::NOWSEQ, "Local.NOWSEQ")->FullFrames();
}

bool txtFrames_KeyDown(TextFieldAS& field, const QString& key) {
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 13 || code == 3) {
        const int32_t n = LeadingNumber(field.text());
        // A number out of range leaves this false and the field open with its text; the key still
        // counts as used.
        bool applied = false;
        if (WholeMovie()) {
            const clsMovie& movie = *Local::MORPH;
            if (n >= movie.MinFramesCanBe() && n <= movie.MaxFramesCanBe()) {
                field.hide();
                Editor().ChangeMovieFrames(n);
                applied = true;
            }
        } else {
            clsSequence& seq = *UI::Need(Local::NOWSEQ, "Local.NOWSEQ");
            // 64-bit because LeadingNumber can return INT32_MIN, and subtracting stays from that
            // would overflow 32 bits. Typing 60 with stays 10 and 5 asks for 45 morph frames;
            // typing 16 would leave 1 and is refused.
            const int64_t morph = int64_t(n) - seq.StayFrames[0] - seq.StayFrames[1];
            if (morph >= 2 && morph <= 999) {
                field.hide();
                Editor().SeqChangeFrames(int32_t(morph), seq.StayFrames[0], seq.StayFrames[1], false, false, false);
                applied = true;
            }
        }
        if (applied && Local::SeqLengthWindowLoaded) Call(Commands().ReloadSeqLength);
        return true;
    }
    if (code == 27) {
        field.hide();
        return true;
    }
    return false;
}

void txtFrames_LostFocus(TextFieldAS& field) { field.hide(); }

bool txtSeq_KeyDown(TextFieldAS& field, const QString& key) {
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 13 || code == 3) {
        // Hiding a field that has the focus takes the focus away; the flag makes txtSeq_LostFocus
        // return at once, so the text is stored once, by the ChangeDesc call below.
        gSeqClosedByKey = true;
        field.hide();
        gSeqClosedByKey = false;
        UI::Need(Local::SEQLIST, "Local.SEQLIST")->ChangeDesc(field.text());
        return true;
    }
    if (code == 27) {
        // Here the flag keeps the focus loss from storing the text that Escape throws away.
        gSeqClosedByKey = true;
        field.hide();
        gSeqClosedByKey = false;
        return true;
    }
    return false;
}

void txtSeq_LostFocus(TextFieldAS& field) {
    // The hidden test covers a focus loss that arrives after a key has closed the field and the
    // flag is down again.
    if (gSeqClosedByKey || field.isHidden()) return;
    field.hide();
    UI::Need(Local::SEQLIST, "Local.SEQLIST")->ChangeDesc(field.text());
}

void AttachPreviewAndFields(frmMain& window) {
    window.P->installEventFilter(new PreviewMouse(*window.P));
    window.P->setMouseTracking(false);
    AttachFields(*window.txtFrames, *window.txtSeq);
}

void AttachFields(TextFieldAS& framesField, TextFieldAS& seqField) {
    TextFieldAS* frames = &framesField;
    TextFieldAS* seq = &seqField;
    // Each filter is a child of its field and is deleted with it. Call this once for a pair of
    // fields: a second call would add another filter and another LostFocus connection.
    frames->installEventFilter(new FieldKeys(*frames, &txtFrames_KeyDown));
    seq->installEventFilter(new FieldKeys(*seq, &txtSeq_KeyDown));
    // The field is also the context object, so the connection ends with it and the captured
    // pointer is not used after that.
    QObject::connect(frames, &TextFieldAS::LostFocus, frames, [frames] { Guarded([&] { txtFrames_LostFocus(*frames); }); });
    QObject::connect(seq, &TextFieldAS::LostFocus, seq, [seq] { Guarded([&] { txtSeq_LostFocus(*seq); }); });
}

}  // namespace App
