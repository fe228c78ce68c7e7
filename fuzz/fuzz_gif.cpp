#include "platform/gif_reader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<QImage> image = DecodeGif(bytes);
    if (image.ok())
        (void)image->pixel(0, 0);
    return 0;
}
