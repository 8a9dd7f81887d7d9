// The face mixer's candidate strip: mixes kept with a thumbnail rendered off screen, chosen again,
// removed and cleared, and the strip drawn and scrolled.
#include "editor/face/frmFaceMixer.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>


namespace {

// Keeps a list of weight mixes as candidates, each a row of numbers in LibData with its picture at
// the same index in PL, LibTotal counting them and SelectLib holding the chosen one counted from
// 1, or 0 for none. Adding a mix copies the weights out of Mix.SourceData, renders a picture
// through RenderThumbs and ShowLib, and scrolls to the new cell; a press on a cell copies its row
// back into the sources. A row holds n feature weights followed by n shape weights, n being the
// number of sources. The three lists and counts have to change together.
bool SoftwareRender() { return Local::PROF && Local::PROF->ExportForceSoftware(); }

}  // namespace

// The morph's size goes in and is fitted to a square of PSW; RenderThumbs refuses a result under 1
// on either side.
QSize frmFaceMixer::ThumbSize() const {
    int32_t w = Local::MORPH ? Local::MORPH->Width() : 0;
    int32_t h = Local::MORPH ? Local::MORPH->Height() : 0;
    Common::CalcBestWH(w, h, PSW, PSW);
    return QSize(w, h);
}

void frmFaceMixer::cmdPL_Action(int32_t index) {
    const int32_t n = SourceTotal();
    switch (index) {
    case 0: {
        // A mix already kept is only selected, not added twice. It counts as the same when both
        // weights of each source are exactly equal, so with 3 sources the count must reach 3.
        for (int32_t c = 0; c < LibTotal; ++c) {
            int32_t same = 0;
            for (int32_t j = 0; j < n; ++j) {
                const MIXSOURCE& m = Mix.SourceData[size_t(j)];
                if (m.Feature == LibData[size_t(c)][size_t(j)] && m.Shape == LibData[size_t(c)][size_t(n + j)]) ++same;
            }
            if (same == n) {
                SelectLib = c + 1;
                JumpToLib();
                return;
            }
        }
        std::vector<float> row(size_t(2 * n));
        for (int32_t j = 0; j < n; ++j) {
            row[size_t(j)] = Mix.SourceData[size_t(j)].Feature;
            row[size_t(n + j)] = Mix.SourceData[size_t(j)].Shape;
        }
        std::vector<QImage> picture;
        if (!RenderThumbs({row}, picture)) return;
        if (LibTotal == 0) LibData.clear();
        // Both lists are cut to LibTotal first, so that the new row and picture land at the same
        // index. This also drops a slot that a render ended by an exception left in PL.
        LibData.resize(size_t(LibTotal));
        PL.resize(size_t(LibTotal));
        LibData.push_back(row);
        PL.push_back(picture.front());
        ++LibTotal;
        ShowThumbs();
        SelectLib = LibTotal;
        JumpToLib();
        break;
    }
    case 1: {
        if (SelectLib < 1 || SelectLib > LibTotal) return;
        const size_t c = size_t(SelectLib - 1);
        PL.erase(PL.begin() + ptrdiff_t(c));
        LibData.erase(LibData.begin() + ptrdiff_t(c));
        --LibTotal;
        if (LibTotal == 0) LibData.clear();
        // The later rows have moved down by one, so the old number would now point at another mix.
        SelectLib = 0;
        ShowThumbs();
        break;
    }
    case 2:
        if (LibTotal < 1) return;
        PL.clear();
        LibData.clear();
        LibTotal = 0;
        SelectLib = 0;
        ShowThumbs();
        break;
    default:
        break;
    }
}

// The thumbnails of the given weight rows, each rendered with the rows' weights standing in the
// sources; the sources' own weights are put back afterwards.
bool frmFaceMixer::RenderThumbs(const std::vector<std::vector<float>>& rows, std::vector<QImage>& pictures) {
    const QSize size = ThumbSize();
    if (size.width() < 1 || size.height() < 1) return false;
    Common::MouseWait();
    if (!Declares::libMorphRenderStart(SoftwareRender(), size.width(), size.height(), 1)) {
        Common::MouseNormal();
        return false;
    }
    const std::vector<MIXSOURCE> kept = Mix.SourceData;
    const size_t n = kept.size();
    try {
        // Each row must hold 2 * n weights, since they are read without a check. The blank entry
        // at the end of PL is a workplace for ShowLib and is taken off again, so PL ends as long
        // as it began.
        for (const std::vector<float>& row : rows) {
            for (size_t j = 0; j < n; ++j) {
                Mix.SourceData[j].Feature = row[j];
                Mix.SourceData[j].Shape = row[n + j];
            }
            PL.emplace_back();
            const int32_t index = int32_t(PL.size()) - 1;
            ShowLib(index);
            pictures.push_back(PL.back());
            PL.pop_back();
        }
    } catch (...) {
        Mix.SourceData = kept;
        Declares::libMorphRenderEnd();
        Common::MouseNormal();
        throw;
    }
    Mix.SourceData = kept;
    Declares::libMorphRenderEnd();
    Common::MouseNormal();
    return true;
}

void frmFaceMixer::ShowLib(int32_t index) {
    const QSize size = ThumbSize();
    Declares::EnginePicture picture(size.width(), size.height());
    picture.Image().fill(Qt::transparent);
    // Inside the caller's off-screen render the composite lands in the off-screen frame.
    CompositeKernel();
    Declares::libMorphShowRender(picture);
    // The copy owns its pixels, because the engine picture ends with this method.
    PL[size_t(index)] = picture.Image().copy();
}

void frmFaceMixer::PLCon_MouseDown(int32_t x, int32_t) {
    // The strip counts cells from 1, so a press on no cell gives 0 and becomes -1 here.
    const int32_t c = CandidateStrip().CellAt(CandidateCells(), x) - 1;
    if (c < 0) return;
    SelectLib = c + 1;
    JumpToLib();
    const int32_t n = SourceTotal();
    for (int32_t j = 0; j < n; ++j) {
        Mix.SourceData[size_t(j)].Feature = LibData[size_t(c)][size_t(j)];
        Mix.SourceData[size_t(j)].Shape = LibData[size_t(c)][size_t(n + j)];
    }
    RefreshRate();
}

void frmFaceMixer::scrPL_ValueChanged() { LocateThumbs(); }

void frmFaceMixer::ShowThumbs() {
    if (LibTotal == 0) {
        scrPL->setEnabled(false);
        PLCon->Cls();
        PLCon->Refresh();
        return;
    }
    LocateThumbs();
    CheckScroll();
}

// Built anew for each use, so a changed highlight colour of the palette is picked up at the next
// drawing.
Face::ThumbStrip frmFaceMixer::CandidateStrip() const {
    return Face::ThumbStrip(PLCon, scrPL, QApplication::palette().color(QPalette::Highlight));
}

void frmFaceMixer::LocateThumbs() { CandidateStrip().Draw(CandidateCells(), PL); }

void frmFaceMixer::CheckScroll() { CandidateStrip().CheckScroll(CandidateCells()); }

void frmFaceMixer::JumpToLib() { CandidateStrip().ShowSelected(CandidateCells(), PL); }
