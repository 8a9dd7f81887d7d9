// Every window of the running editor opened as the user opens it, in English with the packaged DejaVu
// Sans, in each skin the program ships, chosen through Tools > Choose Skin...: each shown text fits
// the room its control gives it, stays inside its window, and stands out of what is drawn behind it;
// check and radio marks stand out too; each window lies on the screen, and a window that scrolls is
// walked at each part of its scroll. A fault names the window, the control and its text. It runs at
// scale 1 and at twice the scale (QT_SCALE_FACTOR=2 on 1600x1000).
#include "editor/bindings/DeclaresFace.h"
#include "editor/dialogs/OptionTable.h"
#include "editor/dialogs/config/frmConfig.h"
#include "editor/dialogs/frmEditOption.h"
#include "editor/dialogs/frmProjectWizard.h"
#include "editor/effects/frmEffect.h"
#include "editor/face/FaceSearchBeside.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/face/frmFaceMixer.h"
#include "editor/export/ExportUi.h"
#include "editor/export/clsExport.h"
#include "editor/export/frmExport.h"
#include "editor/export/frmExportFormat.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UILabel.h"
#include "tests/editor/PinnedFont.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/app/AltLetterFaults.h"
#include "tests/support/ReadableWalk.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>

namespace apptest {
namespace {

using testsupport::ContrastRatio;
using testsupport::UnreadableTexts;

// The skin's labels painted into the main window's picture: each shown text (the file name alone
// for the picture-name labels, which fall back on it) fits its label's box in the label's font and
// stands out of the picture behind it.
QStringList UnreadableCanvasTexts(const QString& where) {
    QStringList faults;
    int seen = 0;
    const QImage& picture = Local::MainImage;
    for (const auto& control : Local::uiCont) {
        auto* label = dynamic_cast<UILabel*>(control.get());
        if (!label || !label->Visible || label->Text().isEmpty()) continue;
        ++seen;
        const QFontMetrics fm(Declares::FaceTextFont(label->Font.Name(), label->Font.Size, label->Font.Style));
        QString text = label->Text();
        if (fm.horizontalAdvance(text) > label->Width && (label->ID == 54 || label->ID == 58)) text = Common::FileName(text);
        const QString name = where + QStringLiteral(": skin label %1 \"%2\": ").arg(label->ID).arg(text);
        if (fm.horizontalAdvance(text) > label->Width)
            faults << name + QStringLiteral("needs %1 pixels across, the label gives %2").arg(fm.horizontalAdvance(text)).arg(label->Width);
        if (fm.height() > label->Height + 2)
            faults << name + QStringLiteral("needs %1 pixels high, the label gives %2").arg(fm.height()).arg(label->Height);
        const QColor behind = testsupport::Background(picture, QRect(label->Left, label->Top, label->Width, label->Height));
        const QColor fg = QColor::fromRgb(uint32_t(label->Font.Color) | 0xFF000000u);
        const double ratio = ContrastRatio(fg, behind);
        if (ratio < testsupport::kTextContrast)
            faults << name + QStringLiteral("text %1 on %2 has a contrast of %3:1, below %4:1")
                                 .arg(fg.name(), behind.name()).arg(ratio, 0, 'f', 2).arg(testsupport::kTextContrast);
    }
    if (seen == 0) faults << where + QStringLiteral(": no skin label with a text was shown");
    std::cout << "[ CANVAS   ] " << seen << " skin labels" << std::endl;
    return faults;
}

// The skin's controls in the main window's picture: each lies inside the picture, and no two shown
// controls lie over each other.
QStringList MisplacedCanvasControls(const QString& where) {
    QStringList faults;
    const QRect picture = Local::MainImage.rect();
    std::vector<const UIControl*> shown;
    for (const auto& control : Local::uiCont)
        if (control && control->Visible && control->Width > 0 && control->Height > 0) shown.push_back(control.get());
    const auto box = [](const UIControl* c) { return QRect(c->Left, c->Top, c->Width, c->Height); };
    const auto name = [](const UIControl* c) {
        return QStringLiteral("skin control %1 (%2) at %3,%4 %5x%6")
            .arg(c->ID).arg(c->ContStr).arg(c->Left).arg(c->Top).arg(c->Width).arg(c->Height);
    };
    if (shown.empty()) faults << where + QStringLiteral(": no skin control was shown");
    std::cout << "[ CANVAS   ] " << shown.size() << " skin controls in " << picture.width() << "x" << picture.height() << std::endl;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!picture.contains(box(shown[i])))
            faults << where + QStringLiteral(": %1 crosses the window's edge").arg(name(shown[i]));
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (box(shown[i]).intersects(box(shown[j])))
                faults << where + QStringLiteral(": %1 lies over %2").arg(name(shown[i]), name(shown[j]));
    }
    return faults;
}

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

