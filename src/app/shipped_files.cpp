#include "app/shipped_files.h"

#include "app/shipped_manifest.h"
#include "platform/read_file.h"
#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

bool IsSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith('/') || path.contains('\\') || QDir::isAbsolutePath(path))
        return false;
    const QStringList parts = path.split('/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& part) { return part.isEmpty() || part == "." || part == ".."; });
}

// What lies at path now; nothing when there is no file. A file that cannot
// be read is given as unreadable bytes so it counts as the user's own.
std::optional<QByteArray> CurrentBytes(const QString& path, qint64 shippedSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // A file far larger than what we ship is not ours; no need to read it.
    const Result<QByteArray> bytes = ReadWholeFile(path, std::max<qint64>(shippedSize, 1) * 4 + 4096);
    return bytes ? *bytes : QByteArray("\0unreadable", 11);
}

}  // namespace

Result<int> WriteShippedFiles(const QString& folder, std::vector<ShippedFile> files)
{
    std::sort(files.begin(), files.end(), [](const ShippedFile& a, const ShippedFile& b) { return a.path < b.path; });
    for (const ShippedFile& file : files)
        if (!IsSafeRelativePath(file.path))
            return failure(QStringLiteral("The data file name \"%1\" is not a plain relative path.").arg(file.path));
    Result<ShippedManifest> manifest = ShippedManifest::read(folder);
    if (!manifest)
        return manifest.error();
    const QByteArray before = manifest->toBytes();
    const QDir base(folder);
    int written = 0;
    Status failed = success();
    for (const ShippedFile& file : files) {
        const QString target = base.filePath(file.path);
        const ShipAction action =
            DecideShipAction(*manifest, file.path, file.bytes, CurrentBytes(target, file.bytes.size()));
        if (action == ShipAction::Spare)
            continue;
        if (action == ShipAction::Write) {
            if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
                failed = failure(QStringLiteral("The folder for \"%1\" could not be created.").arg(target));
                break;
            }
            if (const Status saved = SaveFileWhole(target, file.bytes); !saved) {
                failed = saved;
                break;
            }
            ++written;
        }
        manifest->record(file.path, ShippedManifest::hashOf(file.bytes));
    }
    // The list keeps what was written even when a later file failed, so the
    // next build knows those files as shipped.
    if (manifest->toBytes() != before)
        if (const Status saved = manifest->write(folder); !saved && failed)
            failed = saved;
    if (!failed)
        return failed.error();
    return written;
}
