// The gesture replays' bench and player.
#include "tests/editor/edit/GestureReplay.h"
#include "tests/editor/edit/CanvasPixel.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInProjectHost.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIControl.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/SkinObjects.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/ui/skin/DropSkinControls.h"

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTest>
#include <QWindow>


namespace edittest {

namespace {

// Both key pictures have this size. At the 100 % view a script's coordinates are picture pixels,
// so x from 0 to 159 and y from 0 to 119 fall inside the picture.
constexpr int32_t kWidth = 160, kHeight = 120;

// The canvas drops an error raised by an event, as the application does; a replay fails on it.
template <typename F>
bool Reported(const char* what, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << " raised: " << e.what();
        // Thrown on after the failure is recorded, so the caller's control flow is the same as
        // without the wrapper. ADD_FAILURE alone does not leave the function.
        throw;
    }
}

std::shared_ptr<clsFrame> KeyFrame(int32_t slot, const core::FolderItem& picture) {
    auto frame = std::make_shared<clsFrame>();
    frame->Index(slot);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. A picture that does not load is reported, and the frame is still built and returned.
    EXPECT_TRUE(frame->LoadSource(picture, false, false, true));
    frame->ViewMode(4);  // 100 %: a pixel of the view is a pixel of the picture
    frame->CreateFrame();
    return frame;
}

}  // namespace

// Builds the bench from the bottom up: the graphics context, the engine, settings and model, then
// canvas, skin and editor, and last the two key frames. A failed ASSERT leaves at that point and
// the test body is skipped, but TearDown still runs, so it has to cope with a bench that is only
// partly built.
void GestureReplay::SetUp() {
    ASSERT_TRUE(mGL.IsReady()) << mGL.Error();
    ASSERT_TRUE(mGL.MakeCurrent());
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    ASSERT_TRUE(Declares::libGraphInit());
    // Set between the two engine calls, so that TearDown shuts the engine down even when the
    // second initialisation fails, and leaves it alone when the first one did.
    mStarted = true;
    int32_t maxWidth = 0, maxHeight = 0;
    ASSERT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false), 1);
    Local::PROF = mSandbox.Open();
    ASSERT_TRUE(QDir().mkpath(mSandbox.Documents().NativePath()));
    Model::SetHost(std::make_shared<edittest::StandInEditModelHost>());
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();

    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    mCanvas = std::make_unique<UIMainCanvas>();
    mCanvas->resize(1024, 768);
    UI::Neighbours.PB = mCanvas.get();
    Skin::FillUINeighbours();
    // The main window as the skin's layout pass sees it: the window of the host's size.
    Skin::Neighbours.WindowSize = [host = mEditHost.get()] {
        return QSize(host->layout.windowWidth, host->layout.windowHeight);
    };
    // Writes into the same layout that WindowSize reads, so a resize asked for by the skin is seen
    // by its next size query. The lambdas hold a plain pointer to the host, which must therefore
    // live until TearDown resets the table.
    Skin::Neighbours.ResizeWindow = [host = mEditHost.get()](int32_t w, int32_t h) {
        host->layout.windowWidth = w;
        host->layout.windowHeight = h;
    };
    Skin::Neighbours.MinimumSize = [](int32_t, int32_t) {};
    Skin::Neighbours.Playing = [host = mEditHost.get()] { return host->playTimer; };
    Skin::Neighbours.StoryboardVisible = [host = mEditHost.get()] { return host->storyboardVisible; };
    Skin::Neighbours.SeqWindowShow = [] {};
    Local::SKIN = std::make_shared<clsSkin>();
    Local::SKIN->InitSkin();
    Edit::SetHost(mEditHost);
    Edit::SetProjectHost(std::make_shared<edittest::StandInProjectHost>());
    Local::EDIT = std::make_shared<clsEdit>();
    Edit::FillUINeighbours();
    Edit::FillSkinNeighbours();
    // Whether the editor took each press, as the canvas hears it.
    auto down = UI::Neighbours.CheckMouseDown;
    // The editor's own handler was copied out first and is captured by value, so the wrapper calls
    // that one and not itself. The wrapping has to come after Edit::FillUINeighbours, which would
    // otherwise leave nothing to wrap or overwrite the wrapper.
    UI::Neighbours.CheckMouseDown = [this, down](int32_t i, float x, float y) {
        ++mEvents[0];
        // When the handler throws, this assignment is not reached: the press is counted, but the
        // flag keeps the answer of the press before it.
        mPressTaken = Reported("press", [&] { return down(i, x, y); });
        return mPressTaken;
    };
    auto drag = UI::Neighbours.CheckMouseDrag;
    UI::Neighbours.CheckMouseDrag = [this, drag](int32_t i, float x, float y) {
        ++mEvents[1];
        // Drag, release and hover handlers return nothing; the true only gives Reported a value to
        // pass on.
        Reported("drag", [&] { drag(i, x, y); return true; });
    };
    auto up = UI::Neighbours.CheckMouseUp;
    UI::Neighbours.CheckMouseUp = [this, up](int32_t i, float x, float y) {
        ++mEvents[2];
        Reported("release", [&] { up(i, x, y); return true; });
    };
    auto hover = UI::Neighbours.CheckMouseMove;
    UI::Neighbours.CheckMouseMove = [this, hover](int32_t i, float x, float y) {
        ++mEvents[3];
        Reported("hover", [&] { hover(i, x, y); return true; });
    };
    // The main window's part: which sections of the canvas take the pointer.
    UI::Neighbours.Layout = [] {
        UI::CanvasLayout layout;
        layout.ViewMode = Local::SKIN->ViewMode();
        layout.EditArea = true;
        layout.Preview = true;
        layout.PreviewPanel = true;
        return layout;
    };
    Edit().InitActionString();
    // The capture is a global that outlives a test, so it is cleared here and again in TearDown. A
    // control left captured by one replay would otherwise carry over into the next.
    Common::CaptureID = Common::kNoCapture;

    std::array<std::shared_ptr<clsFrame>, 2> frames;
    const QColor colours[2] = {QColor(200, 80, 40), QColor(40, 80, 200)};
    for (int32_t i = 0; i <= 1; ++i) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(colours[i]);
        // The pictures go through real files because LoadSource takes a file item. Each is one
        // plain colour, and the two differ, so the frames can be told apart on the canvas.
        const core::FolderItem file = mSandbox.Documents().Child(QStringLiteral("face%1.png").arg(i));
        ASSERT_TRUE(image.save(file.NativePath()));
        frames[size_t(i)] = KeyFrame(i, file);
    }
    Local::NOWSEQ->SF = frames;
    Local::NOWSEQ->PopSF();
    Local::MORPH->SetSegment();
    mEditHost->InitView();
    for (int32_t n = 0; n <= 1; ++n) Edit().InitShowEditFrame(n, clsEdit::kNoPoint, clsEdit::kNoPoint);
    // The history starts again only now that both frames are loaded and shown, so that the
    // script's steps are not mixed with those of the setup.
    Edit().Undo.Clear(false);
    Edit().Undo.Init();
    Edit().SetNowDo(8);
    mCanvas->show();
    // The mouse and key events are sent to the canvas's native window, which exists only once the
    // canvas is shown. Waiting for the exposure keeps the first step from arriving too early.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mCanvas.get()));
    // Dropped last, so that the host's call list holds only what the replay itself causes.
    mEditHost->calls.clear();
}

