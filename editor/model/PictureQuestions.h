// What a key frame asks when the picture a project names cannot be found, has changed size since the
// project was saved, or is larger than the limit set in the options. The editor's start-up puts in
// the questions on its main window (WindowPictureQuestions); a program without a window, and the
// model before the main window exists, has nobody to ask (WindowlessPictureQuestions).
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <memory>

class PictureQuestions {
public:
    virtual ~PictureQuestions() = default;

    // The picture the project names as `file` cannot be found: whether to look for it.
    virtual bool LookForMissing(const core::FolderItem& file) = 0;
    // The picture to take in place of `file` (which the user looks for), or the empty reference.
    virtual core::FolderItem ChooseInPlaceOf(const core::FolderItem& file) = 0;
    // The picture `file` is not of the size the project recorded (`sizes` reads
    // "(w x h) --> (w x h)"): whether to fit the project to the picture.
    virtual bool FitToNewSize(const core::FolderItem& file, const QString& sizes) = 0;
    // The picture is width x height, larger than the limit: whether to work on a reduced copy of it,
    // the file `copy` of copyWidth x copyHeight pixels, which a Yes writes.
    virtual bool WorkOnReducedCopy(int32_t width, int32_t height, const core::FolderItem& copy, int32_t copyWidth,
                                   int32_t copyHeight) = 0;
    // The reduced copy a Yes was to write could not be written, for `reason` (the system's words, or
    // empty): the picture is worked on whole.
    virtual void ReducedCopyNotWritten(const core::FolderItem& copy, const QString& reason) = 0;
};

namespace Model {

// The questions in use: the ones put in last, or, while none are, the windowless ones.
PictureQuestions& Questions();
// None puts the windowless ones back.
void SetQuestions(std::shared_ptr<PictureQuestions> questions);

}  // namespace Model
