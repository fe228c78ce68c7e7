#include "platform/byte_sizes.h"

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

// The size in megabytes with decimals, or nothing when that shows a whole
// number.
QString FractionalMegabytes(qint64 bytes, int decimals)
{
    const QString shown = QString::number(double(bytes) / double(kMegabyte), 'f', decimals);
    return shown.endsWith(QString(decimals, u'0')) ? QString() : shown;
}

} // namespace

QString SizeText(qint64 bytes)
{
    if (bytes % kMegabyte == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMegabyte);
    for (const int decimals : {1, 2}) {
        if (const QString shown = FractionalMegabytes(bytes, decimals); !shown.isEmpty())
            return shown + QStringLiteral(" MB");
    }
    return QStringLiteral("%1 bytes").arg(bytes);
}
