#include "app/shipped_files.h"

#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

bool IsSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith('/') || path.contains('\\') || QDir::isAbsolutePath(path))
        return false;
    const QStringList parts = path.split('/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& part) { return part.isEmpty() || part == "." || part == ".."; });
}

bool HoldsBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    return file.readAll() == bytes;
}

}  // namespace

Result<int> WriteShippedFiles(const QString& folder, std::vector<ShippedFile> files)
{
    std::sort(files.begin(), files.end(), [](const ShippedFile& a, const ShippedFile& b) { return a.path < b.path; });
    const QDir base(folder);
    int written = 0;
    for (const ShippedFile& file : files) {
        if (!IsSafeRelativePath(file.path))
            return failure(QStringLiteral("The data file name \"%1\" is not a plain relative path.").arg(file.path));
        const QString target = base.filePath(file.path);
        if (HoldsBytes(target, file.bytes))
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return failure(QStringLiteral("The folder for \"%1\" could not be created.").arg(target));
        if (const Status saved = SaveFileWhole(target, file.bytes); !saved)
            return saved.error();
        ++written;
    }
    return written;
}
