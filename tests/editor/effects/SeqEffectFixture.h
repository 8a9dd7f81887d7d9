// The sequence effect window's bench: the editor controller on the real engine off screen
// (RealEditFixture) with a movie of two sequences whose first holds two key frame pictures, small
// pictures for the layer slots, the window opened as the Sequence menu opens it, and the project
// saved and read back through project_tool --dump.
#pragma once

#include "editor/effects/frmCameraEffect.h"
#include "tests/editor/edit/RealEditFixture.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

#include <memory>

namespace seqeffecttest {

// A saved layer record's file name, switch, parameter word (1 or 2) and camera keys.
inline QString Name(const QJsonValue& layer) {
    return QFileInfo(layer.toObject()[QStringLiteral("file")].toString()).fileName();
}
inline bool On(const QJsonValue& layer) { return layer.toObject()[QStringLiteral("on")].toBool(); }
inline int Para(const QJsonValue& layer, int n) {
    return layer.toObject()[n == 1 ? QStringLiteral("para1") : QStringLiteral("para2")].toInt();
}
inline int CameraKeys(const QJsonValue& layer) { return layer.toObject()[QStringLiteral("cameraKeys")].toInt(); }

class SeqEffectFixture : public edittest::RealEditFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture file of the sandbox: a w x h gradient from `from` to `to` left to right.
    core::FolderItem Picture(const QString& name, QColor from, QColor to, int w = 64, int h = 48);
    // The sequence's two key frames with pictures, so the preview shows a morph.
    void KeyFrames();
    frmCameraEffect& Open();
    frmCameraEffect& Window() const;

    // Replayed input on the window's controls.
    void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QWidget* w);
    void Drop(QWidget* w, const QString& path);
    void Type(QWidget* field, const QString& text);
    void Drag(class QSlider* slider, int value);
    // The next file dialog chooses the file, or is cancelled for the empty path.
    void NextFileDialog(const QString& path);

    // The project saved and dumped: its sequences' layer records (null or an object each), and the
    // movie's own.
    QJsonArray SavedLayers(int sequence);
    QJsonArray SavedMovieLayers();
    QJsonObject SavedDump();
    // The preview rendered now.
    QImage Render();

    std::unique_ptr<QWidget> mMain;
    int mSaves = 0;
};

}  // namespace seqeffecttest
