// The key frame's questions as the editor asks them: message boxes on the main window with the
// texts of the language tables, and the picture open dialog to look for a missing picture.
#pragma once

#include "editor/model/PictureQuestions.h"

#include <QPointer>
#include <QWidget>

class WindowPictureQuestions : public PictureQuestions {
public:
    // `window`: the window the boxes stand on; none makes them modal to the application.
    explicit WindowPictureQuestions(QWidget* window) : mWindow(window) {}

    bool LookForMissing(const core::FolderItem& file) override;
    core::FolderItem ChooseInPlaceOf(const core::FolderItem& file) override;
    bool FitToNewSize(const core::FolderItem& file, const QString& sizes) override;
    bool WorkOnReducedCopy(int32_t width, int32_t height, const core::FolderItem& copy, int32_t copyWidth,
                           int32_t copyHeight) override;
    void ReducedCopyNotWritten(const core::FolderItem& copy, const QString& reason) override;

private:
    QPointer<QWidget> mWindow;
};
