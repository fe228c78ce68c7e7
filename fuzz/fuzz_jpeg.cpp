// Any bytes given to the JPEG reader give a picture or an error; a picture
// that was read writes through our writer and reads back at its size.
#include "platform/jpeg_reader.h"
#include "platform/jpeg_writer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<QImage> image = DecodeJpeg(bytes);
    if (!image.ok())
        return 0;
    const Result<QByteArray> written = EncodeJpeg(*image, 90);
    if (!written.ok())
        std::abort();
    const Result<QImage> again = DecodeJpeg(*written);
    if (!again.ok() || again->size() != image->size())
        std::abort();
    return 0;
}
