#pragma once

#include "platform/color.h"

#include <QImage>

#include <cstdint>
#include <utility>
#include <vector>

// A 24-bit picture as the image algorithms expect it: rows from top to
// bottom, each a run of width pixels of three bytes in the order blue, green,
// red, with no padding between rows. A value type: copies are deep.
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
        other.pixels_.clear();
    }
    Bitmap& operator=(Bitmap&& other) noexcept
    {
        if (this != &other) {
            width_ = std::exchange(other.width_, 0);
            height_ = std::exchange(other.height_, 0);
            pixels_ = std::move(other.pixels_);
            other.pixels_.clear();
        }
        return *this;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    int bytesPerLine() const { return width_ * kBytesPerPixel; }

    // Changes the size; the pixels are then black.
    void setSize(int width, int height);
    void clear() { setSize(0, 0); }
    void fill(TColor color);

    std::uint8_t* scanLine(int y) { return pixels_.data() + std::size_t(y) * std::size_t(bytesPerLine()); }
    const std::uint8_t* scanLine(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(bytesPerLine()); }
    std::uint8_t* bits() { return pixels_.data(); }
    const std::uint8_t* bits() const { return pixels_.data(); }

    // The pixel as a colour value (red in the lowest byte). No bounds check
    // beyond an assertion: callers iterate inside the picture.
    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor color);

    // Conversions for the places where Qt draws or shows the picture.
    QImage toImage() const;
    static Bitmap fromImage(const QImage& image);

    bool operator==(const Bitmap& other) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};
