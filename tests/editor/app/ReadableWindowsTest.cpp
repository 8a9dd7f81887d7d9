// Every window of the running editor opened as the user opens it, in English with the packaged DejaVu
// Sans: each shown text fits the room its control gives it, stays inside its window, and stands out
// of what is drawn behind it; check and radio marks stand out too. A fault names the window, the
// control and its text.
#include "editor/dialogs/config/frmConfig.h"
#include "editor/export/frmExport.h"
#include "tests/editor/PinnedFont.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/ReadableWalk.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

namespace apptest {
namespace {

QSet<QWidget*> ShownWindows() {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w)) shown.insert(w);
    return shown;
}

void Shut(QWidget* w) {
    // A dialog that keeps Escape from closing it still ends its loop on done().
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
        if (d->isVisible()) d->done(QDialog::Rejected);
    } else {
        w->close();
    }
    QApplication::processEvents();
}

class ReadableWindows : public ProgramWiring {
protected:
    void SetUp() override {
        ProgramWiring::SetUp();
        ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
            << "the packaged font fonts-dejavu-core is missing";
    }

    // Runs `open`; the first window it shows is walked (each page of its tab widgets, and what
    // `inside` does in it), then closed, whether it runs a loop of its own or not.
    void Visit(const QString& where, const std::function<void()>& open,
               const std::function<void(QWidget*)>& inside = {}) {
        std::cout << "[ WINDOW   ] " << where.toStdString() << std::endl;
        const QSet<QWidget*> before = ShownWindows();
        struct State {
            bool opened = false, walked = false, done = false;
            int ticks = 0, seen = 0;
        };
        auto state = std::make_shared<State>();
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [=, this] {
            QList<QWidget*> fresh;
            for (QWidget* w : ShownWindows())
                if (!before.contains(w)) fresh << w;
            ++state->ticks;
            if (fresh.isEmpty()) {
                state->seen = 0;
                if (state->opened && (state->walked || state->ticks > 250)) {
                    if (!state->walked) faults << where + QStringLiteral(": no window came");
                    timer->stop();
                    timer->deleteLater();
                    state->done = true;
                }
                return;
            }
            if (++state->seen < 5) return;
            // The first window that came is the one walked; whatever else comes (a question on
            // closing) is closed.
            QWidget* w = fresh.first();
            if (!state->walked) {
                state->walked = true;
                std::cout << "[ WALK     ] " << w->metaObject()->className() << std::endl;
                Walk(w, where);
                if (inside) inside(w);
            }
            state->seen = 0;
            for (QWidget* other : fresh)
                if (other->isVisible()) Shut(other);
        });
        timer->start();
        open();
        state->opened = true;
        for (int i = 0; i < 600 && !state->done; ++i) RunEventsFor(20);
        if (!state->done) faults << where + QStringLiteral(": its windows did not close");
    }

    void Walk(QWidget* window, const QString& where) {
        QApplication::processEvents();
        faults << UnreadableTexts(window, where);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(window)) continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was) continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                faults << UnreadableTexts(window, where + QStringLiteral(" / ") + tabs->tabText(i));
            }
            tabs->setCurrentIndex(was);
        }
    }

    void Menu(const char* name, int32_t index, const QString& where, const std::function<void(QWidget*)>& inside = {}) {
        Visit(where, [=, this] { Choose(name, index); }, inside);
    }

    QStringList faults;
};

TEST_F(ReadableWindows, EveryTextFitsAndStandsOutInEveryWindow) {
    StartWithTwoPictures();
    faults << UnreadableTexts(startup->MainWindow(), QStringLiteral("main window"));

    Menu("mnuSeqSub", 16, QStringLiteral("Sequence Length"));
    Menu("mnuSeqSub", 17, QStringLiteral("Morph Type"));
    Menu("mnuSeqSub", 19, QStringLiteral("Feature Curve"));
    Menu("mnuSeqSub", 20, QStringLiteral("Shape Curve"));
    Menu("mnuSeqSub", 21, QStringLiteral("Master Curve"));
    Menu("mnuSeqSub", 22, QStringLiteral("Track Curve"));
    Menu("mnuSeqSub", 24, QStringLiteral("Camera"));
    Menu("mnuSeqSub", 26, QStringLiteral("Sequence Effects"));
    Menu("mnuSeqSub", 27, QStringLiteral("Sequence Filter"));
    Menu("mnuSeqSub", 28, QStringLiteral("Sequence Caption"));
    Menu("mnuMovieSub", 1, QStringLiteral("Movie Length"));
    Menu("mnuMovieSub", 3, QStringLiteral("Movie Effects"));
    Menu("mnuMovieSub", 4, QStringLiteral("Movie Filter"));
    Menu("mnuMovieSub", 5, QStringLiteral("Movie Caption"));
    Menu("mnuMovieSub", 8, QStringLiteral("Properties"));
    Menu("mnuMovieSize", 5, QStringLiteral("Custom Size"));
    Menu("mnuImageSub", 1, QStringLiteral("Crop"));
    Menu("mnuImageSub", 2, QStringLiteral("Image Filter"));
    Menu("mnuImageSub", 3, QStringLiteral("Image Caption"));
    Menu("mnuFileSub", 14, QStringLiteral("Export"), [this](QWidget* w) {
        auto* format = w->findChild<QPushButton*>(QStringLiteral("cmdFormat"));
        if (!format) {
            faults << QStringLiteral("Export: no Format button");
            return;
        }
        Visit(QStringLiteral("Export Format"), [format] { format->click(); });
    });
    Menu("mnuFileSub", 3, QStringLiteral("Visual Open"));
    Menu("mnuToolsSub", 7, QStringLiteral("Set-up"), [this](QWidget* w) {
        auto* config = qobject_cast<frmConfig*>(w);
        if (!config) return;
        for (int32_t page : {frmConfig::kSkin, frmConfig::kSkinHue}) {
            config->ShowConfigPage(page);
            Walk(w, QStringLiteral("Set-up page %1").arg(page));
        }
        for (int32_t page : {frmConfig::kPreview, frmConfig::kPreviewCheck, frmConfig::kExport,
                             frmConfig::kExportCheck, frmConfig::kFinish, frmConfig::kProblem}) {
            config->ShowDiagPage(page);
            Walk(w, QStringLiteral("Set-up page %1").arg(page));
        }
    });
    Menu("mnuToolsSub", 9, QStringLiteral("Edit Options"));
    Menu("mnuAddInsSub", 0, QStringLiteral("Image Viewer"));
    Menu("mnuAddInsSub", 1, QStringLiteral("Image Packer"));
    Menu("mnuAddInsSub", 3, QStringLiteral("Face Extractor"));
    Menu("mnuAddInsSub", 4, QStringLiteral("Face Locator"));
    Menu("mnuAddInsSub", 5, QStringLiteral("Face Mixer"));
    Menu("mnuAddInsSub", 6, QStringLiteral("Face Library"));
    Menu("mnuFileSub", 0, QStringLiteral("New Project Wizard"));

    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " unreadable texts:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace apptest
