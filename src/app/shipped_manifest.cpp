/*
 * Implements the shipped-file list and the rule that uses it. A manifest maps each path to a
 * lowercase hex SHA-256. toBytes and fromBytes turn it into sorted text lines and back, and read
 * and write bind these to the manifest file of a folder. DecideShipAction weighs the bytes on disk
 * against the bytes to ship and the recorded hash.
 */
#include "app/shipped_manifest.h"

#include "platform/read_file.h"
#include "platform/save_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 kMaxManifestBytes = 16 * 1024 * 1024;

bool IsHexDigest(const QByteArray& text)
{
    // Exactly 64 lowercase hex digits, the form toHex gives for a 32-byte SHA-256.
    return text.size() == 64
           && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

QByteArray ShippedManifest::hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray ShippedManifest::toBytes() const
{
    QStringList paths = hashes_.keys();
    // QHash order is arbitrary, so sorting makes equal manifests give equal bytes, which a caller
    // can compare before and after recording.
    std::sort(paths.begin(), paths.end());
    QByteArray out;
    for (const QString& path : paths)
        out += hashes_.value(path) + "  " + path.toUtf8() + '\n';
    return out;
}

ShippedManifest ShippedManifest::fromBytes(const QByteArray& bytes)
{
    ShippedManifest manifest;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        const QByteArray hash = trimmed.left(64);
        // 67 is 64 digits, two spaces and at least one path character. A line with upper-case
        // digits or a single space is dropped.
        if (trimmed.size() < 67 || !IsHexDigest(hash) || trimmed.mid(64, 2) != "  ")
            continue;
        const QByteArray path = trimmed.mid(66);
        // No shipped path holds a control character; such a line was not written by us.
        if (std::any_of(path.begin(), path.end(), [](char c) { return uchar(c) < 0x20 || c == 0x7F; }))
            continue;
        // A path listed twice keeps the hash from its last line.
        manifest.hashes_.insert(QString::fromUtf8(path), hash);
    }
    return manifest;
}

Result<ShippedManifest> ShippedManifest::read(const QString& folder)
{
    const QString path = QDir(folder).filePath(fileName());
    // With no file yet, every path counts as never shipped.
    if (!QFileInfo::exists(path))
        return ShippedManifest();
    const Result<QByteArray> bytes = ReadWholeFile(path, kMaxManifestBytes);
    if (!bytes)
        return failure(QStringLiteral("The list of shipped files \"%1\" cannot be read: %2").arg(path, bytes.message()));
    return fromBytes(*bytes);
}

Status ShippedManifest::write(const QString& folder) const
{
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("The folder \"%1\" cannot be created.").arg(folder));
    return SaveFileWhole(QDir(folder).filePath(fileName()), toBytes());
}

ShipAction DecideShipAction(const ShippedManifest& manifest, const QString& path, const QByteArray& bytes,
                            const std::optional<QByteArray>& current)
{
    if (current && *current == bytes)
        return ShipAction::Keep;
    if (!manifest.contains(path))
        // Never shipped here: a file already there is the user's own.
        return current ? ShipAction::Spare : ShipAction::Write;
    if (!current)
        return ShipAction::Spare; // shipped, then deleted by the user
    // The file is recorded and present but differs. It is written only when it still hashes to
    // what was shipped, that is, it is unchanged since; any other content is the user's edit and
    // is spared.
    return ShippedManifest::hashOf(*current) == manifest.hash(path) ? ShipAction::Write : ShipAction::Spare;
}
