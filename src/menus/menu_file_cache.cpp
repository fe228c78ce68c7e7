/*
 * Keeps parsed menus in one process-wide cache keyed by path and guarded by one mutex. A lookup
 * hits only when the stored bytes equal the given bytes exactly; a miss parses and stores the
 * result. Each hit or store stamps the entry with a rising counter. The entry with the smallest
 * stamp is evicted first whenever the count or byte limit would be passed.
 */
#include "menus/menu_file_cache.h"

#include "menus/menu_storage.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace {

constexpr qsizetype kMaxMenus = 64;
// The bytes of the kept files; their records take a few times that.
constexpr qsizetype kMaxFileBytes = 4 * 1024 * 1024;

struct Kept {
    QByteArray bytes;
    TBtnMenu menu;
    quint64 lastUse = 0;
};

class MenuFileCache {
public:
    std::optional<TBtnMenu> find(const QString& path, const QByteArray& bytes)
    {
        QMutexLocker lock(&mutex_);
        const auto it = kept_.find(path);
        if (it == kept_.end() || it->bytes != bytes)
            return std::nullopt;
        it->lastUse = ++clock_;
        return it->menu;
    }

    void keep(const QString& path, const QByteArray& bytes, const TBtnMenu& menu)
    {
        QMutexLocker lock(&mutex_);
        if (const auto old = kept_.find(path); old != kept_.end()) {
            size_ -= old->bytes.size();
            kept_.erase(old);
        }
        // This is a quarter of the limit, 1 MiB. Such a file has already removed its old entry
        // above, so no entry is kept for that path at all.
        if (bytes.size() > kMaxFileBytes / 4)
            return; // a huge menu would push out all others
        // The loop may empty the cache, so a file that passed the size check always fits
        // afterwards.
        while (!kept_.isEmpty() && (kept_.size() >= kMaxMenus || size_ + bytes.size() > kMaxFileBytes))
            dropLeastRecentlyUsed();
        kept_.insert(path, Kept{bytes, menu, ++clock_});
        size_ += bytes.size();
    }

    void clear()
    {
        QMutexLocker lock(&mutex_);
        kept_.clear();
        size_ = 0;
    }

private:
    void dropLeastRecentlyUsed()
    {
        auto oldest = kept_.begin();
        // This is a linear scan over at most 64 entries.
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        size_ -= oldest->bytes.size();
        kept_.erase(oldest);
    }

    QMutex mutex_;
    QHash<QString, Kept> kept_;
    qsizetype size_ = 0;
    quint64 clock_ = 0;
};

MenuFileCache& cache()
{
    static MenuFileCache instance;
    return instance;
}

} // namespace

TBtnMenu MenuFromFileBytes(const QString& path, const QByteArray& bytes)
{
    if (std::optional<TBtnMenu> menu = cache().find(path, bytes))
        return std::move(*menu);
    TBtnMenu menu = MenuFromIniBytes(bytes);
    cache().keep(path, bytes, menu);
    return menu;
}

void ClearMenuFileCache()
{
    cache().clear();
}
