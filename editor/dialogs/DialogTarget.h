// What the caption and the filter dialog work on, one of three (0 the key frame of edit view
// clsEdit.EditIndex, 1 the current sequence, 2 the movie): the picture's size, the window title
// and which of the three it is; and the choice among the three.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

class clsFrame;

class DialogTarget {
public:
    virtual ~DialogTarget() = default;

    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    QString Title;
    int32_t Kind = 0;  // 0 key frame, 1 sequence, 2 movie

protected:
    // `section` is the dialog's language section, `dialog` its name in the errors of a missing
    // movie, sequence or editor ("caption", "filter").
    DialogTarget(QString section, const char* dialog) : mSection(std::move(section)), mDialog(dialog) {}

    // A key frame's size, and the title "Caption1" of the dialog's language section with the
    // frame's number.
    void TakeFrame(const clsFrame& frame, int32_t index);
    // The movie's size, and the title "Caption2" (the current sequence, which must be there) or
    // "Caption3" (the movie itself).
    void TakeMovie(bool sequence);

    // What `p` holds; a logic error names the dialog when it holds nothing.
    template <typename T> T& Need(const std::shared_ptr<T>& p, const char* what) const {
        if (!p) throw std::logic_error(std::string("the ") + mDialog + " dialog has no " + what);
        return *p;
    }

private:
    QString mSection;
    const char* mDialog;
};

// The key frame of the edited view, with its index; none when that view has none.
std::shared_ptr<clsFrame> EditedKeyFrame(int32_t& index);

// The target of that kind: the key frame of the edited view (made from the frame and its index),
// the current sequence or the movie; none for another kind or a key frame that is not there.
template <typename Base, typename Frame, typename Sequence, typename Movie>
std::unique_ptr<Base> MakeDialogTarget(int32_t kind) {
    std::unique_ptr<Base> target;
    switch (kind) {
    case 0: {
        int32_t index = -1;
        std::shared_ptr<clsFrame> frame = EditedKeyFrame(index);
        if (!frame) return nullptr;
        target = std::make_unique<Frame>(std::move(frame), index);
        break;
    }
    case 1: target = std::make_unique<Sequence>(); break;
    case 2: target = std::make_unique<Movie>(); break;
    default: return nullptr;
    }
    target->Kind = kind;
    return target;
}
