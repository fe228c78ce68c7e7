#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "rendering/color_adjust.h"

#include <QSize>
#include <QtGlobal>

#include <list>

// What the buttons of one bar drawing have in common, worked out once.
// A template given to a hundred buttons reaches them as copies that share
// its pixels, and with the same colour settings; every button would
// recolour the whole template picture again, and when the buttons are of
// one size, stretch it again to the same result. Here the recoloured
// picture is made once for each template picture and colour settings, and
// the picture stretched onto the background once for each size, edges and
// colours; the buttons take copies that share the pixels. The results are
// exactly those of AdjustBitmapColors and StretchTemplateToBitmap.
//
// Memory: one of these lives while one bar is drawn (RelayoutBar keeps it
// on its stack) and is gone when the drawing ends, so a drawn bar holds
// exactly the pictures the bar's budget counts (bar_budget.h). While it
// lives it holds at most maxBytes of pictures of its own, the most recently
// used first. The default is the pixels of the largest template file and
// 32 MB more, so all the states of any one template fit with the pictures
// stretched from them (a 1000 x 1000 button takes 3 MB), and an entry
// larger than the cap
// is made and handed out without being kept, as a drawing without sharing
// would. Entries keep the picture they were made from, so its pixels (and
// so their identity) cannot be freed and reused for another picture while
// they are held; the bar holds those pictures anyway.
class SharedTemplatePictures {
public:
    static const qint64 kDefaultMaxBytes;

    explicit SharedTemplatePictures(qint64 maxBytes = kDefaultMaxBytes);
    SharedTemplatePictures(const SharedTemplatePictures&) = delete;
    SharedTemplatePictures& operator=(const SharedTemplatePictures&) = delete;

    // source through settings, as AdjustBitmapColors draws it. Settings that
    // change no pixel give the source itself.
    Bitmap adjusted(const Bitmap& source, const ColorSettings& settings);

    // source through settings, stretched nine-slice onto a size picture of
    // backColor, as StretchTemplateToBitmap draws it from the whole adjusted
    // picture. An empty bitmap when size is empty.
    Bitmap stretched(const Bitmap& source, const ColorSettings& settings, QSize size, int horEdge, int verEdge,
                     TColor transparentColor, TColor backColor);

    // The bytes of the pictures held here that are not the template pictures
    // themselves.
    qint64 bytes() const { return bytes_; }

    void clear();

private:
    struct Stretched {
        QSize size;
        int horEdge;
        int verEdge;
        TColor transparentColor;
        TColor backColor;
        Bitmap picture;
    };
    struct Adjusted {
        Bitmap source;
        ColorSettings settings;
        Bitmap picture;
        std::list<Stretched> stretched; // most recently used first
    };

    // The entry of source and settings, made when missing; null when it
    // is larger than the whole cap (then `made` holds the picture).
    Adjusted* adjustedEntry(const Bitmap& source, const ColorSettings& settings, Bitmap& made);
    static qint64 ownBytes(const Adjusted& entry);
    // Drops the least recently used entries until extra more bytes fit:
    // for a new picture when keep is null, else for a new size of keep,
    // which stays.
    void makeRoom(qint64 extra, Adjusted* keep);

    qint64 maxBytes_;
    qint64 bytes_ = 0;
    std::list<Adjusted> entries_; // most recently used first
};
