// Any bytes given to the BMP reader must give a picture or an error.
#include "platform/bmp_codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<Bitmap> decoded = DecodeBmp(bytes);
    if (decoded.ok()) {
        // A picture that was read must write and read back unchanged.
        const Result<Bitmap> again = DecodeBmp(EncodeBmp(*decoded));
        if (!again.ok() || !(*again == *decoded))
            std::abort();
    }
    return 0;
}
