/*
 * Holds, for one bar drawing, recoloured template pictures and the button pictures stretched from
 * them, in a list of entries (most recently used first), each with its own list of stretched
 * sizes. brushed and stretched both go through brushedEntry, which finds or makes the entry.
 * makeRoom evicts from the tails of both lists to keep bytes_ within maxBytes_. bytes_ counts only
 * pixels not shared with a template picture, as ownBytes reckons them.
 */
#include "rendering/shared_template_pictures.h"

#include "rendering/nine_slice.h"
#include "rendering/template_file.h"

#include <QRect>

namespace {

// Bars hold a few templates and a few button sizes; far more than these
// would only make every look-up slower.
constexpr std::size_t kMaxPictures = 64;
// When an entry holds 32 sizes, makeRoom drops its oldest before a new one is pushed, so no entry
// holds more than 32.
constexpr std::size_t kMaxSizesPerPicture = 32;
constexpr qint64 kMaxStretchedBytes = 32LL * 1024 * 1024;

} // namespace

// Every state of the largest template recoloured, and room for the button
// pictures stretched from them besides.
const qint64 SharedTemplatePictures::kDefaultMaxBytes =
    kMaxStatePixelsPerFile * Bitmap::kBytesPerPixel + kMaxStretchedBytes;

SharedTemplatePictures::SharedTemplatePictures(qint64 maxBytes) : maxBytes_(maxBytes) {}

namespace {

// src through settings, then backColor in place of every pixel of exactly
// transparentColor; src itself (sharing its pixels) when neither changes a
// pixel.
Bitmap BrushedPicture(const Bitmap& src, const ColorSettings& settings, TColor transparentColor, TColor backColor)
{
    Bitmap picture;
    // Skipping AdjustBitmapColors leaves picture sharing src's pixels, so a picture needing no
    // change costs no bytes.
    if (LeavesColorsUnchanged(settings))
        picture = src;
    else
        AdjustBitmapColors(picture, src, settings);

    const TColor t = ColorToRGB(transparentColor);
    const TColor b = ColorToRGB(backColor);
    const std::uint8_t key[3] = {BlueOf(t), GreenOf(t), RedOf(t)};
    const std::uint8_t brush[3] = {BlueOf(b), GreenOf(b), RedOf(b)};
    const std::size_t bytes = picture.byteCount();
    const std::uint8_t* in = picture.constBits();
    std::size_t i = 0;
    // Finds the first pixel of the key colour, compared as blue, green, red bytes. The replacement
    // loop starts there, so a picture without one is never written and keeps sharing its pixels.
    while (i < bytes && !(in[i] == key[0] && in[i + 1] == key[1] && in[i + 2] == key[2]))
        i += 3;
    // Replacing a colour with itself (after ColorToRGB) changes nothing, so that case also returns
    // at once.
    if (i == bytes || t == b)
        return picture;
    std::uint8_t* out = picture.bits(); // a copy of its own when it is src
    for (; i < bytes; i += 3)
        if (out[i] == key[0] && out[i + 1] == key[1] && out[i + 2] == key[2]) {
            out[i] = brush[0];
            out[i + 1] = brush[1];
            out[i + 2] = brush[2];
        }
    return picture;
}

} // namespace

qint64 SharedTemplatePictures::ownBytes(const Brushed& entry)
{
    // A picture still sharing the source's pixels costs nothing; every stretched size counts in
    // full.
    qint64 bytes = entry.picture.sharesPixelsWith(entry.source) ? 0 : qint64(entry.picture.byteCount());
    for (const Stretched& s : entry.stretched)
        bytes += qint64(s.picture.byteCount());
    return bytes;
}

