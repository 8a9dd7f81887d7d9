// The project dialogs' bench.
#include "tests/editor/dialogs/DialogFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/PinnedFont.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTest>


namespace dialogtest {
namespace {

// `at` is in the widget's own coordinates and goes in unchanged. `held` is the state after the
// event, so a release passes no button.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void DialogFixture::SetUp() {
    EditFixture::SetUp();
    // A fixed style and a pinned font keep the platform's theme out of the kept pictures.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(testsupport::PinFont(testsupport::DejaVuPixels(11)))
        << "the packaged font fonts-dejavu-core is missing";
    // These globals outlive a test, so they are cleared here and again in TearDown, and one test's
    // choice does not reach the next.
    Local::ChooseCancel = false;
    Local::ChooseEColor = {};
}

void DialogFixture::TearDown() {
    Local::ChooseCancel = false;
    Local::ChooseEColor = {};
    Local::ChooseEColorARGB = 0;
    EditFixture::TearDown();
}

void DialogFixture::TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// QLineEdit reports the end of an edit on Return or on losing focus, so `next` has to be a widget
// that can take the focus.
void DialogFixture::TypeAndLeave(QLineEdit* field, const QString& text, QWidget* next) {
    TypeInto(field, text);
    next->setFocus();
    QApplication::processEvents();
}

void DialogFixture::Press(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }

void DialogFixture::DragTo(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseMove, at, Qt::LeftButton); }

void DialogFixture::Release(QWidget* w, QPoint at) { SendMouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton); }

QRect DialogFixture::At(const QWidget* window, const QWidget* w) {
    // mapTo needs `window` to be an ancestor of `w`; the result is in the window's coordinates.
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// With localeNumbers set and a decimal comma, base "a" is compared with "a-comma"; otherwise the
// plain name is used in any locale. Clearing the focus changes the window, and a field may act on
// it.
void DialogFixture::CompareWithGolden(QWidget* window, const QString& base, bool localeNumbers) {
    // No caret and no selection in the picture.
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    // Lets the repaint and any reaction to the lost focus finish before the window is grabbed.
    QApplication::processEvents();
    // Durations show the user's decimal separator: the German run keeps pictures of its own.
    const QString name = !localeNumbers || QLocale().decimalPoint() == QStringLiteral(".") ? base : base + QStringLiteral("-comma");
    testsupport::ExpectLikeKept(window->grab().toImage(), QStringLiteral(BV_DIALOG_GOLDEN_DIR), name);
}

}  // namespace dialogtest
