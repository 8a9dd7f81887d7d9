// For the tests of a key frame's questions as a user meets them: the questions the editor's start-up
// puts in (message boxes, here on no window) for the life of the object; the windowless ones after.
#pragma once

#include "editor/model/PictureQuestions.h"
#include "editor/model/WindowPictureQuestions.h"

#include <memory>

namespace modeltest {

struct WindowQuestionsInUse {
    WindowQuestionsInUse() { Model::SetQuestions(std::make_shared<WindowPictureQuestions>(nullptr)); }
    ~WindowQuestionsInUse() { Model::SetQuestions(nullptr); }
    WindowQuestionsInUse(const WindowQuestionsInUse&) = delete;
    WindowQuestionsInUse& operator=(const WindowQuestionsInUse&) = delete;
};

}  // namespace modeltest