void SharedTemplatePictures::makeRoom(qint64 extra, Brushed* keep)
{
    // Without an entry to keep, a new picture comes and counts as one more.
    const auto full = [&] {
        // Example: with 64 entries and keep null, full stays true until one entry is erased,
        // leaving 63 for the push that follows.
        return bytes_ + extra > maxBytes_ || (!keep && entries_.size() >= kMaxPictures);
    };
    // Other pictures go first, least recently used first.
    for (auto it = entries_.end(); full() && it != entries_.begin();) {
        // Walks back from the tail; erase returns the element after the erased one, so the next
        // decrement reaches the one before it.
        --it;
        if (&*it == keep)
            continue;
        bytes_ -= ownBytes(*it);
        it = entries_.erase(it);
    }
    if (!keep)
        return;
    auto& sizes = keep->stretched;
    // Then keep's own sizes go, oldest first, while space is still short or it holds
    // kMaxSizesPerPicture of them.
    while (!sizes.empty() && (full() || sizes.size() >= kMaxSizesPerPicture)) {
        bytes_ -= qint64(sizes.back().picture.byteCount());
        sizes.pop_back();
    }
}

SharedTemplatePictures::Brushed* SharedTemplatePictures::brushedEntry(const Bitmap& source,
                                                                      const ColorSettings& settings,
                                                                      TColor transparentColor, TColor backColor,
                                                                      Bitmap& made)
{
    // A match needs the same pixels and dimensions as well as equal values. Splicing a hit to the
    // front moves no element, so the returned pointer stays valid.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->settings == settings && it->transparentColor == transparentColor && it->backColor == backColor &&
            it->source.sharesPixelsWith(source) && it->source.width() == source.width() &&
            it->source.height() == source.height()) {
            entries_.splice(entries_.begin(), entries_, it);
            return &entries_.front();
        }
    }

    Bitmap picture = BrushedPicture(source, settings, transparentColor, backColor);
    const qint64 own = picture.sharesPixelsWith(source) ? 0 : qint64(picture.byteCount());
    // A picture larger than the whole cap could never fit, so it is handed back through made and
    // nothing is evicted for it.
    if (own > maxBytes_) {
        made = std::move(picture);
        return nullptr;
    }
    makeRoom(own, nullptr);
    entries_.push_front(Brushed{source, settings, transparentColor, backColor, std::move(picture), {}});
    bytes_ += own;
    return &entries_.front();
}

Bitmap SharedTemplatePictures::brushed(const Bitmap& source, const ColorSettings& settings, TColor transparentColor,
                                       TColor backColor)
{
    if (source.isEmpty())
        return {};
    Bitmap made;
    const Brushed* entry = brushedEntry(source, settings, transparentColor, backColor, made);
    return entry ? entry->picture : made;
}

Bitmap SharedTemplatePictures::stretched(const Bitmap& source, const ColorSettings& settings, QSize size, int horEdge,
                                         int verEdge, TColor transparentColor, TColor backColor)
{
    if (size.isEmpty())
        return {};
    // An empty source gives a plain backColor picture of the size, kept nowhere.
    if (source.isEmpty())
        return Bitmap(size.width(), size.height(), backColor);
    Bitmap made;
    Brushed* entry = brushedEntry(source, settings, transparentColor, backColor, made);
    if (entry) {
        auto& sizes = entry->stretched;
        for (auto it = sizes.begin(); it != sizes.end(); ++it) {
            if (it->size == size && it->horEdge == horEdge && it->verEdge == verEdge) {
                sizes.splice(sizes.begin(), sizes, it);
                return sizes.front().picture;
            }
        }
    }
    // Only a picture not held yet is drawn: a hit takes no memory at all.
    Bitmap image(size.width(), size.height(), backColor);
    const Bitmap& brushed = entry ? entry->picture : made;
    StretchBrushedTemplateToBitmap(image, QRect(QPoint(0, 0), size), brushed,
                                   QRect(0, 0, brushed.width(), brushed.height()), horEdge, verEdge);
    const qint64 own = qint64(image.byteCount());
    // Keeping needs the entry and the new picture to fit the cap together. makeRoom can then
    // always reach it, since at worst it drops every other entry and all of entry's sizes, leaving
    // only its picture.
    if (entry && ownBytes(*entry) + own <= maxBytes_) {
        makeRoom(own, entry);
        entry->stretched.push_front(Stretched{size, horEdge, verEdge, image});
        bytes_ += own;
    }
    return image;
}

void SharedTemplatePictures::clear()
{
    entries_.clear();
    bytes_ = 0;
}
