#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <mutex>

// How a file looks from outside: its size, modification and status change
// times. Equal stamps are taken as equal contents.
struct FileStamp {
    qint64 size = -1; // -1: no such file
    QDateTime modified;
    QDateTime changed;
    bool operator==(const FileStamp&) const = default;

    static FileStamp of(const QString& path);
};

// Decoded button icons by file. A bar renders every button again after
// each edit, and each render needs the icons of two states; reading and
// decoding the same small files over and over is most of that work. An
// entry is reused while its file looks unchanged (same size, modification
// and status change times), so an icon redrawn on disk is read again.
// Unreadable icons are remembered as null images as well. The entries
// together hold at most maxBytes of pixels: icons may be as large as 4096
// pixels square (64 MB each), and a cache counted only in entries could
// hold gigabytes; an icon larger than the whole cache is read each time.
class IconCache {
public:
    using Reader = std::function<QImage(const QString& path)>;

    static constexpr qint64 kDefaultMaxBytes = 128LL * 1024 * 1024;

    explicit IconCache(Reader reader, int capacity = 256, qint64 maxBytes = kDefaultMaxBytes);

    // The icon of the file at path (absolute), read through the reader on
    // the first call and whenever the file changed since. Copies of one
    // entry share their pixels (equal QImage::cacheKey).
    QImage icon(const QString& path);

    void clear();

private:
    struct Entry {
        FileStamp stamp;
        QImage image;
    };

    Reader reader_;
    int capacity_;
    qint64 maxBytes_;
    qint64 bytes_ = 0;
    std::mutex mutex_;
    QHash<QString, Entry> entries_;
};
