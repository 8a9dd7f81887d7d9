// The smallest movie the engine tests render and tell apart by colour: a picture of one colour in
// a folder, and a key frame over it with four paired dots.
#pragma once

#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "platform/framework/FolderItem.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace movietest {

inline core::FolderItem ColourPicture(const core::FolderItem& folder, const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const core::FolderItem file = folder.Child(name);
    EXPECT_TRUE(image.save(file.NativePath()));
    return file;
}

// Slot `slot`'s key frame: the picture, and paired dots near the corners of a 96 x 64 picture.
inline std::shared_ptr<clsFrame> FourDotKeyFrame(int32_t slot, const core::FolderItem& picture) {
    auto frame = std::make_shared<clsFrame>();
    frame->Index(slot);
    EXPECT_TRUE(frame->LoadSource(picture, false, false, true));
    for (const auto& [x, y] : {std::pair{20.f, 15.f}, {70.f, 15.f}, {20.f, 50.f}, {70.f, 50.f}})
        frame->DotAdd(x, y, Local::Paired);
    frame->CreateFrame();
    return frame;
}

}  // namespace movietest
