// The libraries a player package carries beside its program: GStreamer's plug-ins, found there
// before Qt Multimedia starts GStreamer. The player run from the build tree carries none and uses
// the machine's.
#pragma once

#include <string>

namespace player {

// When the folder of the running program holds gstreamer-1.0/, GStreamer is told to take its
// plug-ins from there alone (and its scanner from libexec/ when that is there too). Call before
// the application object exists.
void UsePackagedGStreamer();

// The same for a program in `folder`; gives whether the package's plug-ins were chosen.
bool UsePackagedGStreamer(const std::string& folder);

}  // namespace player
