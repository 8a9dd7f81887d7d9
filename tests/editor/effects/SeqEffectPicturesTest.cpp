// The sequence effect window's layout and pictures: its controls (name, index, kind and place)
// against a kept table, the window with every slot filled and a preview with a mask and a light
// layer against kept pictures, and the preview going back to the plain frame when a layer is
// switched off or cleared; the window lowered by a screen without room for it.
#include "tests/editor/effects/SeqEffectFixture.h"

#include "editor/dialogs/frmChooseRGBA.h"
#include "editor/effects/frmCustomSize.h"
#include "editor/effects/frmEffect.h"
#include "editor/model/clsMovie.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/KeptPicture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <sstream>
#include <vector>

namespace seqeffecttest {
namespace {

QString Kind(const QWidget* w) {
    if (qobject_cast<const TextFieldAS*>(w)) return QStringLiteral("text");
    if (qobject_cast<const CanvasAR*>(w)) return QStringLiteral("canvas");
    if (qobject_cast<const QCheckBox*>(w)) return QStringLiteral("check");
    if (qobject_cast<const QPushButton*>(w)) return QStringLiteral("button");
    if (qobject_cast<const QLabel*>(w)) return QStringLiteral("label");
    if (qobject_cast<const QSlider*>(w)) return QStringLiteral("slider");
    return QStringLiteral("other");
}

void CompareWithKept(const QImage& shot, const QString& name) {
    testsupport::ExpectLikeKept(shot, QStringLiteral(BV_EFFECTS_TEST_DIR "/kept"), name, 1);
}

}  // namespace

class SeqEffectPictures : public SeqEffectFixture {};

// A screen without room for the whole window lowers it: its rows scroll, the bar beside them and
// nothing cut across, and the last row's on box comes into sight as the keyboard reaches it; given
// its height back, the window is as it was.
TEST_F(SeqEffectPictures, ALoweredWindowScrollsItsRows) {
    frmCameraEffect& w = Open();
    QApplication::processEvents();
    auto* rows = w.findChild<QScrollArea*>(QStringLiteral("panRows"));
    ASSERT_TRUE(rows);
    QScrollBar* down = rows->verticalScrollBar();
    EXPECT_FALSE(down->isVisible());
    w.setMinimumHeight(300);
    w.resize(w.width(), 300);
    QApplication::processEvents();
    EXPECT_TRUE(down->isVisible());
    EXPECT_EQ(rows->viewport()->size(), QSize(frmCameraEffect::kWidth, 300));
    EXPECT_EQ(w.width(), frmCameraEffect::kWidth + down->width());
    EXPECT_EQ(down->maximum(), frmCameraEffect::kHeight - 300);
    const auto shown = [rows](const QWidget* c) {
        return QRect(QPoint(0, 0), rows->viewport()->size()).contains(QRect(c->mapTo(rows->viewport(), QPoint(0, 0)), c->size()));
    };
    QCheckBox* last = w.chkTurnOn[7];
    EXPECT_FALSE(shown(last));
    w.chkTurnOn[6]->setFocus();
    QTest::keyClick(w.chkTurnOn[6], Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget(), last) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_TRUE(shown(last)) << "scrolled to " << down->value();

    w.resize(w.width(), frmCameraEffect::kHeight);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(frmCameraEffect::kWidth, frmCameraEffect::kHeight));
    EXPECT_FALSE(down->isVisible());
    EXPECT_EQ(rows->widget()->mapTo(&w, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(SeqEffectPictures, TheControlsAreThoseOfTheKeptTable) {
    frmCameraEffect& w = Open();
    // The rows lie on a panel at the window's corner, as large as the window on a screen with room.
    const QWidget* rows = w.chkTurnOn[5]->parentWidget();
    EXPECT_EQ(rows->mapTo(&w, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(rows->size(), w.size());
    QStringList dump;
    for (QObject* child : rows->children()) {
        auto* c = qobject_cast<QWidget*>(child);
        if (!c || c->objectName().isEmpty() || !c->objectName().contains(u'$')) continue;
        const QStringList name = c->objectName().split(u'$');
        const QRect g = c->geometry();
        dump << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                    .arg(name[0], name[1], Kind(c))
                    .arg(g.left())
                    .arg(g.top())
                    .arg(g.width())
                    .arg(g.height());
    }
    QFile kept(QStringLiteral(BV_EFFECTS_TEST_DIR "/kept/SeqEffectControls.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(kept.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(dump.join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // The keyboard walks the on boxes top-down, then each block's field, slider and box.
    QStringList chain;
    QWidget* at = w.chkTurnOn[5];
    for (int n = 0; n < 40 && at; ++n) {
        if (at->focusPolicy() & Qt::TabFocus) chain << at->objectName();
        at = at->nextInFocusChain();
        if (at == w.chkTurnOn[5]) break;
    }
    const QStringList order = {
        "chkTurnOn$5", "chkTurnOn$0", "chkTurnOn$1", "chkTurnOn$2", "chkTurnOn$3", "chkTurnOn$4", "chkTurnOn$6",
        "chkTurnOn$7", "txtFilter$6", "scrFilter$6", "txtFilter$0", "scrFilter$0", "txtFilter$1", "scrFilter$1",
        "chkReverse$0", "txtFilter$2", "scrFilter$2", "txtFilter$3", "scrFilter$3", "chkReverse$1", "txtFilter$4",
        "scrFilter$4", "txtFilter$5", "scrFilter$5", "txtFilter$7", "scrFilter$7", "chkReverse$2", "txtFilter$8",
        "scrFilter$8", "chkReverse$3"};
    EXPECT_EQ(chain.mid(0, order.size()).join(u' ').toStdString(), order.join(u' ').toStdString());
}

TEST_F(SeqEffectPictures, TheWindowWithEverySlotFilled) {
    frmCameraEffect& w = Open();
    const QColor ends[5][2] = {{Qt::black, Qt::white}, {Qt::white, Qt::black}, {Qt::red, Qt::yellow},
                               {Qt::blue, Qt::cyan},   {Qt::darkGreen, Qt::green}};
    for (int slot = 0; slot < 5; ++slot)
        Drop(w.pStuff[size_t(slot)],
             Picture(QStringLiteral("slot%1.png").arg(slot), ends[slot][0], ends[slot][1], 64, 32 + 8 * slot).NativePath());
    const char* colours[3][4] = {{"255", "128", "0", "160"}, {"0", "200", "255", "255"}, {"255", "255", "255", "64"}};
    for (int slot = 5; slot < 8; ++slot) {
        const auto c = colours[slot - 5];
        WhenShown<frmChooseRGBA>([c](frmChooseRGBA* d) {
            for (int i = 0; i < 4; ++i) {
                d->txtColor[size_t(i)]->setText(QString::fromLatin1(c[i]));
                d->txtColor[size_t(i)]->LostFocus();
            }
            d->cmdOK_Action();
        });
        Click(w.cmdEffects[size_t(slot)]);
        ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(slot)) << slot;
    }
    CompareWithKept(w.grab().toImage().convertToFormat(QImage::Format_ARGB32), QStringLiteral("SeqEffectWindowFilled"));
}

TEST_F(SeqEffectPictures, APreviewWithAMaskAndALightLayer) {
    KeyFrames();
    frmCameraEffect& w = Open();
    const QImage plain = Render();
    ASSERT_FALSE(plain.isNull());
    Drop(w.pStuff[1], Picture(QStringLiteral("mask.png"), Qt::black, Qt::white, 320, 240).NativePath());
    const QImage masked = Render();
    EXPECT_NE(masked, plain) << "the mask shows";
    Drop(w.pStuff[4], Picture(QStringLiteral("light.png"), Qt::white, Qt::black, 320, 240).NativePath());
    w.scrFilter[4]->setValue(80);
    const QImage lit = Render();
    EXPECT_NE(lit, masked) << "the light shows";
    CompareWithKept(lit, QStringLiteral("SeqEffectPreviewMaskLight"));
}

TEST_F(SeqEffectPictures, APreviewWithoutTheLayerSwitchedOffOrCleared) {
    KeyFrames();
    frmCameraEffect& w = Open();
    const QImage plain = Render();
    ASSERT_FALSE(plain.isNull());
    // The preview the window's own action drew, none when it drew nothing.
    const auto shown = [this](auto&& action) {
        mHost->shot = QImage();
        action();
        return mHost->shot;
    };
    const struct {
        int slot;
        QColor from, to;
    } layers[] = {{1, Qt::black, Qt::white}, {4, Qt::white, Qt::black}};
    for (const auto& l : layers) {
        SCOPED_TRACE(l.slot);
        const core::FolderItem file = Picture(QStringLiteral("layer%1.png").arg(l.slot), l.from, l.to, 320, 240);
        const size_t n = size_t(l.slot);
        const QImage with = shown([&] { Drop(w.pStuff[n], file.NativePath()); });
        ASSERT_FALSE(with.isNull());
        ASSERT_TRUE(with != plain) << "the layer shows";
        EXPECT_TRUE(shown([&] { Click(w.chkTurnOn[n]); }) == plain) << "switched off";
        EXPECT_TRUE(shown([&] { Click(w.chkTurnOn[n]); }) == with) << "switched on again";
        EXPECT_TRUE(shown([&] { Click(w.cmdClearEffects[n]); }) == plain) << "cleared";
        ASSERT_FALSE(Local::NOWSEQ->SeqStuffHave(l.slot));
        // A contextual click on the thumbnail clears as the button does.
        EXPECT_TRUE(shown([&] { Drop(w.pStuff[n], file.NativePath()); }) == with);
        EXPECT_TRUE(shown([&] { Click(w.pStuff[n], Qt::RightButton); }) == plain) << "cleared by a contextual click";
    }
    // With both layers on, switching one off or clearing it leaves the other's picture.
    const core::FolderItem mask = Picture(QStringLiteral("mask.png"), Qt::black, Qt::white, 320, 240);
    const core::FolderItem light = Picture(QStringLiteral("light.png"), Qt::white, Qt::black, 320, 240);
    const QImage masked = shown([&] { Drop(w.pStuff[1], mask.NativePath()); });
    const QImage both = shown([&] { Drop(w.pStuff[4], light.NativePath()); });
    ASSERT_TRUE(both != masked) << "the light shows over the mask";
    EXPECT_TRUE(shown([&] { Click(w.chkTurnOn[4]); }) == masked) << "light switched off";
    EXPECT_TRUE(shown([&] { Click(w.chkTurnOn[4]); }) == both) << "light switched on again";
    EXPECT_TRUE(shown([&] { Click(w.cmdClearEffects[4]); }) == masked) << "light cleared";
    EXPECT_TRUE(shown([&] { Click(w.cmdClearEffects[1]); }) == plain) << "mask cleared too";
}

TEST_F(SeqEffectPictures, TheMovieWindowWithItsSlotsFilled) {
    frmEffect::ShowPalette(mMain.get());
    ASSERT_TRUE(frmEffect::Instance());
    frmEffect& w = *frmEffect::Instance();
    const QColor ends[5][2] = {{Qt::black, Qt::white}, {Qt::white, Qt::black}, {Qt::red, Qt::yellow}, {}, {Qt::darkGreen, Qt::green}};
    for (int slot : {0, 1, 2, 4})
        Drop(w.pStuff[size_t(slot)],
             Picture(QStringLiteral("m%1.png").arg(slot), ends[slot][0], ends[slot][1], 64, 40).NativePath());
    WhenShown<frmChooseRGBA>([](frmChooseRGBA* d) {
        const char* c[4] = {"0", "160", "255", "200"};
        for (int i = 0; i < 4; ++i) {
            d->txtColor[size_t(i)]->setText(QString::fromLatin1(c[i]));
            d->txtColor[size_t(i)]->LostFocus();
        }
        d->cmdOK_Action();
    });
    Click(w.cmdEffects[5]);
    // A sound file: the row shows the sound picture whatever the file holds.
    const core::FolderItem sound = mSandbox.Documents().Child(QStringLiteral("s.wav"));
    {
        QFile f(sound.NativePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    Drop(w.pStuff[6], sound.NativePath());
    Click(w.chkSoundOption[0]);
    Click(w.chkSoundOption[3]);
    CompareWithKept(w.grab().toImage().convertToFormat(QImage::Format_ARGB32), QStringLiteral("MovieEffectWindowFilled"));
    w.close();
    delete &w;
    Local::EffectWindowLoaded = false;
}

TEST_F(SeqEffectPictures, TheCustomSizeDialog) {
    Local::MORPH->CustomWidth(1280);
    Local::MORPH->CustomHeight(720);
    frmCustomSize d(mMain.get());
    d.show();
    CompareWithKept(d.grab().toImage().convertToFormat(QImage::Format_ARGB32), QStringLiteral("CustomSizeDialog"));
}

}  // namespace seqeffecttest

namespace seqeffecttest {
namespace {

// FNV-1a over a rendered frame's pixels.
uint64_t FrameChecksum(const QImage& frame) {
    const QImage f = frame.convertToFormat(QImage::Format_ARGB32);
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < f.height(); ++y) {
        const uchar* row = f.constScanLine(y);
        for (int i = 0; i < f.width() * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
}

}  // namespace

// Each step of the mask's Intensity slider, of its reverse box and of the light's sliders renders the
// frame it rendered before the engine kept the layers' pictures between steps.
TEST_F(SeqEffectPictures, SliderStepsOfTheMaskAndTheLightRenderTheFramesTheyRenderedBefore) {
    KeyFrames();
    frmCameraEffect& w = Open();
    Drop(w.pStuff[1], Picture(QStringLiteral("mask.png"), Qt::black, Qt::white, 500, 300).NativePath());
    Drop(w.pStuff[4], Picture(QStringLiteral("light.png"), Qt::white, Qt::black, 260, 200).NativePath());
    std::vector<uint64_t> sums;
    for (int v : {0, 35, 70, 100, 140, 200}) {
        w.scrFilter[1]->setValue(v);
        sums.push_back(FrameChecksum(Render()));
    }
    Click(w.chkReverse[0]);
    sums.push_back(FrameChecksum(Render()));
    w.scrFilter[1]->setValue(60);
    sums.push_back(FrameChecksum(Render()));
    for (int v : {20, 90}) {
        w.scrFilter[4]->setValue(v);
        sums.push_back(FrameChecksum(Render()));
        w.scrFilter[5]->setValue(v / 2);
        sums.push_back(FrameChecksum(Render()));
    }
    const std::vector<uint64_t> kept = {
        0xa3fc03c22e0e0e89ull, 0xc64cc9707315d156ull, 0x78b0981ca70b4e90ull, 0xa6983561646eababull,
        0xce730cf96b7b0d1cull, 0x1f68e81eefa1235cull, 0x53eecebd07905471ull, 0x3e24ba7c6eda4127ull,
        0xb286ebef3ffb0534ull, 0xeef14f0f8fd3b8dfull, 0xa9f609a55b3ca513ull, 0xd2f7424feaaef28aull};
    std::ostringstream got;
    for (uint64_t s : sums) got << "0x" << std::hex << s << "ull, ";
    EXPECT_EQ(sums, kept) << got.str();
}

// A mask picture changed on disk and taken again is the new picture, not the one taken before.
TEST_F(SeqEffectPictures, AMaskPictureChangedOnDiskIsTakenAnew) {
    KeyFrames();
    frmCameraEffect& w = Open();
    const QString path = Picture(QStringLiteral("mask.png"), Qt::black, Qt::white, 320, 240).NativePath();
    Drop(w.pStuff[1], path);
    w.scrFilter[1]->setValue(50);
    const QImage first = Render();
    // The same name, the same size on disk, other pixels.
    Picture(QStringLiteral("mask.png"), Qt::white, Qt::black, 320, 240);
    Drop(w.pStuff[1], path);
    w.scrFilter[1]->setValue(51);
    w.scrFilter[1]->setValue(50);
    EXPECT_NE(FrameChecksum(Render()), FrameChecksum(first));
}

}  // namespace seqeffecttest