// The program's export surroundings with one failure put in: the save dialog answers a file in a
// folder that is not there, and the messages are kept rather than shown.
class NowhereToWrite : public ExportUi {
public:
    explicit NowhereToWrite(QString file) : mFile(std::move(file)) {}
    core::FolderItem ChooseOutput(QWidget*, const core::FolderItem&, const QString&, const QString&, const QString&) override {
        return core::FolderItem(mFile);
    }
    void ShowError(const QString& text) override { errors << text; }
    bool AskRetry(const QString& text) override {
        errors << text;
        return false;
    }
    QStringList errors;

private:
    QString mFile;
};

// A skin the program ships: its name and its picture's place on the skin page.
struct ShippedSkin {
    const char* name;
    int32_t tile;
};

class ReadableWindows : public ProgramWiring, public ::testing::WithParamInterface<ShippedSkin> {
protected:
    void SetUp() override {
        ProgramWiring::SetUp();
        ASSERT_TRUE(testsupport::PinFont(QFont(QStringLiteral("DejaVu Sans"), 9)))
            << "the packaged font fonts-dejavu-core is missing";
    }

    // Runs `open`; every window it shows is walked (each page of its tab widgets) once. A question
    // box is answered with `answer` when one is given; the first other window gets what `inside`
    // does in it. Then all are closed, whether they run a loop of their own or not.
    void Visit(const QString& where, const std::function<void()>& open,
               const std::function<void(QWidget*)>& inside = {},
               QMessageBox::StandardButton answer = QMessageBox::NoButton) {
        std::cout << "[ WINDOW   ] " << where.toStdString() << std::endl;
        const QSet<QWidget*> before = ShownWindows();
        struct State {
            bool opened = false, walked = false, done = false;
            int ticks = 0, seen = 0;
            QSet<QWidget*> looked;
        };
        auto state = std::make_shared<State>();
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [=, this] {
            // A face window takes no command while it searches its first picture: it is walked after.
            if (Face::SearchRunning()) return;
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
            state->seen = 0;
            for (QWidget* w : fresh) {
                if (!w->isVisible() || state->looked.contains(w)) continue;
                state->looked.insert(w);
                auto* question = qobject_cast<QMessageBox*>(w);
                const QString name = question ? where + QStringLiteral(" / question") : where;
                std::cout << "[ WALK     ] " << w->metaObject()->className() << std::endl;
                Walk(w, name);
                Stacking(w, name);
                OnScreen(w, name);
                if (question && answer != QMessageBox::NoButton) {
                    if (QAbstractButton* b = question->button(answer)) {
                        b->click();
                        QApplication::processEvents();
                        continue;
                    }
                    faults << name + QStringLiteral(": no button to answer with");
                }
                if (!state->walked) {
                    state->walked = true;
                    if (inside) inside(w);
                }
            }
            if (!state->walked) return;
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
        faults << testsupport::AltLetterFaults(window, where);
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(window)) continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was) continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                faults << UnreadableTexts(window, where + QStringLiteral(" / ") + tabs->tabText(i));
                faults << testsupport::AltLetterFaults(window, where + QStringLiteral(" / ") + tabs->tabText(i));
            }
            tabs->setCurrentIndex(was);
        }
        // A window lower than its content (a screen without room for it) scrolls it: each part is
        // brought into sight in turn, half the view at a time, and every control is seen whole once.
        for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
            QScrollBar* down = area->verticalScrollBar();
            if (!area->isVisibleTo(window) || !area->widget() || down->maximum() == 0) continue;
            const int was = down->value(), step = std::max(1, area->viewport()->height() / 2);
            std::cout << "[ SCROLL   ] " << area->objectName().toStdString() << " up to " << down->maximum() << std::endl;
            QSet<QWidget*> unseen;
            for (QWidget* w : area->widget()->findChildren<QWidget*>())
                if (w->isVisibleTo(window)) unseen.insert(w);
            const auto look = [&] {
                const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
                unseen.removeIf([&view](QWidget* w) { return view.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())); });
            };
            down->setValue(0);
            QApplication::processEvents();
            look();
            for (int value = step;; value += step) {
                down->setValue(std::min(value, down->maximum()));
                QApplication::processEvents();
                look();
                faults << UnreadableTexts(window, where + QStringLiteral(" / scrolled down %1").arg(down->value()));
                if (down->value() >= down->maximum()) break;
            }
            for (const QWidget* w : unseen)
                faults << where + QStringLiteral(": %1 %2 is never shown whole by the scroll")
                                      .arg(QLatin1String(w->metaObject()->className()), w->objectName());
            down->setValue(was);
        }
    }

    // A window lies whole on its screen's available area, title bar included: at twice the scale
    // a screen of 1600x1000 has 800x500 for it.
    void OnScreen(QWidget* w, const QString& where) {
        const QRect area = w->screen()->availableGeometry(), frame = w->frameGeometry();
        if (!area.contains(frame))
            faults << where + QStringLiteral(": the window at %1,%2 %3x%4 leaves the screen's area %5x%6")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                  .arg(area.width()).arg(area.height());
    }

    // A window stays above the others only as a tool window of its own main window does: never
    // above every program's windows, and a tool window always has its window to stay with.
    void Stacking(QWidget* w, const QString& where) {
        if (w->windowFlags() & Qt::WindowStaysOnTopHint)
            faults << where + QStringLiteral(": stays on top of every program's windows");
        if (w->windowType() == Qt::Tool && !w->parentWidget())
            faults << where + QStringLiteral(": a tool window with no window of its own, above every other");
        // a tool window stays above the main window: it leaves the main menu bar free
        const QMenuBar* bar = startup->MainWindow()->findChild<QMenuBar*>();
        if (w->windowType() == Qt::Tool && bar && bar->isVisible()) {
            const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            if (w->frameGeometry().intersects(menus))
                faults << where + QStringLiteral(": the tool window at %1,%2 %3x%4 covers the main menu bar at %5,%6 %7x%8")
                                      .arg(w->frameGeometry().x()).arg(w->frameGeometry().y()).arg(w->frameGeometry().width())
                                      .arg(w->frameGeometry().height()).arg(menus.x()).arg(menus.y()).arg(menus.width()).arg(menus.height());
        }
    }

    // The export window after a run that ended as `ended` says: its texts, and the result's colour
    // against what the window draws behind it.
    void ResultShown(frmExport* dialog, bool ended, const QString& run) {
        const QString where = QStringLiteral("Export after ") + run;
        if (!ended) faults << where + QStringLiteral(": the run did not end so");
        RunEventsFor(100);
        Walk(dialog, where);
        const QLabel* result = dialog->lblPG;
        if (!result->isVisible() || result->text().isEmpty()) {
            faults << where + QStringLiteral(": no result is shown");
            return;
        }
        const QColor text = result->palette().color(QPalette::WindowText);
        const QImage shot = dialog->grab().toImage();
        const QRect box(result->mapTo(dialog, QPoint(0, 0)), result->size());
        const double ratio = ContrastRatio(text, testsupport::Background(shot, box));
        std::cout << "[ RESULT   ] " << run.toStdString() << ": \"" << result->text().toStdString() << "\" "
                  << text.name().toStdString() << " at " << ratio << ":1" << std::endl;
        if (ratio < testsupport::kTextContrast)
            faults << where + QStringLiteral(": the result \"%1\" in %2 stands out by %3:1, below %4:1")
                                  .arg(result->text(), text.name()).arg(ratio, 0, 'f', 2).arg(testsupport::kTextContrast);
    }

    // The formats this system cannot write cannot be chosen, and their descriptions say why.
    void UnavailableFormats(QWidget* w) {
        auto* chooser = qobject_cast<frmExportFormat*>(w);
        if (!chooser) {
            faults << QStringLiteral("Export Format: not the format chooser");
            return;
        }
        for (int i : {1, 5}) {
            const QString name = QStringLiteral("Export Format: \"%1\"").arg(chooser->optFormat[size_t(i)]->text());
            if (chooser->optFormat[size_t(i)]->isEnabled()) faults << name + QStringLiteral(" can be chosen");
            const QLabel* reason = chooser->lblFormat[size_t(i)];
            if (!reason->isVisible() || !reason->isEnabled() || !reason->text().contains(QStringLiteral("Not available on this system")))
                faults << name + QStringLiteral(" does not say it is not available: \"%1\"").arg(reason->text());
        }
    }

    void Menu(const char* name, int32_t index, const QString& where, const std::function<void(QWidget*)>& inside = {}) {
        Visit(where, [=, this] { Choose(name, index); }, inside);
    }

    QStringList faults;
};

