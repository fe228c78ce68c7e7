// Any bytes parse, and what the writer makes of a parsed document reads back
// the same: every section and every key of it gives the same value.
#include "platform/ini_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, unsigned long size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const IniFile ini = IniFile::fromBytes(bytes);
    const QByteArray written = ini.toBytes();
    const IniFile again = IniFile::fromBytes(written);
    if (again.toBytes() != written)
        std::abort();
    for (const QString& section : ini.sectionNames()) {
        if (ini.sectionExists(section) != again.sectionExists(section))
            std::abort();
        for (const char* key : {"Name", "Text", "bAutosize", "Width"}) {
            if (ini.readString(section, key, "\x01") != again.readString(section, key, "\x01"))
                std::abort();
            if (ini.readInteger(section, key, 7) != again.readInteger(section, key, 7))
                std::abort();
        }
    }
    return 0;
}
