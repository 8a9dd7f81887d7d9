// PNG writing: every kind of picture comes back from libpng's own reader exactly as written (opaque
// words whatever their fourth byte, straight alpha, pictures of one row or column, pictures whose
// data spans several IDAT chunks), files stay near libpng's default size, and a sink that fails
// makes the write fail.
#include "platform/imageio/PictureWriters.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using fixtures::Pixels;

// Premultiplied words of straight pixels; opaque pictures get a fourth byte that must be ignored.
std::vector<uint32_t> Words(const Pixels& p, bool hasAlpha) {
    std::vector<uint32_t> words;
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        const uint32_t r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
        if (!hasAlpha) {
            // The index moves in fours, so this byte runs 0, 148, 40 and so on, a multiple of four
            // that is never 255. A writer that took it for alpha would give other pixels than the
            // expected ones.
            words.push_back(uint32_t(i * 37 & 0xFF) << 24 | r << 16 | g << 8 | b);
            continue;
        }
        const uint32_t a = p.rgba[i + 3];
        // Adding 127 before dividing rounds to the nearest value: colour 10 at alpha 64 is 640 /
        // 255 = 2.51 and becomes 3, where plain division gives 2.
        auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
        words.push_back(a << 24 | mul(r) << 16 | mul(g) << 8 | mul(b));
    }
    return words;
}

PixelView View(const std::vector<uint32_t>& words, int width, int height, bool hasAlpha) {
    // The view points at the vector's own storage, so the words must outlive it; the pitch is in
    // bytes, four to a word, with no padding between rows.
    return PixelView{reinterpret_cast<const uint8_t*>(words.data()), width, height, width * 4, hasAlpha};
}

// What the file should hold: the straight samples of the words, alpha 255 when opaque.
std::vector<uint8_t> Expected(const std::vector<uint32_t>& words, int width, int height, bool hasAlpha) {
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    // The samples are derived from the premultiplied words and not from the original pixels, since
    // premultiplying to 8 bits loses colour at low alpha. At alpha 4 a colour of 3 becomes (12 +
    // 127) / 255 = 0 and can't be recovered.
    for (int y = 0; y < height; ++y)
        picturewriter::StraightRgbaRow(&words[size_t(y) * width], width, hasAlpha, &rgba[size_t(y) * width * 4]);
    return rgba;
}

// libpng's reader: the file's pixels as straight RGBA, and its colour type; empty on any error.
struct Read {
    std::vector<uint8_t> rgba;
    // These stay 0 until a read has fully succeeded, so a test that compares the size first stops
    // there on an unreadable file. hasAlpha may already be set when the later part of a read
    // fails.
    int width = 0, height = 0;
    bool hasAlpha = false;
};
Read ReadWithLibpng(const std::vector<uint8_t>& file) {
    Read out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return out;
    // This must be read before the next line replaces the format: until then it describes the
    // file, afterwards the RGBA layout asked for.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    // The size macro works from image.format, so the buffer is right only once RGBA has been set.
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return out;
    out.rgba = std::move(rgba);
    out.width = int(image.width);
    out.height = int(image.height);
    return out;
}

// libpng's own writer at its default settings, for the size the files are held to.
size_t LibpngDefaultSize(const std::vector<uint8_t>& rgb, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no memory given, libpng only reports the size needed; the second call fills the buffer
    // and sets size to the bytes written. A failure in either gives 0, which the caller must rule
    // out before comparing.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return 0;
    std::vector<uint8_t> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, rgb.data(), 0, nullptr)) return 0;
    return size;
}

// Smooth colour waves with a little grain, like a rendered photograph.
Pixels PhotoLike(int width, int height) {
    Pixels p{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    // A fixed seed makes the picture, and so the file sizes compared, the same on every run.
    uint32_t seed = 99;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            seed = seed * 1664525u + 1013904223u;
            // The top three bits give 0 to 7, so the grain is -4 to 3. It is drawn once a pixel
            // and shared by the three channels.
            const int grain = int(seed >> 29) - 4;
            auto channel = [&](double value) { return uint8_t(std::clamp(int(value) + grain, 0, 255)); };
            uint8_t* px = p.At(x, y);
            px[0] = channel(128 + 110 * std::sin(6.0 * u + 2.0 * v));
            px[1] = channel(128 + 100 * std::sin(4.0 * v - 3.0 * u * v));
            px[2] = channel(128 + 90 * std::cos(5.0 * (u + v)));
            px[3] = 255;
        }
    return p;
}

