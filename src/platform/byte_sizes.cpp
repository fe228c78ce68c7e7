#include "platform/byte_sizes.h"

QString MegabytesText(qint64 bytes)
{
    constexpr qint64 kMegabyte = 1024 * 1024;
    return QString::number(double(bytes) / double(kMegabyte), 'f', bytes % kMegabyte == 0 ? 0 : 1);
}
