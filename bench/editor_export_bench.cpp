// File > Export Movie in the running editor against export_project on the same saved project: 300
// frames of a morph of two pictures, written as H.264 MPEG-4 at 1920x1080 and at 3840x2160. The
// editor is the program as main() wires it (its main window, preview surface, export dialog with its
// frame view and save dialog answered as a user answers them), on the real engine, on the X server
// xvfb-run gives it; export_project runs as its own process, as a user runs it, and is timed whole
// (its start, the project's open and the pictures' decoding included), the editor's from the name
// given in the save dialog to the end of the run. Each round runs the
// two one after the other, so that both meet the machine in the same state; the figures are the
// medians of the rounds, and the ratio editor / export_project is what the user feels.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/editor_export_bench [rounds]
// (--gtest_filter='*1080*' or '*2160*' for one size alone).
#include "bench/BenchProject.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ProjectContent.h"
#include "editor/app/Application.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/OwnTool.h"
#include "tests/support/PrivateHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 300;
int gRounds = 3;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class EditorExportBench : public apptest::AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartLikeTheProgram();
        AnswerTheSetUp(Wizard::Declined);
    }

    // One sequence of kFrames frames morphing two pictures with 100 dots that move, saved as a
    // binary project beside its pictures.
    QString Project(int width, int height) {
        std::unique_ptr<FramePack> keys[2];
        for (int i = 0; i < 2; ++i) {
            const QString file = QString::fromStdString(data.File("pic" + std::to_string(i) + ".jpg"));
            EXPECT_TRUE(benchproject::Picture(width, height, i).save(file, "JPG", 90));
            keys[i] = benchproject::WholeFrame(core::FolderItem(file), width, height, i);
        }
        const ProjectContent p = benchproject::OneSequence(width, height, kFrames, std::move(keys[0]), std::move(keys[1]));
        const QString file = QString::fromStdString(data.File("movie" + std::to_string(height) + ".blp"));
        std::string why;
        EXPECT_EQ(SaveProjectContent(core::FolderItem(file), p, &why), ProjectError::None) << why;
        return file;
    }

    // export_project writing the project as MPEG-4: its wall seconds, or -1 when it failed.
    double Headless(const QString& project, const QString& out) {
        QFile::remove(out);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.File("headless-home")));
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
        QElapsedTimer clock;
        clock.start();
        const testsupport::OwnToolRun tool = testsupport::RunOwnTool(
            QStringLiteral(BV_EXPORT_PROJECT), {project, QStringLiteral("mp4"), out, QStringLiteral("--quiet")}, env,
            600000);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        EXPECT_TRUE(tool.finished && tool.exitCode == 0) << tool.err.toStdString();
        return tool.finished && tool.exitCode == 0 ? seconds : -1;
    }

    // File > Export Movie of the open project as MPEG-4, all sequences, from the name given in the save
    // dialog that the start button opens to the end of the run: its wall seconds, or -1 when it failed.
    double FromTheDialog(const QString& out) {
        QFile::remove(out);
        Local::PROF->MOVFormat(1);
        QElapsedTimer clock;
        double seconds = -1;
        bool asked = false;
        apptest::KeptMessages said;
        WhenShown<frmExport>([&](frmExport* dialog) {
            dialog->cboFormat->setCurrentIndex(clsExport::kMovie - 1);
            dialog->optExportZone[0]->click();
            apptest::Answering<QFileDialog> save([&](QFileDialog* d) {
                clock.start();
                apptest::TypeFileName(d, out);
            });
            dialog->cmdOK->click();
            seconds = double(clock.nsecsElapsed()) / 1e9;
            asked = save.shown;
            dialog->cmdCancel->click();
        });
        App::MenuAction(QStringLiteral("mnuFileSub"), 14);  // File > Export Movie...
        EXPECT_TRUE(asked) << "the start button did not ask where to write";
        EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral("; ")).toStdString();
        const bool done = asked && Local::EXPORT->ErrorCode() == clsExport::kSuccessful && QFile::exists(out);
        EXPECT_TRUE(done);
        return done ? seconds : -1;
    }

    // The rounds at one size, each export_project's run and then the dialog's, with their figures.
    void Measure(int width, int height) {
        // The project is written with the settings the started editor opened, then opened as File >
        // Open Project opens it.
        ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
        const QString project = Project(width, height);
        ASSERT_TRUE(Local::EDIT->ProjectOpen(core::FolderItem(project), false));
        RunEventsFor(500);
        ASSERT_TRUE(Local::MORPH && Local::MORPH->Width() == width);
        const QString headlessOut = QString::fromStdString(data.File("headless.mp4"));
        const QString editorOut = QString::fromStdString(data.File("editor.mp4"));
        std::vector<double> editor, headless, ratios;
        for (int round = 0; round < gRounds; ++round) {
            const double h = Headless(project, headlessOut);
            RunEventsFor(200);
            const double e = FromTheDialog(editorOut);
            RunEventsFor(200);
            ASSERT_GT(h, 0);
            ASSERT_GT(e, 0);
            headless.push_back(h);
            editor.push_back(e);
            ratios.push_back(e / h);
            std::printf("%dx%d round %d: editor %.2f s, export_project %.2f s, ratio %.3f\n", width, height, round + 1, e,
                        h, e / h);
            std::fflush(stdout);
        }
        std::printf("%dx%d, %d frames of H.264 MPEG-4, medians of %d rounds: editor %.2f s, export_project %.2f s, "
                    "ratio %.3f\n",
                    width, height, kFrames, gRounds, Median(editor), Median(headless), Median(ratios));
        std::fflush(stdout);
    }
};

TEST_F(EditorExportBench, At1080p) { Measure(1920, 1080); }

TEST_F(EditorExportBench, At2160p) { Measure(3840, 2160); }

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) gRounds = std::max(1, std::atoi(argv[1]));
    const testsupport::PrivateHome home;
    App::EditorApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