struct Case {
    std::string name;
    Pixels pixels;
    // Used twice: it tells the writer how to take the fourth byte, and it is what the file read
    // back must report.
    bool hasAlpha;
};

std::vector<Case> Cases() {
    Pixels halfClear = fixtures::Gradient(45, 31, true);
    return {
        {"smooth opaque", fixtures::Gradient(45, 31), false},
        {"smooth with alpha", halfClear, true},
        {"noise over several IDAT chunks", fixtures::Noise(800, 500, 3), false},
        {"noise with alpha", fixtures::Noise(97, 41, 5, true), true},
        {"flat colour", fixtures::Solid(64, 64, 10, 200, 30), false},
        {"one pixel", fixtures::Solid(1, 1, 1, 2, 3, 4), true},
        {"one row", fixtures::Gradient(300, 1), false},
        {"one column", fixtures::Gradient(1, 300, true), true},
        {"photo-like", PhotoLike(320, 200), false},
    };
}

TEST(PngWriter, LibpngReadsBackEveryPictureExactly) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const int w = c.pixels.width, h = c.pixels.height;
        const auto words = Words(c.pixels, c.hasAlpha);
        // The resolution must not touch the pixels, so both values are held to the same
        // expectation.
        for (int dpi : {0, 300}) {
            std::vector<uint8_t> file;
            MemorySink sink(file);
            ASSERT_TRUE(picturewriter::WritePng(View(words, w, h, c.hasAlpha), dpi, sink));
            const Read back = ReadWithLibpng(file);
            ASSERT_EQ(back.width, w);
            ASSERT_EQ(back.height, h);
            EXPECT_EQ(back.hasAlpha, c.hasAlpha);
            EXPECT_TRUE(back.rgba == Expected(words, w, h, c.hasAlpha));
        }
    }
}

TEST(PngWriter, RowsWithPaddingAreReadByTheirPitch) {
    const Pixels p = fixtures::Gradient(30, 20);
    const auto words = Words(p, false);
    // Each row has 30 picture words and 4 of filler, a pitch of 136 bytes. A writer stepping by
    // width would start the second row at byte 120 and bring the filler into the picture.
    std::vector<uint32_t> padded(size_t(34) * 20, 0xDEADBEEFu);
    for (int y = 0; y < 20; ++y) std::copy_n(&words[size_t(y) * 30], 30, &padded[size_t(y) * 34]);
    std::vector<uint8_t> file;
    MemorySink sink(file);
    PixelView view{reinterpret_cast<const uint8_t*>(padded.data()), 30, 20, 34 * 4, false};
    ASSERT_TRUE(picturewriter::WritePng(view, 0, sink));
    EXPECT_TRUE(ReadWithLibpng(file).rgba == Expected(words, 30, 20, false));
}

// A drawn picture as the sample projects' frames are: a flat background, a shaded head with a soft
// edge and a few flat patches, without grain.
Pixels DrawnLike(int width, int height) {
    Pixels p{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distances are scaled so that d is 1 on the head's outline. At 480 x 600 that is an
            // ellipse centred on (240, 270), reaching 144 pixels sideways and 240 up and down.
            const double dx = (x - 0.5 * width) / (0.3 * width), dy = (y - 0.45 * height) / (0.4 * height);
            const double d = std::sqrt(dx * dx + dy * dy);
            // The factor falls from 1 at d = 0.975 to 0 at d = 1, which at 480 x 600 is 3.6 pixels
            // across at the sides and 6 at the top.
            const double inside = std::clamp((1.0 - d) * 40.0, 0.0, 1.0);  // a soft edge a few pixels wide
            const double shade = 0.55 + 0.45 * std::clamp(1.0 - d * d, 0.0, 1.0);
            double r = 70, g = 110, b = 150;  // the background
            // Tiles of 40 pixels are coloured where column plus row is a multiple of 7, in
            // diagonal runs. This comes before the blend so that the head covers them.
            if ((x / 40 + y / 40) % 7 == 0) r = 200, g = 190, b = 60;
            // A blend from what is there to the shaded skin colour: inside 0 keeps the background,
            // 1 replaces it. Results stay between the two, so the casts below need no clamp.
            r += inside * (235 * shade - r);
            g += inside * (190 * shade - g);
            b += inside * (160 * shade - b);
            uint8_t* px = p.At(x, y);
            px[0] = uint8_t(r + 0.5);
            px[1] = uint8_t(g + 0.5);
            px[2] = uint8_t(b + 0.5);
            px[3] = 255;
        }
    return p;
}

