#pragma once

#include "platform/color.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

// A 24-bit picture as the image algorithms expect it: rows from top to
// bottom, each a run of width pixels of three bytes in the order blue, green,
// red, with no padding between rows.
//
// A value type whose copies share their pixels until one of them is written
// to: a template given to fifty buttons, or a drawn state shown as it is,
// holds its pixels once. Every non-const access to the pixels (scanLine,
// bits, setPixel, fill) first takes a picture of its own, so a pointer from
// it must not be kept across a copy of the picture it came from.
class Bitmap {
public:
    static constexpr int kBytesPerPixel = 3;

    Bitmap() = default;
    // A width x height picture filled with black. Negative sizes count as 0.
    Bitmap(int width, int height);
    Bitmap(int width, int height, TColor fill);
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    // A moved-from picture is empty, never a size without pixels.
    Bitmap(Bitmap&& other) noexcept
        : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
          pixels_(std::move(other.pixels_))
    {
    }
    Bitmap& operator=(Bitmap&& other) noexcept
    {
        if (this != &other) {
            width_ = std::exchange(other.width_, 0);
            height_ = std::exchange(other.height_, 0);
            pixels_ = std::move(other.pixels_);
        }
        return *this;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    int bytesPerLine() const { return width_ * kBytesPerPixel; }
    // The bytes the pixels take, whether or not other copies share them.
    std::size_t byteCount() const { return std::size_t(bytesPerLine()) * std::size_t(height_); }
    // Whether the two hold the very same pixels (copies not yet written to).
    bool sharesPixelsWith(const Bitmap& other) const { return pixels_ && pixels_ == other.pixels_; }
    // Stands for the pixels while they live: equal for pictures that share
    // them, null for an empty picture. For counting memory held once.
    const void* pixelsId() const { return pixels_.get(); }

    // Changes the size; the pixels are then black.
    void setSize(int width, int height);
    void clear() { setSize(0, 0); }
    void fill(TColor color);

    std::uint8_t* scanLine(int y) { return bits() + std::size_t(y) * std::size_t(bytesPerLine()); }
    const std::uint8_t* scanLine(int y) const { return bits() + std::size_t(y) * std::size_t(bytesPerLine()); }
    std::uint8_t* bits()
    {
        detach();
        return pixels_.get();
    }
    const std::uint8_t* bits() const { return pixels_.get(); }
    const std::uint8_t* constBits() const { return pixels_.get(); }

    // The pixel as a colour value (red in the lowest byte). No bounds check
    // beyond an assertion: callers iterate inside the picture.
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor color);

    // Conversions for the places where Qt draws or shows the picture.
    QImage toImage() const;
    static Bitmap fromImage(const QImage& image);

    bool operator==(const Bitmap& other) const;

private:
    // Gives this picture pixels of its own when a copy shares them.
    void detach();

    int width_ = 0;
    int height_ = 0;
    // Null exactly when the picture is empty.
    std::shared_ptr<std::uint8_t[]> pixels_;
};
