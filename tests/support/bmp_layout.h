#pragma once

// BMP files laid out field by field, so that tests and seeds can make any
// variant, damaged or not, that the reader must take or refuse.

#include "platform/bmp_codec.h"
#include "platform/byte_stream.h"
#include "platform/color.h"

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

// What a BMP file says about itself; BmpFileBytes lays it out.
struct BmpLayout {
    std::uint32_t headerSize_ = 40;
    std::int32_t width_ = 6;
    std::int32_t height_ = 5;
    std::uint16_t bits_ = 24;
    std::uint32_t compression_ = 0;
    std::vector<TColor> palette_;
    std::vector<std::uint32_t> masks_; // in the header when it has room, else after it
    std::int64_t colorsUsed_ = -1;     // -1: the palette's size

    BmpLayout& headerSize(std::uint32_t v) { headerSize_ = v; return *this; }
    BmpLayout& width(std::int32_t v) { width_ = v; return *this; }
    BmpLayout& height(std::int32_t v) { height_ = v; return *this; }
    BmpLayout& bits(std::uint16_t v) { bits_ = v; return *this; }
    BmpLayout& compression(std::uint32_t v) { compression_ = v; return *this; }
    BmpLayout& palette(std::vector<TColor> v) { palette_ = std::move(v); return *this; }
    BmpLayout& masks(std::vector<std::uint32_t> v) { masks_ = std::move(v); return *this; }
    BmpLayout& colorsUsed(std::int64_t v) { colorsUsed_ = v; return *this; }
};

inline QByteArray BmpFileBytes(const BmpLayout& l, const QByteArray& pixels)
{
    const bool core = l.headerSize_ == 12;
    const bool masksAfter = l.headerSize_ == 40 && !l.masks_.empty();
    const std::uint32_t offset = 14 + l.headerSize_ + (masksAfter ? std::uint32_t(l.masks_.size()) * 4 : 0) +
                                 std::uint32_t(l.palette_.size()) * (core ? 3 : 4);
    QByteArray out;
    ByteWriter w(out);
    w.writeBytes("BM", 2);
    w.writeU32(offset + std::uint32_t(pixels.size()));
    w.writeU32(0);
    w.writeU32(offset);
    w.writeU32(l.headerSize_);
    if (core) {
        w.writeU16(std::uint16_t(l.width_));
        w.writeU16(std::uint16_t(l.height_));
        w.writeU16(1);
        w.writeU16(l.bits_);
    } else {
        const qsizetype start = w.size();
        w.writeI32(l.width_);
        w.writeI32(l.height_);
        w.writeU16(1);
        w.writeU16(l.bits_);
        w.writeU32(l.compression_);
        w.writeU32(std::uint32_t(pixels.size()));
        w.writeI32(2835);
        w.writeI32(2835);
        w.writeU32(l.colorsUsed_ >= 0 ? std::uint32_t(l.colorsUsed_) : std::uint32_t(l.palette_.size()));
        w.writeU32(0);
        if (!masksAfter)
            for (std::uint32_t m : l.masks_)
                w.writeU32(m);
        w.writeZeros(start + l.headerSize_ - 4 - w.size());
        if (masksAfter)
            for (std::uint32_t m : l.masks_)
                w.writeU32(m);
    }
    for (TColor c : l.palette_) {
        w.writeU8(BlueOf(c));
        w.writeU8(GreenOf(c));
        w.writeU8(RedOf(c));
        if (!core)
            w.writeU8(0);
    }
    w.writeBytes(pixels);
    return out;
}

// Decodes with a budget as large as the reader takes at all: for tests of
// the reader's own checks, not of what a caller lets a picture cost.
inline Result<Bitmap> DecodeAnyBmp(const QByteArray& bytes)
{
    PictureBudget any(kMaxBmpSide, qint64(kMaxBmpSide) * kMaxBmpSide);
    return DecodeBmp(bytes, any);
}
