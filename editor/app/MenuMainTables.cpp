/*
 * Holds the editor's menu bar as rows of data, one table a top menu, and hands a menu's rows out
 * by its number. MenuMain asks for the menus 0 to 9 in turn and builds one item from each row, in
 * row order. A parent therefore has to stand above its children, or the build throws. Row order
 * also picks the captions: most are looked up by an item's position under its parent, separators
 * counted, so a row put in the middle shifts the caption of each later sibling. Commands go by
 * name and index instead.
 */
#include "editor/app/MenuMainTables.h"

#include "editor/edit/EditMenus.h"

#include <iterator>
#include <vector>

namespace App::MenuTables {

namespace {

// Index and position agree here: the two submenus stand at positions 5 and 6, so the numbers of
// mnuFileSub jump from 4 to 7. MenuMain's caption prefix "Menu106" names the samples submenu by
// that position 6. Open Recent needs its indexes 0 to 11 complete, as the start-up looks up all
// twelve for the recent-file logic, and position 11 has a caption key of its own. The sample
// commands have no caption key, so their text here is what the user sees, with "&" before the Alt
// letter, which differs within each submenu.
const Node kFile[] = {
    {"", Kind::Top, "mnuFile", -1, "", "", true, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 0, "", "Cmd+N", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 1, "", "Cmd+W", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 2, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 3, "", "Cmd+O", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 4, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Parent, "mnuFileOpenRecent", -1, "", "", false, true, Class::Plain},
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
    {"mnuFile/mnuFileOpenRecent", Kind::Command, "mnuFileRecent", 11, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Parent, "mnuFileOpenSamples", -1, "", "", false, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesMorph", -1, "", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 0, "&Butterfly", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 1, "&Dream", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 2, "&Girl", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 3, "G&irl (Layer)", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 4, "Girl (&Shadow)", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 5, "&Head", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 6, "&Cheetah", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 7, "&Miss", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesMorph", Kind::Command, "mnuSampleMorph", 8, "M&onalisa", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesLongMorph", -1, "", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesLongMorph", Kind::Command, "mnuSampleLongMorph", 0, "&Children", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesLongMorph", Kind::Command, "mnuSampleLongMorph", 1, "Children (&Layer)", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Separator, "mnuFileSamples", -1, "-", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesWarp", -1, "", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesWarp", Kind::Command, "mnuSampleWarp", 0, "&Cat", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesWarp", Kind::Command, "mnuSampleWarp", 1, "&Dog", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples", Kind::Parent, "mnuFileSamplesLongWarp", -1, "", "", true, true, Class::Plain},
    {"mnuFile/mnuFileOpenSamples/mnuFileSamplesLongWarp", Kind::Command, "mnuSampleLongWarp", 0, "&Baby Face", "", true, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 7, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 8, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 9, "", "Cmd+S", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 10, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 11, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 12, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 13, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 14, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 15, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 16, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 17, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 18, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 19, "", "", false, true, Class::Plain},
    {"mnuFile", Kind::Separator, "mnuFileSub", 20, "-", "", false, true, Class::Plain},
    {"mnuFile", Kind::Command, "mnuFileSub", 21, "", "Cmd+Q", false, true, Class::Quit},
};

// The submenu's name "mnuEditTrasform" and its items' name "mnuEditTransform" differ by one
// letter. The first is used in the paths, the caption lookup and the start-up's menu lookup, so it
// has to stay the same in all of them. The submenu is the eleventh child, position 10, which gives
// its items the caption prefix "Menu210". It starts disabled as a whole, while its items are not
// disabled one by one.
const Node kEdit[] = {
    {"", Kind::Top, "mnuEdit", -1, "", "", true, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 0, "", "Cmd+Z", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 1, "", "Cmd+Shift+Z", false, true, Class::Plain},
    {"mnuEdit", Kind::Separator, "mnuEditSub", 2, "-", "", true, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 3, "", "Cmd+X", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 4, "", "Cmd+C", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 5, "", "Cmd+V", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 6, "", "Delete", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 7, "", "Cmd+A", false, true, Class::Plain},
    {"mnuEdit", Kind::Command, "mnuEditSub", 8, "", "", false, true, Class::Plain},
    {"mnuEdit", Kind::Separator, "mnuEditSub", 9, "-", "", true, true, Class::Plain},
    {"mnuEdit", Kind::Parent, "mnuEditTrasform", -1, "", "", false, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 0, "", "Cmd+E", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 1, "", "Cmd+R", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 2, "", "Cmd+K", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Separator, "mnuEditTransform", 3, "-", "", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 4, "", "", true, true, Class::Plain},
    {"mnuEdit/mnuEditTrasform", Kind::Command, "mnuEditTransform", 5, "", "", true, true, Class::Plain},
};

// The commands 0, 1, 2 and 7 start enabled; the others wait for the enabling pass. "Enter" is the
// one shortcut that yields two key sequences: it becomes Return for Qt, and the build adds the
// keypad's Enter beside it. The build compares the whole text, so "Enter" with a modifier would
// get the Return form alone.
const Node kView[] = {
    {"", Kind::Top, "mnuView", -1, "", "", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 0, "", "F5", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 1, "", "F6", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 2, "", "F7", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 3, "", "F8", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 4, "", "F9", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 5, "", "Enter", false, true, Class::Plain},
    {"mnuView", Kind::Separator, "mnuViewSub", 6, "-", "", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 7, "", "F2", true, true, Class::Plain},
    {"mnuView", Kind::Separator, "mnuViewSub", 8, "-", "", true, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 9, "", "Cmd+G", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 10, "", "Cmd+D", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 11, "", "Cmd+L", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 12, "", "Cmd+T", false, true, Class::Plain},
    {"mnuView", Kind::Command, "mnuViewSub", 13, "", "Cmd+M", false, true, Class::Plain},
};

// Only the commands 0 and 7 start enabled. The separators at 6 and 13 use up numbers of the same
// item array, so the command after the first separator is 7 and not 6. A separator's index is
// stored like any other, but no command is connected to it.
const Node kImage[] = {
    {"", Kind::Top, "mnuImage", -1, "", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 0, "", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 1, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 2, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 3, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 4, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 5, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Separator, "mnuImageSub", 6, "-", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 7, "", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 8, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 9, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 10, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 11, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 12, "", "", false, true, Class::Plain},
    {"mnuImage", Kind::Separator, "mnuImageSub", 13, "-", "", true, true, Class::Plain},
    {"mnuImage", Kind::Command, "mnuImageSub", 14, "", "F3", false, true, Class::Plain},
};

// The items are named mnuSeqSub while the menu is mnuSequence, and a path has to use the menu's
// name. Each command here starts disabled. A shortcut has to be unique over all the tables, not
// just this one, because Qt triggers neither of two enabled items that share a key sequence in one
// window. "Cmd+Shift+L" here and "Cmd+L" in the View menu are distinct: they become Ctrl+Shift+L
// and Ctrl+L.
const Node kSequence[] = {
    {"", Kind::Top, "mnuSequence", -1, "", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 0, "", "Cmd+I", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 1, "", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 2, "", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 3, "", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 4, "", "Cmd+J", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 5, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 6, "", "Cmd+Shift+Up", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 7, "", "Cmd+Shift+Down", false, true, Class::Plain},
    // Alt with the arrows steps: Ctrl+Alt with them switches workspaces on many Linux desktops.
    {"mnuSequence", Kind::Command, "mnuSeqSub", 8, "", "Control+Up", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 9, "", "Control+Down", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 10, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 11, "", "Cmd+Shift+]", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 12, "", "Cmd+Shift+[", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 13, "", "Cmd+]", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 14, "", "Cmd+[", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 15, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 16, "", "Cmd+Shift+L", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 17, "", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 18, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 19, "", "Cmd+Shift+F", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 20, "", "Cmd+Shift+S", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 21, "", "Cmd+Shift+M", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 22, "", "Cmd+Shift+T", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 23, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 24, "", "Cmd+Shift+C", false, true, Class::Plain},
    {"mnuSequence", Kind::Separator, "mnuSeqSub", 25, "-", "", true, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 26, "", "Cmd+Shift+E", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 27, "", "", false, true, Class::Plain},
    {"mnuSequence", Kind::Command, "mnuSeqSub", 28, "", "", false, true, Class::Plain},
};

// The Movie menu around its Size submenu, whose items come from the size table.
const Node kMovieHead[] = {
    {"", Kind::Top, "mnuMovie", -1, "", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Parent, "mnuMovieMovieSize", -1, "", "", false, true, Class::Plain},
};

// The indexes start at 1 because the Size submenu from the head holds position 0. Rows 1 to 6
// follow it, the project type submenu takes position 7, and the last command is 8 again in step
// with its position. MenuMain's caption prefixes "Menu600" and "Menu607" rest on these two places,
// so moving either submenu means changing its prefix there too.
const Node kMovieTail[] = {
    {"mnuMovie", Kind::Command, "mnuMovieSub", 1, "", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Separator, "mnuMovieSub", 2, "-", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 3, "", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 4, "", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 5, "", "", false, true, Class::Plain},
    {"mnuMovie", Kind::Separator, "mnuMovieSub", 6, "-", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Parent, "mnuMovieProjectType", -1, "", "", false, true, Class::Plain},
    {"mnuMovie/mnuMovieProjectType", Kind::Command, "mnuProjectType", 0, "", "", true, true, Class::Plain},
    {"mnuMovie/mnuMovieProjectType", Kind::Command, "mnuProjectType", 1, "", "", true, true, Class::Plain},
    {"mnuMovie", Kind::Command, "mnuMovieSub", 8, "", "", false, true, Class::Plain},
};

// All commands start disabled, and a shortcut does nothing until the enabling pass has turned its
// item on; that pass also runs before a key press reaches the shortcuts. "Cmd+Shift+Left" becomes
// Ctrl+Shift+Left, and "Control+Left" becomes Alt+Left.
const Node kPlay[] = {
    {"", Kind::Top, "mnuPlay", -1, "", "", true, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 0, "", "Cmd+P", false, true, Class::Plain},
    {"mnuPlay", Kind::Separator, "mnuPlaySub", 1, "-", "", true, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 2, "", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 3, "", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 4, "", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 5, "", "", false, true, Class::Plain},
    {"mnuPlay", Kind::Separator, "mnuPlaySub", 6, "-", "", true, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 7, "", "Cmd+Shift+Left", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 8, "", "Cmd+Shift+Right", false, true, Class::Plain},
    // Alt with the arrows steps, as with the sequences above.
    {"mnuPlay", Kind::Command, "mnuPlaySub", 9, "", "Control+Left", false, true, Class::Plain},
    {"mnuPlay", Kind::Command, "mnuPlaySub", 10, "", "Control+Right", false, true, Class::Plain},
};

// The top menu is mnuTool, without the "s" of its items' name mnuToolsSub; a path written
// "mnuTools" would find no parent and throw. Every row starts enabled. The last separator has the
// Prefs class along with the command below it, so both get Qt's preferences role. The menu bar is
// not a native one, so the role does not move them out of this menu.
const Node kTools[] = {
    {"", Kind::Top, "mnuTool", -1, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 0, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 1, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Separator, "mnuToolsSub", 2, "-", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 3, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 4, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 5, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Separator, "mnuToolsSub", 6, "-", "", true, true, Class::Plain},
    {"mnuTool", Kind::Command, "mnuToolsSub", 7, "", "", true, true, Class::Plain},
    {"mnuTool", Kind::Separator, "mnuToolsSub", 8, "-", "", true, true, Class::Prefs},
    {"mnuTool", Kind::Command, "mnuToolsSub", 9, "", "Cmd+,", true, true, Class::Prefs},
};

// The function keys number the commands and skip the separator, so key and index do not keep one
// distance: index 1 has F2, the separator takes index 2, and index 3 has F3. Code that works out
// one from the other has to allow for this.
const Node kAddIns[] = {
    {"", Kind::Top, "mnuAddIns", -1, "", "", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 0, "", "Cmd+Shift+F1", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 1, "", "Cmd+Shift+F2", true, true, Class::Plain},
    {"mnuAddIns", Kind::Separator, "mnuAddInsSub", 2, "-", "", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 3, "", "Cmd+Shift+F3", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 4, "", "Cmd+Shift+F4", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 5, "", "Cmd+Shift+F5", true, true, Class::Plain},
    {"mnuAddIns", Kind::Command, "mnuAddInsSub", 6, "", "Cmd+Shift+F6", true, true, Class::Plain},
};

// The one menu where index and position part. The indexes 7, 8, 9 and 11 are unused, so index 10
// stands at position 7, 12 at 8, 13 at 9, 14 at 10 and 15 at 11. The captions follow the position
// and the commands the index, so renumbering to close the gaps would change which command an item
// runs. Item 14 is built hidden, yet it still counts as position 10; taking the row out would give
// item 15 the caption of position 10.
const Node kHelp[] = {
    {"", Kind::Top, "mnuHelp", -1, "", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 0, "", "F1", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 1, "", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 2, "", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Separator, "mnuHelpSub", 3, "-", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 4, "", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 5, "", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Separator, "mnuHelpSub", 6, "-", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 10, "", "", true, true, Class::AppMenu},
    {"mnuHelp", Kind::Separator, "mnuHelpSub", 12, "-", "", true, true, Class::AppMenu},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 13, "", "", true, true, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 14, "", "", true, false, Class::Plain},
    {"mnuHelp", Kind::Command, "mnuHelpSub", 15, "", "", true, true, Class::AppMenu},
};

// Joins head, size items and tail into one run of rows, since a menu is handed out as a single
// pointer and count. The list is built on the first call and kept for the life of the program.
const std::vector<Node>& MovieRows() {
    static const std::vector<Node> rows = [] {
        // The head comes first because it holds the Size submenu, which the size rows name in
        // their path.
        std::vector<Node> r(std::begin(kMovieHead), std::end(kMovieHead));
        // The place in the size table becomes both the item's index and its position in the
        // submenu, separators included. With a separator at place 3, the next size has index 4.
        // Reordering the size table therefore changes indexes and caption keys together.
        for (size_t i = 0; i < Edit::kMovieSizeItems.size(); ++i) {
            const Edit::MovieSizeItem& item = Edit::kMovieSizeItems[i];
            // The table's caption is shown only when the built-in English has no text for the
            // item's key.
            r.push_back({"mnuMovie/mnuMovieMovieSize", item.mode == Edit::kSizeSeparator ? Kind::Separator : Kind::Command,
                         "mnuMovieSize", int32_t(i), item.caption, "", true, true, Class::Plain});
        }
        // The tail's rows hang on mnuMovie itself, so the number of sizes does not shift their
        // positions.
        r.insert(r.end(), std::begin(kMovieTail), std::end(kMovieTail));
        return r;
    }();
    // A reference to the static list, so pointers into it stay valid after the return.
    return rows;
}

}  // namespace

// The numbers follow the bar from left to right. A top menu's caption key is one higher than its
// number, as it counts the menus already in the bar: number 5, Movie, is built sixth and gets
// "Menu6". The counts come from the tables themselves, so a new row needs no change here.
Span MenuRows(int32_t menu) {
    switch (menu) {
    case 0: return {kFile, static_cast<int32_t>(std::size(kFile))};
    case 1: return {kEdit, static_cast<int32_t>(std::size(kEdit))};
    case 2: return {kView, static_cast<int32_t>(std::size(kView))};
    case 3: return {kImage, static_cast<int32_t>(std::size(kImage))};
    case 4: return {kSequence, static_cast<int32_t>(std::size(kSequence))};
    // Both calls return the same list, so pointer and count belong together.
    case 5: return {MovieRows().data(), static_cast<int32_t>(MovieRows().size())};
    case 6: return {kPlay, static_cast<int32_t>(std::size(kPlay))};
    case 7: return {kTools, static_cast<int32_t>(std::size(kTools))};
    case 8: return {kAddIns, static_cast<int32_t>(std::size(kAddIns))};
    case 9: return {kHelp, static_cast<int32_t>(std::size(kHelp))};
    // An unknown number gives an empty span; the build loop then runs zero times and no menu is
    // added.
    default: return {nullptr, 0};
    }
}

}  // namespace App::MenuTables
