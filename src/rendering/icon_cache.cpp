/*
 * Caches decoded icons by path under one mutex. icon compares the file's current stamp with the
 * entry's, reads through the reader on a miss, and stores the result while the entry and byte
 * limits allow.
 */
#include "rendering/icon_cache.h"

#include <QFileInfo>

IconCache::IconCache(Reader reader, int capacity, qint64 maxBytes)
    : reader_(std::move(reader)), capacity_(capacity), maxBytes_(maxBytes)
{
}

FileStamp FileStamp::of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified(), info.metadataChangeTime()};
}

QImage IconCache::icon(const QString& path)
{
    const FileStamp stamp = FileStamp::of(path);
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.constFind(path);
        if (found != entries_.constEnd() && found->stamp == stamp)
            return found->image;
    }
    // The read runs without the lock, so a slow file holds up no other caller. Two callers may
    // then read the same file, and the later insert replaces the earlier one.
    QImage image = reader_(path);
    const qint64 imageBytes = image.sizeInBytes();
    std::lock_guard lock(mutex_);
    if (const auto stale = entries_.constFind(path); stale != entries_.constEnd()) {
        bytes_ -= stale->image.sizeInBytes();
        entries_.erase(stale);
    }
    // The stale entry is already removed, so an icon too large for the cache leaves no entry
    // behind.
    if (imageBytes > maxBytes_)
        return image;
    // Far more icon files than any bar uses: start over rather than track age.
    if (entries_.size() >= capacity_ || bytes_ + imageBytes > maxBytes_) {
        entries_.clear();
        bytes_ = 0;
    }
    entries_.insert(path, Entry{stamp, image});
    bytes_ += imageBytes;
    return image;
}

void IconCache::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
}
