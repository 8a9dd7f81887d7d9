// File > Export Frame in the running program: the still is rendered on the preview's context even
// when another context was left current (as the window system's compositor, or another OpenGL
// window, leaves its own).
#include "editor/app/ConfigAttach.h"
#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/app/MenuMain.h"
#include "editor/app/clsSequenceList.h"
#include "editor/app/frmMain.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/app/AppSandbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using apptest::AppSandbox;

QString Picture(const std::string& path, QColor colour) {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(path));
    return QString::fromStdString(path);
}

class ExportFrameContext : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartLikeTheProgram();
    }
};

TEST_F(ExportFrameContext, TheStillIsRenderedOnThePreviewContext) {
    AnswerTheSetUp();
    const QString a = Picture(data.File("a.png"), QColor(200, 40, 40));
    const QString b = Picture(data.File("b.png"), QColor(200, 40, 40));
    ASSERT_EQ(Start({a, b}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    frmMain* window = startup->MainWindow();
    RunEventsFor(800);
    window->repaint();
    ASSERT_TRUE(window->P->context());
    // Another context left current, as a compositor leaves its own.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext other;
    ASSERT_TRUE(other.create());
    ASSERT_TRUE(other.makeCurrent(&surface));
    ASSERT_NE(QOpenGLContext::currentContext(), window->P->context());
    ASSERT_TRUE(Local::EXPORT);
    const std::string out = data.File("still.png");
    ASSERT_TRUE(Local::EXPORT->ExportFrame(core::FolderItem(QString::fromStdString(out))));
    QImage still(QString::fromStdString(out));
    ASSERT_FALSE(still.isNull());
    const QColor middle = still.pixelColor(still.width() / 2, still.height() / 2);
    EXPECT_NEAR(middle.red(), 200, 6);
    EXPECT_NEAR(middle.green(), 40, 6);
}

}  // namespace
