// The questions in use, and the windowless answers.
#include "editor/model/PictureQuestions.h"

#include "editor/model/WindowlessPictureQuestions.h"

namespace Model {
namespace {

std::shared_ptr<PictureQuestions>& Current() {
    static std::shared_ptr<PictureQuestions> questions = std::make_shared<WindowlessPictureQuestions>();
    return questions;
}

}  // namespace

PictureQuestions& Questions() { return *Current(); }

void SetQuestions(std::shared_ptr<PictureQuestions> questions) {
    // Never left null, because Questions() dereferences the pointer unchecked.
    Current() = questions ? std::move(questions) : std::make_shared<WindowlessPictureQuestions>();
}

}  // namespace Model

bool WindowlessPictureQuestions::LookForMissing(const core::FolderItem& file) {
    // The refusal is kept as text and answered with false; a later refusal overwrites it.
    mRefusal = QStringLiteral("picture %1 not found").arg(file.NativePath());
    return false;
}

bool WindowlessPictureQuestions::FitToNewSize(const core::FolderItem& file, const QString& sizes) {
    // Both values go into one arg call, so a path that itself contains %2 is not taken for the
    // place of the sizes.
    mRefusal = QStringLiteral("picture %1 has changed size since the project was saved: %2").arg(file.NativePath(), sizes);
    return false;
}
