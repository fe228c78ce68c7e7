// Any bytes given to the reader of the list of shipped files must give a
// list, and a list written and read again must stay the same.
#include "app/shipped_manifest.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray written = ShippedManifest::fromBytes(bytes).toBytes();
    if (ShippedManifest::fromBytes(written).toBytes() != written)
        std::abort();
    return 0;
}
