/*
 * Decodes the first GIF frame from memory through giflib. MemorySource feeds the bytes to giflib's
 * read callback. The record loop skips extensions until the first image descriptor, keeping any
 * transparent index. The frame's rows are then read into an index buffer and mapped through the
 * local or global palette onto a transparent canvas. GifHandle closes giflib's file on every
 * return.
 */
#include "platform/gif_reader.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Pictures beyond this many pixels are refused before any allocation.
constexpr qint64 kMaxPixels = 4096LL * 4096LL;

// bytes is read by the callback during decoding, so it must outlive the GifFileType.
struct MemorySource {
    const QByteArray* bytes;
    qsizetype position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int count)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    const qsizetype available = source->bytes->size() - source->position;
    // A request past the end is cut to what is left. With 10 bytes left and 256 asked, 10 are
    // copied; at the end, 0 are copied.
    const int n = int(std::clamp<qsizetype>(count, 0, available));
    std::memcpy(buffer, source->bytes->constData() + source->position, std::size_t(n));
    source->position += n;
    return n;
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        // The close status is not used: the result has already been decided.
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

Error Damaged()
{
    return failure(QStringLiteral("The GIF image is damaged or incomplete."));
}

// Reads the pixel indexes of the current frame in display row order.
bool ReadFrameRows(GifFileType* gif, int width, int height, bool interlaced, std::vector<GifPixelType>& indexes)
{
    indexes.assign(std::size_t(width) * std::size_t(height), 0);
    auto row = [&](int y) { return indexes.data() + std::size_t(y) * std::size_t(width); };
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            if (DGifGetLine(gif, row(y), width) == GIF_ERROR)
                return false;
        return true;
    }
    // Interlaced rows arrive in four passes: rows 0, 8, 16…; then 4, 12…; then 2, 6…; then 1, 3….
    // For a height of 5 the stream order is rows 0, 4, 2, 1, 3.
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            if (DGifGetLine(gif, row(y), width) == GIF_ERROR)
                return false;
    return true;
}

} // namespace

Result<QImage> DecodeGif(const QByteArray& bytes, PictureBudget* budget)
{
    MemorySource source{&bytes};
    int openError = 0;
    GifHandle gif(DGifOpen(&source, ReadFromMemory, &openError));
    if (!gif)
        return failure(QStringLiteral("The file is not a GIF image."));

    // -1 matches no pixel index, so it means no transparency. If several graphics control
    // extensions come before the frame, the last one decides.
    int transparentIndex = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR)
            return Damaged();
        if (record == TERMINATE_RECORD_TYPE)
            return failure(QStringLiteral("The GIF file holds no image."));
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                return Damaged();
            // block[0] is the sub-block's length; its bytes follow it.
            if (code == GRAPHICS_EXT_FUNC_CODE && block) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
                    transparentIndex = gcb.TransparentColor;
            }
            // Every remaining sub-block must be consumed, so that the next record type is read at
            // a record boundary.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    return Damaged();
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            return Damaged();
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            return Damaged();
        break;
    }

    const GifImageDesc& frame = gif->Image;
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0)
        return Damaged();
    // The screen grows to cover the frame. For example, SWidth 100 with a frame at Left 90 that is
    // 20 wide gives 110.
    const int screenWidth = std::max<int>(gif->SWidth, frame.Left + frame.Width);
    const int screenHeight = std::max<int>(gif->SHeight, frame.Top + frame.Height);
    // The pixel cap is checked before the budget is charged and before any pixel buffer is
    // allocated.
    if (qint64(screenWidth) * screenHeight > kMaxPixels)
        return failure(QStringLiteral("The GIF image is too large."));
    if (budget) {
        const Status fits = budget->take(screenWidth, screenHeight);
        if (!fits)
            return failure(QStringLiteral("The GIF image cannot be read: %1").arg(fits.message()));
    }
    // A frame's local colour table takes precedence over the global one.
    const ColorMapObject* colors = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colors || colors->ColorCount <= 0 || !colors->Colors)
        return failure(QStringLiteral("The GIF image has no colour table."));

    std::vector<GifPixelType> indexes;
    if (!ReadFrameRows(gif.get(), frame.Width, frame.Height, frame.Interlace, indexes))
        return Damaged();

    QImage image(screenWidth, screenHeight, QImage::Format_ARGB32);
    if (image.isNull())
        return failure(QStringLiteral("There is not enough memory to read the GIF image."));
    // Pixels outside the frame and pixels with the transparent index keep this transparent fill.
    image.fill(Qt::transparent);
    for (int y = 0; y < frame.Height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(frame.Top + y)) + frame.Left;
        const GifPixelType* in = indexes.data() + std::size_t(y) * std::size_t(frame.Width);
        for (int x = 0; x < frame.Width; ++x) {
            const int index = in[x];
            if (index == transparentIndex)
                continue;
            // An index past the colour table is drawn opaque black.
            if (index >= colors->ColorCount) {
                out[x] = qRgb(0, 0, 0);
                continue;
            }
            const GifColorType& c = colors->Colors[index];
            out[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return image;
}
