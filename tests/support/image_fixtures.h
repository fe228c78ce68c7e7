#pragma once

// Small picture files made in code for the tests of the readers and of the
// icons: GIF through giflib's encoder, ICO assembled byte by byte, JPEG
// through libjpeg's compressor.

#include <QByteArray>
#include <QImage>

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <cstring>
#include <functional>
#include <vector>

namespace fixtures {

inline void PutU16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
inline void PutU32(QByteArray& b, quint32 v)
{
    PutU16(b, int(v & 0xFFFF));
    PutU16(b, int(v >> 16));
}

inline int AppendToByteArray(GifFileType* gif, const GifByteType* data, int count)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), count);
    return count;
}

// A one-frame GIF. palette holds up to 256 colours (padded to a power of
// two); indexes are the frame's pixels row by row; transparentIndex -1 for
// none. The frame may sit at an offset on a larger logical screen.
inline QByteArray MakeGif(int width, int height, const std::vector<QRgb>& palette,
                          const std::vector<GifPixelType>& indexes, int transparentIndex = -1,
                          int screenWidth = 0, int screenHeight = 0, int left = 0, int top = 0)
{
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendToByteArray, &error);
    int size = 2;
    while (size < int(palette.size()))
        size *= 2;
    std::vector<GifColorType> colors(size, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i)
        colors[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                 GifByteType(qBlue(palette[i]))};
    ColorMapObject* map = GifMakeMapObject(size, colors.data());
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, screenWidth ? screenWidth : width, screenHeight ? screenHeight : height, 8, 0, map);
    if (transparentIndex >= 0) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext);
    }
    EGifPutImageDesc(gif, left, top, width, height, false, nullptr);
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[std::size_t(x)] = indexes[std::size_t(y * width + x)];
        EGifPutLine(gif, row.data(), width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

// A GIF of one colour with an optional square of another colour.
inline QByteArray MakeSolidGif(int width, int height, QRgb color)
{
    return MakeGif(width, height, {color}, std::vector<GifPixelType>(std::size_t(width * height), 0));
}

// One image of an icon file, built from an ARGB picture. With bitCount 32 the
// alpha channel is stored and the mask is derived from it; with 24 the mask
// alone carries the transparency (alpha 0 = transparent).
struct IcoImage {
    QImage image;
    int bitCount = 32;
};

inline QByteArray MakeDib(const IcoImage& entry)
{
    const QImage img = entry.image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height(), bpp = entry.bitCount;
    QByteArray b;
    PutU32(b, 40);
    PutU32(b, quint32(w));
    PutU32(b, quint32(2 * h));
    PutU16(b, 1);
    PutU16(b, bpp);
    for (int i = 0; i < 6; ++i)
        PutU32(b, 0);
    const int xorStride = ((w * bpp + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            row.append(char(qBlue(p)));
            row.append(char(qGreen(p)));
            row.append(char(qRed(p)));
            if (bpp == 32)
                row.append(char(qAlpha(p)));
        }
        row.resize(xorStride, '\0');
        b += row;
    }
    const int andStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0)
                row[x / 8] = char(quint8(row[x / 8]) | (0x80 >> (x % 8)));
        b += row;
    }
    return b;
}

inline QByteArray MakeIco(const std::vector<IcoImage>& images)
{
    QByteArray b;
    PutU16(b, 0);
    PutU16(b, 1);
    PutU16(b, int(images.size()));
    std::vector<QByteArray> dibs;
    for (const IcoImage& i : images)
        dibs.push_back(MakeDib(i));
    quint32 offset = quint32(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        b.append(char(images[i].image.width() & 0xFF));
        b.append(char(images[i].image.height() & 0xFF));
        b.append('\0');
        b.append('\0');
        PutU16(b, 1);
        PutU16(b, images[i].bitCount);
        PutU32(b, quint32(dibs[i].size()));
        PutU32(b, offset);
        offset += quint32(dibs[i].size());
    }
    for (const QByteArray& d : dibs)
        b += d;
    return b;
}

// A JPEG of width x height pixels of components samples each, in the
// colour space given: configure sets what differs from the library's
// defaults, row(y, samples) fills row y.
inline QByteArray CompressJpeg(int width, int height, int components, J_COLOR_SPACE space,
                               const std::function<void(jpeg_compress_struct&)>& configure,
                               const std::function<void(int y, JSAMPLE* samples)>& row)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    configure(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples(std::size_t(width) * std::size_t(components));
    while (info.next_scanline < info.image_height) {
        row(int(info.next_scanline), samples.data());
        JSAMPROW rows[1] = {samples.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// A JPEG of the picture at quality 95: baseline, or progressive with the
// given scan script (components 0, 1, 2 are Y, Cb, Cr).
inline QByteArray MakeJpeg(const QImage& picture, const std::vector<jpeg_scan_info>& scans = {})
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return CompressJpeg(
        rgb.width(), rgb.height(), 3, JCS_RGB,
        [&](jpeg_compress_struct& info) {
            jpeg_set_quality(&info, 95, TRUE);
            if (!scans.empty()) {
                info.scan_info = scans.data();
                info.num_scans = int(scans.size());
            }
        },
        [&](int y, JSAMPLE* samples) { std::memcpy(samples, rgb.constScanLine(y), std::size_t(rgb.width()) * 3); });
}

// A progressive CMYK JPEG of width x height, as Adobe's programs write it
// (inverted, so the decoded colour is (cyan, magenta, yellow) scaled by
// black): the first three channels run in smooth ramps across and down, so
// even a large picture stays a small file.
inline QByteArray MakeProgressiveCmykJpeg(int width, int height, int black = 255)
{
    return CompressJpeg(
        width, height, 4, JCS_CMYK,
        [](jpeg_compress_struct& info) {
            jpeg_set_quality(&info, 75, TRUE);
            jpeg_simple_progression(&info);
        },
        [&](int y, JSAMPLE* samples) {
            for (int x = 0; x < width; ++x) {
                JSAMPLE* p = samples + std::size_t(x) * 4;
                p[0] = JSAMPLE(x * 255 / width);
                p[1] = JSAMPLE(y * 255 / height);
                p[2] = 128;
                p[3] = JSAMPLE(black);
            }
        });
}

inline QImage SolidImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace fixtures