// Takes the bench down roughly in reverse, and puts the globals back to their empty state so that
// the next test starts without leftovers. It also runs after a SetUp that stopped early, hence the
// checks on the canvas and on mStarted.
void GestureReplay::TearDown() {
    // A script may end with a button down. It is released while the editor and canvas still exist,
    // so that the pressed state does not reach the next test.
    if (mHeld != Qt::NoButton && mCanvas)
        QTest::mouseRelease(mCanvas->windowHandle(), mHeld, mModifiers, QPoint(1, 1));
    if (mCanvas && mModifiers != Qt::NoModifier) QTest::keyRelease(mCanvas->windowHandle(), Qt::Key_Shift, {});
    Local::EDIT.reset();
    Edit::SetHost(nullptr);
    Edit::SetProjectHost(nullptr);
    Local::SKIN.reset();
    skintest::DropSkinControls();
    // The table holds lambdas that capture this fixture and a plain pointer to the canvas. It is
    // emptied before the canvas is destroyed, so an event during destruction cannot reach the
    // editor, which is already gone.
    UI::Neighbours = UI::UINeighbours();
    Skin::Neighbours = Skin::SkinNeighbours();
    mCanvas.reset();
    Local::LAN.reset();
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    Local::EFView = {};
    Local::PScale = {};
    Local::NoAutoChange = false;
    Local::EditObjectTotal = 0;
    Local::ResourcesFolder(core::FolderItem());
    Local::EF = {};
    Local::NOWSEQ.reset();
    Local::MORPH.reset();
    Local::PTBuf.clear();
    Local::CLBuf.clear();
    Model::SetHost(nullptr);
    Local::PROF.reset();
    if (mStarted) {
        // The engine is shut down with its context current, which other code may have changed
        // since SetUp, and only after the frames, sequence and movie have been released.
        mGL.MakeCurrent();
        Declares::libMorphEnd();
        Declares::libGraphQuit();
    }
    Declares::EngineLibraryFile(QString());
    Common::CaptureID = Common::kNoCapture;
}

