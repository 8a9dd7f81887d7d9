// The face library's bench: the editor controller on the real engine off screen, with faces made
// by the editor's own Save to Face Library from generated pictures, the Fusion style and the
// packaged DejaVu Sans pinned, and the window opened as the Add-Ins command opens it.
#pragma once

#include "editor/face/frmFaceLib.h"
#include "tests/editor/edit/RealEditFixture.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QString>

namespace facelibtest {

class FaceLibFixture : public edittest::RealEditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    core::FolderItem Root() const;
    // A subfolder of the library folder, made.
    core::FolderItem Sub(const QString& name) const;
    // A face saved to the library folder from a w x h picture "<name>.png" of one colour, moved into
    // `folder` when one is given; its file.
    core::FolderItem Face(const QString& name, QColor colour, int w = 48, int h = 64,
                          const core::FolderItem& folder = core::FolderItem());
    // Copies of one saved face: name0.blb, name1.blb, ... in the folder.
    void Faces(const QString& name, int count, const core::FolderItem& folder);
    static QByteArray Bytes(const core::FolderItem& file);
    static void Write(const core::FolderItem& file, const QByteArray& bytes);

    // The window opened as Add-Ins > Face Library opens it.
    frmFaceLib& Open();
    void CloseWindow();
    // Pane presses as the canvas reports them: two pixels in from the widget's corner.
    static QPoint PaneAt(int x, int y) { return QPoint(x + 2, y + 2); }
    void ClickDir(int row);
    void ClickFace(int x, int y);
    void Wheel(QWidget* pane, int notches);
    // The whole window compared with face/kept/<name>.png.
    void CompareWithKept(const QString& name);

    frmFaceLib* mWindow = nullptr;
    bool mReopenOnSave = false;  // Save to Face Library opens the window, as in the editor
    QString mSaved;              // the file name the last save to the library wrote
};

}  // namespace facelibtest
