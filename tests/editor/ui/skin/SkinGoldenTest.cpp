// The main window as the layout pass paints it with the Standard skin at 1024 x 768, in view modes
// 0, 1 and 2, compared pixel for pixel with pictures kept in golden/. Text is drawn in DejaVu Sans
// (the skin's "Arial" is pinned to the packaged font), every control in its normal state.
//
// The golden pictures are made by the first run: a picture that is not in golden/ yet is written
// there and the test passes. To make them again after an intended change of the skin or the layout,
// run the test with BV_UPDATE_GOLDEN=1 in the environment and commit the new pictures:
//   BV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build/tests/editor_skin_tests --gtest_filter='SkinGolden.*'
// A picture that differs is written beside the test program as "<name>.actual.png".
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/UIControl.h"
#include "tests/support/KeptPicture.h"

#include <QFont>
#include <QFontDatabase>

namespace skintest {
namespace {

class SkinGolden : public SkinFixture {
protected:
    void SetUp() override {
        SkinFixture::SetUp();
        static const int font =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        ASSERT_GE(font, 0) << "the packaged font fonts-dejavu-core is missing";
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    }
};

void CompareWithGolden(const QImage& picture, const QString& name) {
    testsupport::ExpectLikeKept(picture, QStringLiteral(BV_SKIN_GOLDEN_DIR), name);
}

TEST_F(SkinGolden, TheMainWindowInViewModes0To2MatchesItsGoldenPictures) {
    OpenProfile();
    auto skin = StartSkin();
    ASSERT_TRUE(skin->reported.isEmpty());
    for (const auto& control : Local::uiCont) control->Enabled = true;
    for (int mode = 0; mode <= 2; ++mode) {
        skin->ViewMode(mode);
        skin->InitView();
        ASSERT_EQ(Local::MainImage.size(), QSize(1024, 768));
        CompareWithGolden(Local::MainImage, QStringLiteral("MainWindowViewMode%1").arg(mode));
    }
}

}  // namespace
}  // namespace skintest