// Turns a point of window v's view into a whole canvas pixel. It reads the window's canvas object
// as it is now, so the same script coordinates can land on another pixel after a scroll or zoom.
QPoint GestureReplay::WindowPoint(int32_t v, float x, float y) const {
    return edittest::NearestCanvasPixel(*Local::PSF[size_t(v)], x, y);
}

void GestureReplay::Mouse(const QString& what, int32_t v, float x, float y, Qt::MouseButton button) {
    QWindow* window = mCanvas->windowHandle();
    const QPoint at = WindowPoint(v, x, y);
    // The system pointer goes along: the controls ask where it is after a click.
    QCursor::setPos(mCanvas->mapToGlobal(at));
    if (what == QLatin1String("move") || what == QLatin1String("drag")) {
        // The pointer arrives from the pixel beside the point, so the point itself is a move.
        QTest::mouseMove(window, at + QPoint(1, 0));
        QTest::mouseMove(window, at);
    } else if (what == QLatin1String("press")) {
        QTest::mouseMove(window, at + QPoint(1, 0));
        QTest::mouseMove(window, at);
        QTest::mousePress(window, button, mModifiers, at);
        // Remembered for the matching release, and for TearDown if the script never releases.
        mHeld = button;
    } else if (what == QLatin1String("release")) {
        // The button that is down wins over the argument: after "rpress 0 10 10", the step
        // "release 0 12 12" passes the left button but releases the right one. The argument counts
        // only when nothing is held.
        QTest::mouseRelease(window, mHeld == Qt::NoButton ? button : mHeld, mModifiers, at);
        mHeld = Qt::NoButton;
    }
}

// The flag changes before the event is sent, so a key press carries its own modifier and a key
// release no longer does. Later mouse events carry whatever is left in mModifiers.
void GestureReplay::Modifier(Qt::Key key, Qt::KeyboardModifier flag, bool down) {
    if (down)
        mModifiers |= flag;
    else
        mModifiers &= ~flag;
    if (down)
        QTest::keyPress(mCanvas->windowHandle(), key, mModifiers);
    else
        QTest::keyRelease(mCanvas->windowHandle(), key, mModifiers);
}

// Runs a script of one step per line, in order. Text after '#' is cut off and runs of blanks count
// as one, so "band 0 10 20 50 60  # pick" becomes six words. Lines with no words are skipped,
// which is why Step may read w[0] unchecked.
void GestureReplay::Play(const QString& script) {
    for (QString line : script.split(QLatin1Char('\n'))) {
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0) line.truncate(hash);
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty()) Step(words);
    }
}

