// The key frame's questions in a program with nothing on screen: nobody is asked. A missing
// picture or one of another size than the project recorded makes the key frame give up, and the
// reason is kept for the program to tell; a large picture is worked on whole.
#pragma once

#include "editor/model/PictureQuestions.h"

class WindowlessPictureQuestions : public PictureQuestions {
public:
    bool LookForMissing(const core::FolderItem& file) override;
    core::FolderItem ChooseInPlaceOf(const core::FolderItem&) override { return {}; }
    bool FitToNewSize(const core::FolderItem& file, const QString& sizes) override;
    bool WorkOnReducedCopy(int32_t, int32_t, const core::FolderItem&, int32_t, int32_t) override { return false; }
    void ReducedCopyNotWritten(const core::FolderItem&, const QString&) override {}

    // Why the last key frame gave up ("picture NAME not found", NAME the file name the project
    // gives); empty while none has.
    const QString& Refusal() const { return mRefusal; }

private:
    QString mRefusal;
};
