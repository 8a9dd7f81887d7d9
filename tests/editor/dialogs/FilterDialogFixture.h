// The filter dialog's bench: the editor controller's bench with two 640 x 480 key frames, a main
// window to centre on, the packaged font pinned, and the replay of clicks on list rows and check
// boxes and of slider drags; pictures of the window compared with the kept ones.
#pragma once

#include "editor/dialogs/frmFilter.h"
#include "tests/editor/edit/EditFixture.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QListWidget;
class QSlider;

namespace filtertest {

class FilterDialog : public edittest::EditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The dialog for target 0, 1 or 2, shown (not modal) over the main window.
    std::unique_ptr<frmFilter> Open(int32_t target);
    void MovieSize(int32_t width, int32_t height);

    static void ClickRow(QListWidget& list, int row);
    static void ClickCheckBox(QListWidget& list, int row);
    // Presses the slider's handle, drags it in steps to `fraction` of the groove and lets go.
    static void DragSlider(QSlider& slider, double fraction);
    static std::vector<bool> ToolsEnabled(const frmFilter& dialog);

    // A key frame's own chain, read without disturbing Local.EditFilter, and set the same way.
    static Local::FILTER_PARAM ChainOf(const clsFrame& frame);
    static Local::FILTER_PARAM FrameChain(int n) { return ChainOf(*Local::EF[size_t(n)]); }
    static void SetFrameChain(int n, const Local::FILTER_PARAM& chain);

    // The picture against dialogs/golden/<name>.png: written when missing or with BV_UPDATE_GOLDEN=1;
    // a picture that differs is written beside the test program as <name>.actual.png.
    static void CompareWithKept(const QImage& picture, const QString& name);

    std::unique_ptr<QWidget> mMain;
};

}  // namespace filtertest
