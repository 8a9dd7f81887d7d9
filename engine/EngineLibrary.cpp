// The engine library itself: every export lives in the engine's own files, linked in whole.
#include "engine/Blendivore.h"