void GestureReplay::Step(const QStringList& w) {
    const QString& verb = w[0];
    // A missing number fails the test but counts as 0, so the step is still carried out and the
    // rest of the script still plays.
    auto num = [&](qsizetype k) {
        if (k >= w.size()) {
            ADD_FAILURE() << "missing number in: " << w.join(' ').toStdString();
            return 0.0f;
        }
        return w[k].toFloat();
    };
    // The switch is the third word, as in "sync add on". Any other word, or none, means off.
    const bool on = w.size() > 2 && (w[2] == QLatin1String("on") || w[2] == QLatin1String("down"));
    if (verb == QLatin1String("move") || verb == QLatin1String("press") || verb == QLatin1String("drag") ||
        verb == QLatin1String("release")) {
        Mouse(verb, int32_t(num(1)), num(2), num(3), Qt::LeftButton);
    } else if (verb == QLatin1String("rpress")) {
        Mouse(QStringLiteral("press"), int32_t(num(1)), num(2), num(3), Qt::RightButton);
    } else if (verb == QLatin1String("click")) {
        Mouse(QStringLiteral("press"), int32_t(num(1)), num(2), num(3), Qt::LeftButton);
        Mouse(QStringLiteral("release"), int32_t(num(1)), num(2), num(3), Qt::LeftButton);
    } else if (verb == QLatin1String("band")) {
        // For "band 0 10 20 50 60" the button goes down at (10, 20), is dragged to (30, 40) and
        // then to (50, 60), and is released there.
        const int32_t v = int32_t(num(1));
        Mouse(QStringLiteral("press"), v, num(2), num(3), Qt::LeftButton);
        // Halfway first, so the drag has steps as a hand makes them.
        Mouse(QStringLiteral("drag"), v, (num(2) + num(4)) / 2, (num(3) + num(5)) / 2, Qt::LeftButton);
        Mouse(QStringLiteral("drag"), v, num(4), num(5), Qt::LeftButton);
        Mouse(QStringLiteral("release"), v, num(4), num(5), Qt::LeftButton);
    } else if (verb == QLatin1String("shift") || verb == QLatin1String("alt") || verb == QLatin1String("ctrl")) {
        const bool down = w.size() > 1 && w[1] == QLatin1String("down");
        if (verb == QLatin1String("shift")) Modifier(Qt::Key_Shift, Qt::ShiftModifier, down);
        if (verb == QLatin1String("alt")) Modifier(Qt::Key_Alt, Qt::AltModifier, down);
        if (verb == QLatin1String("ctrl")) Modifier(Qt::Key_Control, Qt::ControlModifier, down);
    } else if (verb == QLatin1String("key")) {
        // The main window's key handler: the tool letters while the edit tool's button is enabled,
        // and the space bar's hand.
        const QString key = w.value(1);
        if (key == QLatin1String("space")) {
            Edit().ALTHand(w.value(2) == QLatin1String("down"));
        } else {
            // The letter's place in the string gives the tool: "E" is at 0 and picks tool 8, "T"
            // is at 4 and picks tool 12. Lower-case letters are not found and do nothing, and a
            // held Ctrl blocks the choice.
            const qsizetype k = QStringLiteral("EADHTW").indexOf(key);
            if (k >= 0 && Local::uiCont[8]->Enabled && !(mModifiers & Qt::ControlModifier))
                Edit().SetNowDo(8 + int32_t(k));
        }
    } else if (verb == QLatin1String("tool")) {
        Edit().SetNowDo(int32_t(num(1)));
    } else if (verb == QLatin1String("mode")) {
        Edit().SetDotLineMode(w.value(1) == QLatin1String("dot") ? 14 : 15);
    } else if (verb == QLatin1String("sync")) {
        clsProfile& p = *Local::PROF;
        const QString what = w.value(1);
        if (what == QLatin1String("add")) p.AddDotSync(on);
        if (what == QLatin1String("jump")) p.AddDotJump(on);
        if (what == QLatin1String("source")) p.SyncSource(on);
        if (what == QLatin1String("preview")) p.SyncPreview(on);
    } else if (verb == QLatin1String("undo")) {
        // With nothing to undo the step passes silently, as a disabled menu item would; redo below
        // does the same. A script that relies on the step should check the result in the dump.
        if (Edit().Undo.UndoEnabled()) Edit().Undo.DoUndo();
    } else if (verb == QLatin1String("redo")) {
        if (Edit().Undo.RedoEnabled()) Edit().Undo.DoRedo();
    } else if (verb == QLatin1String("delete")) {
        Edit().DeleteSelectDots(13);
    } else if (verb == QLatin1String("cut")) {
        Edit().DeleteSelectDots(15);
    } else if (verb == QLatin1String("transform")) {
        // Needs a visible pick box. Without one the step is skipped and no failure is recorded.
        if (Edit().PickBoxVisible) Edit().TransformSelect(int64_t(num(1)));
    } else {
        ADD_FAILURE() << "unknown step: " << w.join(' ').toStdString();
    }
}

std::vector<Local::KEYPOINT> GestureReplay::Dots(int32_t i) {
    const clsFrame& f = *Local::EF[size_t(i)];
    // TotalPT says how many entries count; the array may be longer, and what lies beyond is not
    // part of the frame. The result is a copy, so it stays as it was while the replay goes on.
    return {f.PT.begin(), f.PT.begin() + f.TotalPT};
}

// Gives each counted line as its two dot numbers, for example "3-5", in stored order and with the
// ends not sorted, so "5-3" is a different result.
std::vector<QString> GestureReplay::Lines(int32_t i) {
    const clsFrame& f = *Local::EF[size_t(i)];
    std::vector<QString> lines;
    for (int32_t k = 0; k < f.TotalCL; ++k)
        lines.push_back(QStringLiteral("%1-%2").arg(f.CL[size_t(k)].Dot0).arg(f.CL[size_t(k)].Dot1));
    return lines;
}

// Adds the same dots in the same order to both frames, so that they match by index. The history is
// restarted afterwards, so a script's undo does not take the seeded dots away.
void GestureReplay::SeedDots(const std::vector<std::pair<float, float>>& dots) {
    for (const auto& frame : Local::EF) {
        for (const auto& [x, y] : dots) frame->DotAdd(x, y, Local::Paired);
        frame->DotRefresh();
    }
    Edit().Undo.Clear(false);
    Edit().Undo.Init();
}

