// The running editor's tool windows that apply a field as the user leaves it: a value typed and left
// in its field when the window is closed by its title bar is taken, as the next opening shows.
#include "editor/effects/frmEffect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/app/EffectDrops.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace apptest {
namespace {

class ToolWindowFields : public ProgramWiring {};

TEST_F(ToolWindowFields, AValueLeftInAMovieEffectsFieldIsTakenWhenTheWindowCloses) {
    StartWithTwoPictures();
    const QString background = Picture("ground.png", 32, 24);
    // The background's opacity and the foreground's, each layer given its picture first.
    for (const auto& [param, typed] : {std::pair{0, "40"}, {2, "65"}}) {
        SCOPED_TRACE(param);
        Choose("mnuMovieSub", 3);  // Movie > Effects
        frmEffect* effects = frmEffect::Instance();
        ASSERT_TRUE(effects);
        DropFile(effects->pStuff[size_t(param)], background);
        RunEventsFor(100);
        effects->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(effects));
        TextFieldAS* field = effects->txtFilter[size_t(param)];
        field->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
        ASSERT_NE(field->text(), QLatin1String(typed));
        QTest::keyClicks(field, QLatin1String(typed));  // over the field's selected text
        effects->close();
        RunEventsFor(100);
        ASSERT_FALSE(frmEffect::Instance());
        Choose("mnuMovieSub", 3);
        ASSERT_TRUE(frmEffect::Instance());
        EXPECT_EQ(frmEffect::Instance()->txtFilter[size_t(param)]->text().toStdString(), typed);
        frmEffect::Instance()->close();
        RunEventsFor(100);
    }
}

}  // namespace
}  // namespace apptest
