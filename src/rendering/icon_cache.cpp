#include "rendering/icon_cache.h"

#include <QFileInfo>

IconCache::IconCache(Reader reader, int capacity) : reader_(std::move(reader)), capacity_(capacity) {}

IconCache::Stamp IconCache::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified(), info.metadataChangeTime()};
}

QImage IconCache::icon(const QString& path)
{
    const Stamp stamp = stampOf(path);
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.constFind(path);
        if (found != entries_.constEnd() && found->stamp == stamp)
            return found->image;
    }
    QImage image = reader_(path);
    std::lock_guard lock(mutex_);
    // Far more icon files than any bar uses: start over rather than track age.
    if (entries_.size() >= capacity_)
        entries_.clear();
    entries_.insert(path, Entry{stamp, image});
    return image;
}

void IconCache::clear()
{
    std::lock_guard lock(mutex_);
    entries_.clear();
}
