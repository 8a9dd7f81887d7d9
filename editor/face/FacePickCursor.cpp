#include "editor/face/FacePickCursor.h"

#include "editor/face/FacePickBox.h"
#include "editor/ui/CustomMouseCursor.h"

#include <QWidget>

#include <exception>

namespace Face {

void ShowPickBoxCursor(QWidget* canvas, int32_t cursor) {
    if (cursor == FacePickBox::kStandardCursor) {
        canvas->setCursor(Qt::ArrowCursor);
        return;
    }
    try {
        canvas->setCursor(Resource::LoadCustomMouseCursor(cursor));
    } catch (const std::exception&) {
        // Without its picture the canvas keeps the cursor it has.
    }
}

}  // namespace Face
