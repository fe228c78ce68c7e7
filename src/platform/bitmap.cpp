/*
 * Holds a 24-bit image as blue, green and red bytes in a buffer owned through a shared_ptr.
 * Bitmaps holding the same buffer share it until detach gives one of them its own copy. setSize
 * clamps the sizes and makes any zero side an empty 0×0 bitmap. The pixel accessors split a colour
 * from ColorToRGB into bytes, and the image conversions copy rows to and from QImage's BGR888
 * format.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>

Bitmap::Bitmap(int width, int height)
{
    setSize(width, height);
}

Bitmap::Bitmap(int width, int height, TColor fill) : Bitmap(width, height)
{
    this->fill(fill);
}

void Bitmap::setSize(int width, int height)
{
    // For example, 5×0 or 5×-3 becomes 0×0, so an empty bitmap never has one side non-zero.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    if (width_ == 0 || height_ == 0)
        width_ = height_ = 0;
    // make_shared of an array value-initialises: the new pixels are black.
    pixels_ = width_ > 0 ? std::make_shared<std::uint8_t[]>(byteCount()) : nullptr;
}

void Bitmap::detach()
{
    // A buffer with a single owner, or no buffer at all, needs no copy.
    if (!pixels_ || pixels_.use_count() == 1)
        return;
    // for_overwrite skips zeroing, because memcpy fills every byte next.
    auto own = std::make_shared_for_overwrite<std::uint8_t[]>(byteCount());
    std::memcpy(own.get(), pixels_.get(), byteCount());
    pixels_ = std::move(own);
}

void Bitmap::fill(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    const std::uint8_t bgr[3] = {BlueOf(rgb), GreenOf(rgb), RedOf(rgb)};
    std::uint8_t* p = bits();
    const std::size_t size = byteCount();
    // Each pixel gets the same three bytes in blue, green, red order.
    for (std::size_t i = 0; i < size; i += kBytesPerPixel)
        std::memcpy(p + i, bgr, kBytesPerPixel);
}

bool Bitmap::operator==(const Bitmap& other) const
{
    if (width_ != other.width_ || height_ != other.height_)
        return false;
    // The same buffer, or two empty bitmaps of equal size, compare equal without reading any
    // bytes.
    return pixels_ == other.pixels_ || byteCount() == 0 || std::memcmp(pixels_.get(), other.pixels_.get(), byteCount()) == 0;
}

TColor Bitmap::pixel(int x, int y) const
{
    // The assert checks only in builds without NDEBUG.
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    const std::uint8_t* p = scanLine(y) + x * kBytesPerPixel;
    return RGBColor(p[2], p[1], p[0]);
}

void Bitmap::setPixel(int x, int y, TColor color)
{
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    const TColor rgb = ColorToRGB(color);
    std::uint8_t* p = scanLine(y) + x * kBytesPerPixel;
    p[0] = BlueOf(rgb);
    p[1] = GreenOf(rgb);
    p[2] = RedOf(rgb);
}

QImage Bitmap::toImage() const
{
    if (isEmpty())
        return {};
    // QImage aligns each of its rows to 4 bytes, so rows are copied one at a time, bytesPerLine
    // bytes each.
    QImage image(width_, height_, QImage::Format_BGR888);
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.scanLine(y), scanLine(y), std::size_t(bytesPerLine()));
    return image;
}

Bitmap Bitmap::fromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    // Any source format is converted first; an alpha channel is dropped.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    Bitmap result(bgr.width(), bgr.height());
    for (int y = 0; y < result.height(); ++y)
        std::memcpy(result.scanLine(y), bgr.constScanLine(y), std::size_t(result.bytesPerLine()));
    return result;
}
