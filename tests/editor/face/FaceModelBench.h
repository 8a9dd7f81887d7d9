// The face model dialog's bench: the real engine's face fitter (no OpenGL needed), settings over a
// sandbox, the language tables and the built Resources folder. The dialog is opened as the locator
// opens it and driven with replayed pointer moves and presses on its face canvas. The engine's copy
// of the model is dumped by letting the engine draw it.
#pragma once

#include "editor/face/FaceModelFile.h"
#include "editor/face/frmFaceModel.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace facemodeltest {

class FaceModelBench : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The live model and the one the engine holds (drawn by the engine, every kind and line shows).
    static Face::FaceModelData Live();
    static QImage EngineModel();
    // Makes the model live and hands it to the engine.
    static void SetModel(const Face::FaceModelData& model);
    static Face::FaceModelData Model(std::vector<std::pair<int16_t, int16_t>> lines, uint8_t kind = 1);

    frmFaceModel& Open();
    // The canvas position (as the canvas's handlers receive it) whose face-space position truncates
    // to the integer point (fx, fy).
    QPoint At(int fx, int fy) const;
    // An integer face point inside point i's pick square.
    QPoint OnDot(int i) const;
    void Move(QPoint p);
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier);
    // Hover, then press.
    void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void PressThumb(int index);
    // Writes bytes into the sandbox; the file's path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    static void CompareWithKept(const QImage& shot, const QString& name);

    profiletest::ProfileSandbox mSandbox;
    std::unique_ptr<frmFaceModel> mDialog;
};

}  // namespace facemodeltest
