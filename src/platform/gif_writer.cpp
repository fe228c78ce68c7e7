/*
 * Encodes a checked Indexed8 image into a GIF in memory through giflib. The write callback appends
 * to the QByteArray given as user data. The screen descriptor with its global palette comes first,
 * then the optional transparency extension, one image descriptor and the rows, in the order the
 * stream needs. The unique_ptr closers close the handle on early returns.
 */
#include "platform/gif_writer.h"

#include <gif_lib.h>

#include <memory>
#include <vector>

namespace {

int WriteToByteArray(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    // The full length is always reported, because append does not give a partial count.
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColorMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

Error GifError(int code)
{
    // When giflib has no text for the code, the number itself is shown.
    const char* text = GifErrorString(code);
    return failure(QStringLiteral("The GIF picture could not be written (%1).")
                       .arg(text ? QString::fromLatin1(text) : QString::number(code)));
}

Status CheckPicture(const QImage& image, int transparentIndex)
{
    if (image.isNull() || image.format() != QImage::Format_Indexed8)
        return failure(QStringLiteral("A GIF picture needs a paletted image."));
    // GIF stores each side in 16 bits, so 65535 is the largest side.
    if (image.width() > 0xFFFF || image.height() > 0xFFFF)
        return failure(QStringLiteral("The picture is too large for a GIF file."));
    const int colors = image.colorCount();
    if (colors < 1 || colors > 256)
        return failure(QStringLiteral("A GIF palette holds 1 to 256 colours."));
    // -1 is accepted and means no transparent colour.
    if (transparentIndex < -1 || transparentIndex >= colors)
        return failure(QStringLiteral("The transparent colour is not in the palette."));
    // Every pixel is checked. With 200 colours, a pixel of 210 would otherwise land in the black
    // tail of the table.
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] >= colors)
                return failure(QStringLiteral("A pixel refers to a colour outside the palette."));
    }
    return success();
}

// GIF palettes come in powers of two; the unused tail is black.
std::unique_ptr<ColorMapObject, ColorMapFree> MakePalette(const QImage& image)
{
    const int colors = image.colorCount();
    // The smallest table written has 2 entries. For example, 1 colour gives 2, 5 colours give 8
    // and 256 give 256.
    int size = 2;
    while (size < colors)
        size *= 2;
    std::vector<GifColorType> entries(std::size_t(size), GifColorType{0, 0, 0});
    for (int i = 0; i < colors; ++i) {
        const QRgb c = image.color(i);
        entries[std::size_t(i)] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return std::unique_ptr<ColorMapObject, ColorMapFree>(GifMakeMapObject(size, entries.data()));
}

}  // namespace

Result<QByteArray> EncodeGif(const QImage& indexed8, int transparentIndex)
{
    if (Status check = CheckPicture(indexed8, transparentIndex); !check)
        return check.error();

    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, WriteToByteArray, &error));
    if (!gif)
        return GifError(error);
    auto palette = MakePalette(indexed8);
    if (!palette)
        return failure(QStringLiteral("Out of memory while writing a GIF picture."));

    // The transparency extension needs the 89a version; write it always so
    // every file we make has the same header.
    EGifSetGifVersion(gif.get(), true);
    // BitsPerPixel comes from the table size, for example 3 for 8 entries; the background colour
    // is index 0.
    if (EGifPutScreenDesc(gif.get(), indexed8.width(), indexed8.height(), palette->BitsPerPixel, 0, palette.get())
        == GIF_ERROR)
        return GifError(gif->Error);

    if (transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        // The length is the extension's byte count, which is passed on unchanged.
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
            return GifError(gif->Error);
    }

    // The frame covers the whole screen at 0,0, is not interlaced and has no local table, so the
    // global palette applies.
    if (EGifPutImageDesc(gif.get(), 0, 0, indexed8.width(), indexed8.height(), false, nullptr) == GIF_ERROR)
        return GifError(gif->Error);
    std::vector<GifPixelType> row(std::size_t(indexed8.width()));
    for (int y = 0; y < indexed8.height(); ++y) {
        const uchar* src = indexed8.constScanLine(y);
        // The row is copied into a vector because EGifPutLine takes a non-const pointer.
        row.assign(src, src + indexed8.width());
        if (EGifPutLine(gif.get(), row.data(), indexed8.width()) == GIF_ERROR)
            return GifError(gif->Error);
    }

    // The handle is released before the explicit close so that GifCloser does not close it again.
    // The close also writes the trailer, and its error becomes the result.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) == GIF_ERROR)
        return GifError(error);
    return bytes;
}