TEST(PngWriter, FilesStayWithinFivePerCentOfLibpngsDefault) {
    const struct {
        const char* name;
        Pixels pixels;
    } cases[] = {
        {"photo-like", PhotoLike(640, 360)},
        {"drawn", DrawnLike(480, 600)},
    };
    for (const auto& c : cases) {
        const Pixels& p = c.pixels;
        std::vector<uint8_t> rgb;
        // The fourth byte is dropped because the reference is written as RGB, the same three
        // samples the opaque view offers.
        for (size_t i = 0; i < p.rgba.size(); i += 4) rgb.insert(rgb.end(), &p.rgba[i], &p.rgba[i] + 3);
        const auto words = Words(p, false);
        std::vector<uint8_t> file;
        MemorySink sink(file);
        ASSERT_TRUE(picturewriter::WritePng(View(words, p.width, p.height, false), 0, sink)) << c.name;
        // The reference is made at run time from the same pixels, so the bound follows the libpng
        // the test is linked with.
        const size_t reference = LibpngDefaultSize(rgb, p.width, p.height);
        ASSERT_GT(reference, 0u);
        EXPECT_LE(double(file.size()), 1.05 * double(reference))
            << c.name << ": " << file.size() << " against " << reference;
    }
}

// Takes `room` bytes, then fails.
class ShortSink : public ByteSink {
public:
    explicit ShortSink(size_t room) : mRoom(room) {}
    bool Write(const void*, size_t size) override {
        // A write that doesn't fit is refused whole, and the failure sticks: with room for 20, a
        // write of 8 passes, one of 25 fails, and a later one of 4 fails too although 12 are left.
        if (mFailed || size > mRoom) return !(mFailed = true);
        mRoom -= size;
        return true;
    }

private:
    size_t mRoom;
};

TEST(PngWriter, ASinkThatFailsAnywhereFailsTheWrite) {
    const auto words = Words(fixtures::Noise(200, 100, 9), false);
    // The rooms run from nothing, through the 8-byte signature and the header, into the image
    // data. Each must be less than the whole file or the write would succeed; the last relies on
    // noise hardly compressing, as 200 x 100 opaque pixels are 60,000 sample bytes.
    for (size_t room : {size_t(0), size_t(8), size_t(20), size_t(40), size_t(5000), size_t(59990)}) {
        ShortSink sink(room);
        EXPECT_FALSE(picturewriter::WritePng(View(words, 200, 100, false), 72, sink)) << room;
    }
}

TEST(PngWriter, AnEmptyOrMalformedViewWritesNothing) {
    std::vector<uint32_t> words(16);
    // In turn: no data, no width, and a pitch of 12 bytes where four pixels need 16.
    const PixelView views[] = {
        {nullptr, 4, 4, 16, false},
        {reinterpret_cast<const uint8_t*>(words.data()), 0, 4, 16, false},
        {reinterpret_cast<const uint8_t*>(words.data()), 4, 4, 12, false},
    };
    for (const PixelView& v : views) {
        std::vector<uint8_t> file;
        MemorySink sink(file);
        EXPECT_FALSE(picturewriter::WritePng(v, 0, sink));
        // The view has to be refused before the first byte goes out, so not even a signature may
        // reach the sink.
        EXPECT_TRUE(file.empty());
    }
}

}  // namespace
