// Any bytes given to the GIF reader give a picture or an error; a picture
// that was read writes through our writer and reads back unchanged.
#include "platform/gif_reader.h"
#include "platform/gif_writer.h"
#include "rendering/icon_files.h"
#include "support/limits.h"
#include "support/same_pixels.h"

#include <QHash>

#include <cstdlib>

namespace {

// The picture as a palette image for the writer: every transparent pixel
// one entry, every opaque colour one entry. False when it needs more than
// the 256 a GIF holds.
bool ToIndexed(const QImage& image, QImage& indexed, int& transparent)
{
    QHash<QRgb, int> index;
    QList<QRgb> colors;
    transparent = -1;
    indexed = QImage(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = qAlpha(row[x]) == 0 ? 0u : row[x];
            auto it = index.constFind(p);
            if (it == index.constEnd()) {
                if (colors.size() == 256)
                    return false;
                if (p == 0u)
                    transparent = int(colors.size());
                it = index.insert(p, int(colors.size()));
                colors << p;
            }
            out[x] = uchar(*it);
        }
    }
    indexed.setColorTable(colors);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Read as the program reads icons, under their budget.
    const Result<QImage> image = DecodeIconFile(bytes, kImageFileGif);
    // The round trip of a large picture would take most of the time limit
    // in the writers; the reader's own work on it is checked all the same.
    if (!image.ok() || qint64(image->width()) * image->height() > kMaxRoundTripPixels)
        return 0;
    // A frame placed far out on its screen may grow the picture beyond the
    // 65535 pixels a GIF side can hold; our writer rightly refuses it.
    QImage indexed;
    int transparent = -1;
    if (image->width() > 65535 || image->height() > 65535 || !ToIndexed(*image, indexed, transparent))
        return 0;
    const Result<QByteArray> written = EncodeGif(indexed, transparent);
    if (!written.ok())
        std::abort();
    const Result<QImage> again = DecodeGif(*written);
    if (!again.ok() || !SamePixels(*image, *again, 1))
        std::abort();
    return 0;
}
