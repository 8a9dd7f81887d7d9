// The end of an encoder's work shared by the movie's sound and video: telling it that no more input
// comes, and taking its packets.
#pragma once

#include <string>

struct AVCodecContext;
struct AVPacket;

namespace media {

// Tells the encoder that no more input comes; false with the reason when it refuses.
bool FlushEncoder(AVCodecContext* encoder, const char* name, std::string& error);
// 1 with a packet taken, 0 when the encoder holds none now, -1 on failure (with the reason).
int ReceiveEncoded(AVCodecContext* encoder, AVPacket* packet, const char* name, std::string& error);

}  // namespace media
