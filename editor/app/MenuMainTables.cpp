#include "editor/app/MenuMainTables.h"

#include "editor/edit/EditMenus.h"

#include <iterator>
#include <vector>

namespace App::MenuTables {

namespace {

const Node kFile[] = {
    {"", Kind::Top, "mnuFile", -1, "&File", "", true, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 0, "New Project Wizard...", "Cmd+N", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 1, "Close Project", "Cmd+W", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 2, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 3, "Visual Open Project...", "Cmd+O", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 4, "Open Project...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Parent, "mnuFileOpenRecent", -1, "Open Recent", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 0, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 1, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 2, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 3, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 4, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 5, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 6, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 7, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 8, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 9, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Separator, "mnuFileRecent", 10, "-", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 11, "Clear Recent", "", false, true, Class::Plain},
    {"mnuFile", Kind::Parent, "mnuFileOpenSamples", -1, "Open Samples", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesMorph", -1, "Morph", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 0, "&Butterfly", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 1, "&Dream", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 2, "&Girl", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 3, "G&irl (Layer)", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 4, "Girl (&Shadow)", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 5, "&Head", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 6, "&Cheetah", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 7, "&Miss", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 8, "M&onalisa", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesLongMorph", -1, "Long Morph", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesLongMorph", Kind::Command, "mnuSampleLongMorph", 0, "&Children", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesLongMorph", Kind::Command, "mnuSampleLongMorph", 1, "Children (&Layer)", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Separator, "mnuFileSamples", -1, "-", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesWarp", -1, "Warp", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesWarp", Kind::Command, "mnuSampleWarp", 0, "&Cat", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesWarp", Kind::Command, "mnuSampleWarp", 1, "&Dog", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesLongWarp", -1, "Long Warp", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesLongWarp", Kind::Command, "mnuSampleLongWarp", 0, "&Baby Face", "", true, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 7, "Append Project...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 8, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 9, "Save Project", "Cmd+S", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 10, "Save Project As...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 11, "Share Project...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 12, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 13, "Export Current Frame...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 14, "Export Movie...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 15, "Make Lenticular...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 16, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 17, "Page Setup...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 18, "Print Preview...", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 19, "Print", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 20, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 21, "Exit", "Cmd+Q", false, true, Class::Quit},
};

const Node kEdit[] = {
    {"", Kind::Top, "mnuEdit", -1, "&Edit", "", true, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 0, "Undo", "Cmd+Z", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 1, "Redo", "Cmd+Shift+Z", false, true, Class::Plain},
    {"mnuEdit", Kind::Separator, "mnuEditSub", 2, "-", "", true, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 3, "Cut", "Cmd+X", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 4, "Copy", "Cmd+C", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 5, "Paste", "Cmd+V", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 6, "Delete", "Delete", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 7, "Select All", "Cmd+A", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 8, "Clear All ", "", false, true, Class::Plain},
    {"mnuEdit", Kind::Separator, "mnuEditSub", 9, "-", "", true, true, Class::Plain},
    {"mnuEdit", Kind::Parent, "mnuEditTrasform", -1, "Transform", "", false, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 0, "Scale", "Cmd+E", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 1, "Rotate", "Cmd+R", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 2, "Skew", "Cmd+K", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Separator, "mnuEditTransform", 3, "-", "", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 4, "Flip Horizontal", "", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 5, "Flip Vertical", "", true, true, Class::Plain},
};

const Node kView[] = {
    {"", Kind::Top, "mnuView", -1, "&View", "", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 0, "Full", "F5", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 1, "Edit Only", "F6", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 2, "Preview Only", "F7", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 3, "Frame Sequence", "F8", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 4, "Dual View", "F9", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 5, "Full Screen", "Enter", false, true, Class::Plain},
    {"mnuView", Kind::Separator, "mnuViewSub", 6, "-", "", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 7, "Sequence List", "F2", true, true, Class::Plain},
    {"mnuView", Kind::Separator, "mnuViewSub", 8, "-", "", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 9, "Grid", "Cmd+G", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 10, "Dots", "Cmd+D", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 11, "Lines", "Cmd+L", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 12, "Triangles", "Cmd+T", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 13, "Morph Track", "Cmd+M", false, true, Class::Plain},
};

const Node kImage[] = {
    {"", Kind::Top, "mnuImage", -1, "&Image", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 0, "Import Image 1...", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 1, "Crop...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 2, "Adjust...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 3, "Caption...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 4, "Export...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 5, "Save to Face Library...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Separator, "mnuImageSub", 6, "-", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 7, "Import Image 2...", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 8, "Crop...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 9, "Adjust...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 10, "Caption...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 11, "Export...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 12, "Save to Face Library...", "", false, true, Class::Plain},
    {"mnuImage", Kind::Separator, "mnuImageSub", 13, "-", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 14, "Swap Image 1 && 2", "F3", false, true, Class::Plain},
};

const Node kSequence[] = {
    {"", Kind::Top, "mnuSequence", -1, "&Sequence", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 0, "Add Sequence", "Cmd+I", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 1, "Add Blank Sequence", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 2, "Delete Sequence", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 3, "Link Sequence", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 4, "Duplicate Sequence", "Cmd+J", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 5, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 6, "First Sequence", "Cmd+Shift+Up", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 7, "Last Sequence", "Cmd+Shift+Down", false, true, Class::Plain},
    // Alt with the arrows steps: Ctrl+Alt with them switches workspaces on many Linux desktops.
    {"mnuSequence", Kind::Command, "mnuSeqSub", 8, "Previous Sequence", "Control+Up", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 9, "Next Sequence", "Control+Down", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 10, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 11, "Bring to Top", "Cmd+Shift+]", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 12, "Send to Bottom", "Cmd+Shift+[", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 13, "Move Up", "Cmd+]", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 14, "Move Down", "Cmd+[", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 15, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 16, "Length...", "Cmd+Shift+L", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 17, "Morph Type...", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 18, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 19, "Feature Curve...", "Cmd+Shift+F", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 20, "Shape Curve...", "Cmd+Shift+S", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 21, "Master Curve...", "Cmd+Shift+M", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 22, "Track Curve...", "Cmd+Shift+T", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 23, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 24, "Camera...", "Cmd+Shift+C", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 25, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 26, "Effects...", "Cmd+Shift+E", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 27, "Filter...", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 28, "Caption...", "", false, true, Class::Plain},
};

// The Movie menu around its Size submenu, whose items come from the size table.
const Node kMovieHead[] = {
    {"", Kind::Top, "mnuMovie", -1, "&Movie", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Parent, "mnuMovieMovieSize", -1, "Size", "", false, true, Class::Plain},
};

const Node kMovieTail[] = {
    {"mnuMovie", Kind::Command, "mnuMovieSub", 1, "Length...", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Separator, "mnuMovieSub", 2, "-", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 3, "Effects...", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 4, "Filter...", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 5, "Caption...", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Separator, "mnuMovieSub", 6, "-", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Parent, "mnuMovieProjectType", -1, "Project Type", "", false, true, Class::Plain},
    {"mnuMovie/mnuMovieProjectType", Kind::Command, "mnuProjectType", 0, "Sequence Morph", "", true, true, Class::Plain},
    {"mnuMovie/mnuMovieProjectType", Kind::Command, "mnuProjectType", 1, "Layer Morph", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 8, "Properties...", "", false, true, Class::Plain},
};

const Node kPlay[] = {
    {"", Kind::Top, "mnuPlay", -1, "&Play", "", true, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 0, "Play/Pause", "Cmd+P", false, true, Class::Plain},
    {"mnuPlay", Kind::Separator, "mnuPlaySub", 1, "-", "", true, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 2, "Auto Loop", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 3, "Auto Reverse", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 4, "Auto Play All", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 5, "Auto Switch", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Separator, "mnuPlaySub", 6, "-", "", true, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 7, "First Frame", "Cmd+Shift+Left", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 8, "Last Frame", "Cmd+Shift+Right", false, true, Class::Plain},
    // Alt with the arrows steps, as with the sequences above.
    {"mnuPlay", Kind::Command, "mnuPlaySub", 9, "Previous Frame", "Control+Left", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 10, "Next Frame", "Control+Right", false, true, Class::Plain},
};

const Node kTools[] = {
    {"", Kind::Top, "mnuTool", -1, "&Tools", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 0, "Morphing Capacity Diagnose...", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 1, "Preview Performance Test...", "", true, true, Class::Plain},
    {"mnuTool", Kind::Separator, "mnuToolsSub", 2, "-", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 3, "Choose Skin...", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 4, "Import Skin File...", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 5, "Adjust Skin Color...", "", true, true, Class::Plain},
    {"mnuTool", Kind::Separator, "mnuToolsSub", 6, "-", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 7, "Choose Languages...", "", true, true, Class::Plain},
    {"mnuTool", Kind::Separator, "mnuToolsSub", 8, "-", "", true, true, Class::Prefs},
    {"mnuTool", Kind::Command, "mnuToolsSub", 9, "Edit Options...", "Cmd+,", true, true, Class::Prefs},
};

const Node kAddIns[] = {
    {"", Kind::Top, "mnuAddIns", -1, "&Add-Ins", "", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 0, "Image Viewer...", "Cmd+Shift+F1", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 1, "Image Sequence Packer...", "Cmd+Shift+F2", true, true, Class::Plain},
    {"mnuAddIns", Kind::Separator, "mnuAddInsSub", 2, "-", "", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 3, "Face Extractor...", "Cmd+Shift+F3", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 4, "Face Locator...", "Cmd+Shift+F4", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 5, "Face Mixer...", "Cmd+Shift+F5", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 6, "Face Library...", "Cmd+Shift+F6", true, true, Class::Plain},
};

const Node kHelp[] = {
    {"", Kind::Top, "mnuHelp", -1, "&Help", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 0, "Contents", "F1", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 1, "Tutorial", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 2, "How-to Articles", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Separator, "mnuHelpSub", 3, "-", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 4, "FAQ", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 5, "Submit My Question", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Separator, "mnuHelpSub", 6, "-", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 10, "Check for Updates...", "", true, true, Class::AppMenu},
    {"mnuHelp", Kind::Separator, "mnuHelpSub", 12, "-", "", true, true, Class::AppMenu},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 13, "Blendivore Homepage", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 14, "Blendivore Facebook Page", "", true, false, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 15, "About Blendivore...", "", true, true, Class::AppMenu},
};

const std::vector<Node>& MovieRows() {
    static const std::vector<Node> rows = [] {
        std::vector<Node> r(std::begin(kMovieHead), std::end(kMovieHead));
        for (size_t i = 0; i < Edit::kMovieSizeItems.size(); ++i) {
            const Edit::MovieSizeItem& item = Edit::kMovieSizeItems[i];
            r.push_back({"mnuMovie/mnuMovieMovieSize", item.mode == Edit::kSizeSeparator ? Kind::Separator : Kind::Command,
                         "mnuMovieSize", int32_t(i), item.caption, "", true, true, Class::Plain});
        }
        r.insert(r.end(), std::begin(kMovieTail), std::end(kMovieTail));
        return r;
    }();
    return rows;
}

}  // namespace

Span MenuRows(int32_t menu) {
    switch (menu) {
    case 0: return {kFile, static_cast<int32_t>(std::size(kFile))};
    case 1: return {kEdit, static_cast<int32_t>(std::size(kEdit))};
    case 2: return {kView, static_cast<int32_t>(std::size(kView))};
    case 3: return {kImage, static_cast<int32_t>(std::size(kImage))};
    case 4: return {kSequence, static_cast<int32_t>(std::size(kSequence))};
    case 5: return {MovieRows().data(), static_cast<int32_t>(MovieRows().size())};
    case 6: return {kPlay, static_cast<int32_t>(std::size(kPlay))};
    case 7: return {kTools, static_cast<int32_t>(std::size(kTools))};
    case 8: return {kAddIns, static_cast<int32_t>(std::size(kAddIns))};
    case 9: return {kHelp, static_cast<int32_t>(std::size(kHelp))};
    default: return {nullptr, 0};
    }
}

}  // namespace App::MenuTables
