#include "rendering/shared_template_pictures.h"

#include "rendering/nine_slice.h"
#include "rendering/template_file.h"

#include <QRect>

namespace {

// Bars hold a few templates and a few button sizes; far more than these
// would only make every look-up slower.
constexpr std::size_t kMaxPictures = 64;
constexpr std::size_t kMaxSizesPerPicture = 32;
constexpr qint64 kMaxStretchedBytes = 32LL * 1024 * 1024;

} // namespace

// Every state of the largest template recoloured, and room for the button
// pictures stretched from them besides.
const qint64 SharedTemplatePictures::kDefaultMaxBytes =
    kMaxStatePixelsPerFile * Bitmap::kBytesPerPixel + kMaxStretchedBytes;

SharedTemplatePictures::SharedTemplatePictures(qint64 maxBytes) : maxBytes_(maxBytes) {}

qint64 SharedTemplatePictures::ownBytes(const Adjusted& entry)
{
    qint64 bytes = entry.picture.sharesPixelsWith(entry.source) ? 0 : qint64(entry.picture.byteCount());
    for (const Stretched& s : entry.stretched)
        bytes += qint64(s.picture.byteCount());
    return bytes;
}

void SharedTemplatePictures::makeRoom(qint64 extra, Adjusted* keep)
{
    // Without an entry to keep, a new picture comes and counts as one more.
    const auto full = [&] {
        return bytes_ + extra > maxBytes_ || (!keep && entries_.size() >= kMaxPictures);
    };
    // Other pictures go first, least recently used first.
    for (auto it = entries_.end(); full() && it != entries_.begin();) {
        --it;
        if (&*it == keep)
            continue;
        bytes_ -= ownBytes(*it);
        it = entries_.erase(it);
    }
    if (!keep)
        return;
    auto& sizes = keep->stretched;
    while (!sizes.empty() && (full() || sizes.size() >= kMaxSizesPerPicture)) {
        bytes_ -= qint64(sizes.back().picture.byteCount());
        sizes.pop_back();
    }
}

SharedTemplatePictures::Adjusted* SharedTemplatePictures::adjustedEntry(const Bitmap& source,
                                                                        const ColorSettings& settings, Bitmap& made)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->settings == settings && it->source.sharesPixelsWith(source) && it->source.width() == source.width() &&
            it->source.height() == source.height()) {
            entries_.splice(entries_.begin(), entries_, it);
            return &entries_.front();
        }
    }

    Bitmap picture;
    if (LeavesColorsUnchanged(settings))
        picture = source;
    else
        AdjustBitmapColors(picture, source, settings);
    const qint64 own = picture.sharesPixelsWith(source) ? 0 : qint64(picture.byteCount());
    if (own > maxBytes_) {
        made = std::move(picture);
        return nullptr;
    }
    makeRoom(own, nullptr);
    entries_.push_front(Adjusted{source, settings, std::move(picture), {}});
    bytes_ += own;
    return &entries_.front();
}

Bitmap SharedTemplatePictures::adjusted(const Bitmap& source, const ColorSettings& settings)
{
    if (source.isEmpty())
        return {};
    Bitmap made;
    const Adjusted* entry = adjustedEntry(source, settings, made);
    return entry ? entry->picture : made;
}

Bitmap SharedTemplatePictures::stretched(const Bitmap& source, const ColorSettings& settings, QSize size, int horEdge,
                                         int verEdge, TColor transparentColor, TColor backColor)
{
    if (size.isEmpty())
        return {};
    Bitmap made;
    Adjusted* entry = source.isEmpty() ? nullptr : adjustedEntry(source, settings, made);
    if (entry) {
        auto& sizes = entry->stretched;
        for (auto it = sizes.begin(); it != sizes.end(); ++it) {
            if (it->size == size && it->horEdge == horEdge && it->verEdge == verEdge &&
                it->transparentColor == transparentColor && it->backColor == backColor) {
                sizes.splice(sizes.begin(), sizes, it);
                return sizes.front().picture;
            }
        }
    }
    const Bitmap& adjusted = entry ? entry->picture : made;

    Bitmap image(size.width(), size.height(), backColor);
    StretchTemplateToBitmap(image, QRect(QPoint(0, 0), size), adjusted, QRect(0, 0, adjusted.width(), adjusted.height()),
                            horEdge, verEdge, transparentColor, backColor);
    const qint64 own = qint64(image.byteCount());
    if (entry && ownBytes(*entry) + own <= maxBytes_) {
        makeRoom(own, entry);
        entry->stretched.push_front(Stretched{size, horEdge, verEdge, transparentColor, backColor, image});
        bytes_ += own;
    }
    return image;
}

void SharedTemplatePictures::clear()
{
    entries_.clear();
    bytes_ = 0;
}
