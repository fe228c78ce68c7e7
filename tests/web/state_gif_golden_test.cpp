#include "web/button_gifs.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

// The GIF bytes of a few state images, pinned: the colour reduction is
// tuned for speed, and every such change must leave each byte as it was
// (stored pages and their comparisons rely on the same picture giving the
// same file).

namespace {

std::uint32_t Noise(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

Bitmap Picture(int w, int h, const std::function<TColor(int, int)>& pixel)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, pixel(x, y));
    return b;
}

std::uint8_t Byte(int v)
{
    return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Sky, ground of coarse and fine noise, an object with a hard edge, grain.
TColor Photographic(int x, int y)
{
    const int coarse = int(Noise(std::uint32_t(x / 8), std::uint32_t(y / 8), 1) & 63);
    const int grain = int(Noise(std::uint32_t(x), std::uint32_t(y), 2) & 15) - 8;
    if ((x - 80) * (x - 80) + (y - 12) * (y - 12) < 60)
        return RGBColor(Byte(220 + grain), Byte(40 + grain), Byte(30 + grain));
    if (y < 12)
        return RGBColor(Byte(90 + y * 6 + grain), Byte(140 + y * 5 + grain), Byte(230 - y * 2 + grain));
    return RGBColor(Byte(60 + coarse + x / 3 + grain), Byte(100 + coarse + grain), Byte(30 + coarse / 2 + grain));
}

std::string Sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
}

} // namespace

TEST(StateImageGifBytes, StayAsTheyWere)
{
    struct Case {
        const char* name;
        Bitmap picture;
        const char* sha1;
    };
    const Case cases[] = {
        {"photographic 120x30", Picture(120, 30, Photographic), "c3e173f177e57e433eae135294d3b80c3d78aba7"},
        {"photographic 300x200", Picture(300, 200, Photographic), "fd4f0ee84a11279e0a7d4745d6c61e1d4700ca25"},
        {"gradient 120x30",
         Picture(120, 30, [](int x, int y) { return RGBColor(Byte(x * 2), Byte(y * 8), Byte(255 - x - y)); }), "b94bfcb8b74476eca5c58c84b7aba1a33ae0b2d0"},
        {"flat 120x30", Picture(120, 30, [](int, int) { return RGBColor(200, 180, 90); }), "fb742a08fdb01e7e858636c4b26a1ea4dd5cd330"},
    };
    for (const Case& c : cases) {
        const Result<QByteArray> gif = StateImageGif(c.picture);
        ASSERT_TRUE(gif) << c.name;
        EXPECT_EQ(Sha1(*gif), c.sha1) << c.name;
    }
}
