// The window skin's neighbour entries, empty until the main window, the editor controller and the
// storyboard put theirs in.
#include "editor/ui/skin/SkinNeighbours.h"

namespace Skin {

SkinNeighbours Neighbours;

}  // namespace Skin
