// Any bytes given to the icon reader give a picture or an error; a picture
// that was read writes through our writer and reads back unchanged.
#include "platform/ico_reader.h"
#include "platform/ico_writer.h"
#include "rendering/icon_files.h"
#include "support/limits.h"
#include "support/same_pixels.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Read as the program reads icons, under their budget.
    const Result<QImage> image = DecodeIconFile(bytes, kImageFileIco);
    // The round trip of a large picture would take most of the time limit
    // in the writers; the reader's own work on it is checked all the same.
    if (!image.ok() || qint64(image->width()) * image->height() > kMaxRoundTripPixels)
        return 0;
    const Result<QByteArray> written = EncodeIco({*image});
    if (!written.ok())
        std::abort();
    const Result<QImage> again = DecodeIco(*written, image->size());
    if (!again.ok() || !SamePixels(*image, *again, 128))
        std::abort();
    return 0;
}
