#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The list of what was shipped into a program folder: each data file's path
// (below the folder, with "/") and the SHA-256 of the bytes it was shipped
// with. It tells a file the user changed or deleted from one still exactly
// as shipped, as package managers do for configuration files: only the
// latter may be updated or brought back by a later build.
//
// Stored as "shipped.sha256" in the program folder, one line per file in
// the format of sha256sum ("<hex>  <path>"), sorted by path.
class ShippedManifest {
public:
    static QString fileName() { return QStringLiteral("shipped.sha256"); }
    static QByteArray hashOf(const QByteArray& bytes);

    // Reads the list of folder; a folder without one has shipped nothing yet.
    // Lines that do not parse are dropped: they name no file we can trust.
    static Result<ShippedManifest> read(const QString& folder);
    Status write(const QString& folder) const;

    bool contains(const QString& path) const { return hashes_.contains(path); }
    QByteArray hash(const QString& path) const { return hashes_.value(path); }
    void record(const QString& path, const QByteArray& hash) { hashes_.insert(path, hash); }

    QByteArray toBytes() const;
    static ShippedManifest fromBytes(const QByteArray& bytes);

private:
    QHash<QString, QByteArray> hashes_; // hex digests
};

// What a build does with one shipped file, given what lies at its place.
enum class ShipAction {
    Keep,   // the folder holds these bytes already
    Write,  // new, or still exactly as shipped before: (re)write it
    Spare,  // the user changed or deleted it, or put a file of their own there
};
// current: the file's bytes, nothing when it does not exist.
ShipAction DecideShipAction(const ShippedManifest& manifest, const QString& path, const QByteArray& bytes,
                            const std::optional<QByteArray>& current);