// The numbers are dot indices and are stored unchecked as 16-bit values, so the dots should be
// seeded first. As with the dots, both frames get the same lines and the history starts again.
void GestureReplay::SeedLines(const std::vector<std::pair<int32_t, int32_t>>& lines) {
    for (const auto& frame : Local::EF) {
        for (const auto& [a, b] : lines) {
            Local::CONNECTLINE l{};
            l.Dot0 = int16_t(a);
            l.Dot1 = int16_t(b);
            // Cuts off spare entries beyond the count, so that the new line lands at index
            // TotalCL. With eight entries and a count of 2, the array shrinks to two, the line
            // goes to index 2 and the count becomes 3.
            frame->CL.resize(size_t(frame->TotalCL));
            frame->CL.push_back(l);
            ++frame->TotalCL;
        }
        frame->DotRefresh();
    }
    Edit().Undo.Clear(false);
    Edit().Undo.Init();
}

// Collects the state a replay is judged by: both frames' dots and lines, the selection, the
// gesture in progress and the undo history. It reads the live globals, so it must be called before
// TearDown.
QJsonObject GestureReplay::Dump() const {
    QJsonObject out;
    QJsonArray frames;
    for (int32_t i = 0; i <= 1; ++i) {
        QJsonObject frame;
        QJsonArray dots;
        for (const Local::KEYPOINT& d : Dots(i))
            dots.append(QJsonArray{double(d.x), double(d.y), int(d.Status), int(d.Selected)});
        QJsonArray lines;
        for (const QString& l : Lines(i)) lines.append(l);
        frame[QStringLiteral("dots")] = dots;
        frame[QStringLiteral("lines")] = lines;
        frame[QStringLiteral("hasSelect")] = Local::EF[size_t(i)]->HasSelect();
        frames.append(frame);
    }
    out[QStringLiteral("frames")] = frames;
    const clsEdit& e = *Local::EDIT;
    QJsonObject selection;
    QJsonArray objects;
    // Bounded by the global count and by the array's own size, since the two are kept separately.
    for (int32_t k = 0; k < Local::EditObjectTotal && k < int32_t(e.EditObjectNo.size()); ++k)
        objects.append(e.EditObjectNo[size_t(k)]);
    selection[QStringLiteral("objects")] = objects;
    selection[QStringLiteral("box")] = e.PickBoxVisible;
    selection[QStringLiteral("zone")] = QJsonArray{double(e.SelZone.x1), double(e.SelZone.y1), double(e.SelZone.x2),
                                                   double(e.SelZone.y2)};
    QJsonArray shown;
    for (size_t k = 0; k < 8; ++k)
        shown.append(QJsonArray{double(e.BlockPickPoint[k][1].x), double(e.BlockPickPoint[k][1].y)});
    selection[QStringLiteral("handles")] = shown;
    out[QStringLiteral("selection")] = selection;
    QJsonObject gesture;
    gesture[QStringLiteral("tool")] = e.NowDoID;
    gesture[QStringLiteral("mouse")] = e.MouseID;
    gesture[QStringLiteral("pickMode")] = e.PickMode;
    gesture[QStringLiteral("pickFunc")] = e.PickFunc;
    gesture[QStringLiteral("window")] = e.EditIndex();
    gesture[QStringLiteral("selectStart")] = e.SelectStart;
    // The answer to the latest press only; the counts in the next entry are of presses, drags,
    // releases and hovers, in that order, since the fixture was set up.
    gesture[QStringLiteral("pressTaken")] = mPressTaken;
    gesture[QStringLiteral("events")] = QJsonArray{mEvents[0], mEvents[1], mEvents[2], mEvents[3]};
    out[QStringLiteral("gesture")] = gesture;
    QJsonObject undo;
    QJsonArray steps;
    // Starts at 1, leaving out the entry at index 0. An empty list is fine too, as the loop then
    // does not run.
    for (size_t k = 1; k < e.Undo.Steps().size(); ++k)
        steps.append(QJsonArray{e.Undo.Steps()[k].Action, e.Undo.Steps()[k].ActionOn});
    undo[QStringLiteral("steps")] = steps;
    undo[QStringLiteral("position")] = e.Undo.Position();
    undo[QStringLiteral("total")] = e.Undo.Total();
    // The menu texts come from the host, so they show what the editor last told its window and not
    // what the history would say now.
    undo[QStringLiteral("undoText")] = mEditHost->menuText[0];
    undo[QStringLiteral("redoText")] = mEditHost->menuText[1];
    out[QStringLiteral("undo")] = undo;
    return out;
}

}  // namespace edittest