TEST_P(ReadableWindows, EveryTextFitsAndStandsOutInEveryWindow) {
    // Two pictures deep in folders of long names, as a user's photos lie: their paths are longer
    // than the lists that show them.
    AnswerTheSetUp();
    const std::string folder = "Pictures of the family/Holidays by the sea in the summer of 2026/Samples/";
    QDir().mkpath(QString::fromStdString(data.File(folder)));
    ASSERT_EQ(Start({Picture(folder + "Child 1.png", 160, 120), Picture(folder + "Child 2.png", 200, 100)}), -1)
        << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);
    ASSERT_TRUE(Local::EDIT && Local::MORPH && Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
    // The skin is reached by a switch from each of the others, as a user who tries them all.
    const ShippedSkin skin = GetParam();
    for (int32_t tile : {(skin.tile + 1) % 3, (skin.tile + 2) % 3, skin.tile}) ChooseSkin(tile);
    ASSERT_EQ(Local::PROF->NowSkin(), QLatin1String(skin.name));
    // The main window as it starts, and as large as the screen lets it be, as maximised.
    QWidget* window = startup->MainWindow();
    const QRect started = window->geometry();
    for (const QRect& place : {started, window->screen()->availableGeometry()}) {
        window->setGeometry(place);
        RunEventsFor(300);
        const QString main = QStringLiteral("main window %1x%2, skin %3")
                                 .arg(window->width()).arg(window->height()).arg(QLatin1String(skin.name));
        faults << UnreadableTexts(window, main);
        faults << UnreadableCanvasTexts(main);
        faults << MisplacedCanvasControls(main);
    }
    window->setGeometry(started);
    RunEventsFor(300);

    Menu("mnuSeqSub", 16, QStringLiteral("Sequence Length"));
    Menu("mnuSeqSub", 17, QStringLiteral("Morph Type"));
    Menu("mnuSeqSub", 19, QStringLiteral("Feature Curve"));
    Menu("mnuSeqSub", 20, QStringLiteral("Shape Curve"));
    Menu("mnuSeqSub", 21, QStringLiteral("Master Curve"));
    Menu("mnuSeqSub", 22, QStringLiteral("Track Curve"),
         [this](QWidget* w) { faults << testsupport::UnnamedControls(w, QStringLiteral("Track Curve")); });
    Menu("mnuSeqSub", 24, QStringLiteral("Camera"),
         [this](QWidget* w) { faults << testsupport::UnnamedControls(w, QStringLiteral("Camera")); });
    Menu("mnuSeqSub", 26, QStringLiteral("Sequence Effects"));
    Menu("mnuSeqSub", 27, QStringLiteral("Sequence Filter"));
    Menu("mnuSeqSub", 28, QStringLiteral("Sequence Caption"));
    Menu("mnuMovieSub", 1, QStringLiteral("Movie Length"));
    Menu("mnuMovieSub", 3, QStringLiteral("Movie Effects"), [this](QWidget* w) {
        auto* effects = qobject_cast<frmEffect*>(w);
        if (!effects) {
            faults << QStringLiteral("Movie Effects: not the effects window");
            return;
        }
        QPushButton* colour = effects->cmdEffects[frmEffect::kColour];
        Visit(QStringLiteral("Colour chooser"), [colour] { colour->click(); });
    });
    Menu("mnuMovieSub", 4, QStringLiteral("Movie Filter"));
    Menu("mnuMovieSub", 5, QStringLiteral("Movie Caption"));
    Menu("mnuMovieSub", 8, QStringLiteral("Properties"));
    Menu("mnuMovieSize", 5, QStringLiteral("Custom Size"),
         [this](QWidget* w) { faults << testsupport::UnnamedControls(w, QStringLiteral("Custom Size")); });
    Menu("mnuImageSub", 1, QStringLiteral("Crop"));
    Menu("mnuImageSub", 2, QStringLiteral("Image Filter"));
    Menu("mnuImageSub", 3, QStringLiteral("Image Caption"));
    // The export window with each format it offers chosen, the chooser of formats, and the window
    // after a finished and after a failed export.
    Menu("mnuFileSub", 14, QStringLiteral("Export"), [this](QWidget* w) {
        auto* dialog = qobject_cast<frmExport*>(w);
        if (!dialog) {
            faults << QStringLiteral("Export: not the export window");
            return;
        }
        const QAbstractItemModel* formats = dialog->cboFormat->model();
        for (int i = 0; i < dialog->cboFormat->count(); ++i) {
            if (!(formats->flags(formats->index(i, 0)) & Qt::ItemIsEnabled)) continue;
            dialog->cboFormat->setCurrentIndex(i);
            Walk(w, QStringLiteral("Export as %1").arg(dialog->cboFormat->itemText(i)));
        }
        Visit(QStringLiteral("Export Format"), [dialog] { dialog->cmdFormat->click(); },
              [this](QWidget* chooser) { UnavailableFormats(chooser); });
        dialog->cboFormat->setCurrentIndex(0);
        {
            const QString file = QString::fromStdString(data.File("exported")) + QStringLiteral("/frame.png");
            QDir().mkpath(QFileInfo(file).path());
            Answering<QFileDialog> save([&file](QFileDialog* d) { TypeFileName(d, file); });
            dialog->cmdOK->click();
            if (!save.shown) faults << QStringLiteral("Export: the start button did not ask where to write");
        }
        ResultShown(dialog, Local::EXPORT->ErrorCode() == clsExport::kSuccessful, QStringLiteral("a finished export"));
        // A web page under a long name: its page and both movies on the result line, every name whole
        // in the tip.
        dialog->cboFormat->setCurrentIndex(clsExport::kHTML - 1);
        {
            const QString head = QStringLiteral("Klasse 5b \u00d6lm\u00fchle Zeitraffer vom Sommerfest 2026 (Schnitt)");
            const QString file = QString::fromStdString(data.File("exported")) + QLatin1Char('/') + head + QStringLiteral(".html");
            Answering<QFileDialog> save([&file](QFileDialog* d) { TypeFileName(d, file); });
            dialog->cmdOK->click();
            if (!save.shown) faults << QStringLiteral("Export as a web page: the start button did not ask where to write");
            const QString tip = dialog->lblSet[7]->toolTip();
            if (tip != QStringList{head + QStringLiteral(".html,"), head + QStringLiteral(".swf,"), head + QStringLiteral(".mp4")}.join(u'\n'))
                faults << QStringLiteral("Export as a web page: the result's tip \"%1\" does not name its three files").arg(tip);
        }
        ResultShown(dialog, Local::EXPORT->ErrorCode() == clsExport::kSuccessful, QStringLiteral("a finished page export"));
        dialog->cboFormat->setCurrentIndex(0);
        // A folder that is not there takes no pictures: the run fails.
        auto failing = std::make_shared<NowhereToWrite>(QString::fromStdString(data.File("gone")) + QStringLiteral("/frame.png"));
        Local::EXPORT->SetUi(failing);
        dialog->cmdOK->click();
        Local::EXPORT->SetUi(nullptr);
        if (failing->errors.isEmpty()) faults << QStringLiteral("Export into a missing folder: no message");
        ResultShown(dialog, Local::EXPORT->ErrorCode() == clsExport::kError, QStringLiteral("a failed export"));
    });
    Menu("mnuFileSub", 3, QStringLiteral("Visual Open"));
    // A project of 16 KiB in the folder the dialog shows: its name, size, type and date fit their
    // columns.
    Menu("mnuFileSub", 4, QStringLiteral("Open file dialog"), [this](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog) {
            faults << QStringLiteral("Open file dialog: not a file dialog");
            return;
        }
        QFile project(dialog->directory().filePath(QStringLiteral("Portrait morph.blp")));
        ASSERT_TRUE(project.open(QIODevice::WriteOnly));
        project.write(QByteArray(16 * 1024, 'x'));
        project.close();
        for (int i = 0; i < 100 && dialog->findChild<QTreeView*>()->model()->rowCount(dialog->findChild<QTreeView*>()->rootIndex()) == 0; ++i)
            RunEventsFor(20);
        Walk(w, QStringLiteral("Open file dialog with a project"));
        QFile::remove(project.fileName());
    });
    Menu("mnuFileSub", 10, QStringLiteral("Save As file dialog"));
    Menu("mnuToolsSub", 7, QStringLiteral("Set-up"), [this](QWidget* w) {
        auto* config = qobject_cast<frmConfig*>(w);
        if (!config) return;
        for (int32_t page : {frmConfig::kSkin, frmConfig::kSkinHue}) {
            config->ShowConfigPage(page);
            Walk(w, QStringLiteral("Set-up page %1").arg(page));
        }
        for (int32_t page : {frmConfig::kPreview, frmConfig::kPreviewCheck, frmConfig::kSpeed, frmConfig::kExport,
                             frmConfig::kExportCheck, frmConfig::kFinish, frmConfig::kProblem}) {
            config->ShowDiagPage(page);
            Walk(w, QStringLiteral("Set-up page %1").arg(page));
        }
    });
    // Each dot kind's row of styles: the symbols, drawn in the kind's colour, stand out of the
    // ground of every cell but the chosen one (which has its own grey). The pixels cannot tell a
    // white symbol on white from no symbol, so the kind's colour is measured against the ground.
    Menu("mnuToolsSub", 9, QStringLiteral("Edit Options"), [this](QWidget* w) {
        auto* options = qobject_cast<frmEditOption*>(w);
        if (!options) {
            faults << QStringLiteral("Edit Options: not the options window");
            return;
        }
        for (int kind = 0; kind < 3; ++kind) {
            const QImage row = options->pDot[size_t(kind)]->grab().toImage();
            const QColor mark = QColor::fromRgb(options->DotColor[size_t(kind)] | 0xFF000000u);
            for (int cell = 0; cell * EditOptions::kDotCell + EditOptions::kDotCell <= row.width(); ++cell) {
                if (cell == options->DotStyle[size_t(kind)]) continue;
                // the ground is what the cell's edge shows: a filled symbol covers most of its middle
                const QRect box(cell * EditOptions::kDotCell, 0, EditOptions::kDotCell, row.height());
                const QColor ground = testsupport::Background(row, box, box.adjusted(1, 1, -1, -1));
                const double ratio = ContrastRatio(mark, ground);
                if (ratio < testsupport::kMarkContrast)
                    faults << QStringLiteral("Edit Options: dot kind %1, style %2: symbol %3 on %4 at %5:1, below %6:1")
                                  .arg(kind).arg(cell).arg(mark.name(), ground.name()).arg(ratio, 0, 'f', 2)
                                  .arg(testsupport::kMarkContrast);
            }
        }
    });
    Menu("mnuAddInsSub", 0, QStringLiteral("Image Viewer"));
    Menu("mnuAddInsSub", 1, QStringLiteral("Image Packer"));
    Menu("mnuAddInsSub", 3, QStringLiteral("Face Extractor"));
    Menu("mnuAddInsSub", 4, QStringLiteral("Face Locator"), [this](QWidget* w) {
        auto* locator = qobject_cast<frmFaceLocator*>(w);
        if (!locator) {
            faults << QStringLiteral("Face Locator: not the locator");
            return;
        }
        Visit(QStringLiteral("Face Selector"), [locator] { locator->cmdFaceSelect->click(); });
        Visit(QStringLiteral("Face Model"), [locator] { locator->cmdFaceModel->click(); });
    });
    Menu("mnuAddInsSub", 5, QStringLiteral("Face Mixer"), [this](QWidget* w) {
        if (!dynamic_cast<frmFaceMixer*>(w)) faults << QStringLiteral("Face Mixer: not the mixer");
        faults << testsupport::UnnamedControls(w, QStringLiteral("Face Mixer"));
    });
    Menu("mnuAddInsSub", 6, QStringLiteral("Face Library"));
    // The project has changed, so the save question comes first; No goes on to the wizard, whose
    // pages of a list morph are walked as the user steps through them.
    const auto hooks = frmProjectWizard::Hooks();
    frmProjectWizard::Hooks().ChooseFiles = [this](QWidget*) {
        return std::vector<core::FolderItem>{core::FolderItem(Picture("c.png", 300, 200)),
                                             core::FolderItem(Picture("d.png", 200, 300))};
    };
    Visit(QStringLiteral("New Project Wizard"), [this] { Choose("mnuFileSub", 0); },
          [this](QWidget* w) {
              auto* wizard = qobject_cast<frmProjectWizard*>(w);
              if (!wizard) {
                  faults << QStringLiteral("New Project Wizard: not the wizard");
                  return;
              }
              const auto page = [&](const QString& name) {
                  Walk(w, QStringLiteral("New Project Wizard page %1 (%2)").arg(wizard->NowShowNo).arg(name));
              };
              wizard->cmdNext->click();
              page(QStringLiteral("type"));
              wizard->optType[2]->click();
              wizard->cmdNext->click();
              page(QStringLiteral("pictures"));
              wizard->cmdFile[2]->click();
              page(QStringLiteral("pictures added"));
              wizard->cmdNext->click();
              page(QStringLiteral("movie"));
              wizard->cmdNext->click();
              page(QStringLiteral("effects"));
              wizard->cmdNext->click();
              page(QStringLiteral("dots"));
          },
          QMessageBox::No);
    frmProjectWizard::Hooks() = hooks;

    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " unreadable texts in skin " << skin.name << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skins, ReadableWindows,
                         ::testing::Values(ShippedSkin{"Standard", 0}, ShippedSkin{"MAC", 1}, ShippedSkin{"Blue", 2}),
                         [](const ::testing::TestParamInfo<ShippedSkin>& skin) { return std::string(skin.param.name); });

}  // namespace
}  // namespace apptest
