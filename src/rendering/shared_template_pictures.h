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
// recolour the whole template picture again, put the background colour in
// place of its transparent colour, and when the buttons are of one size,
// stretch it again to the same result. Here the recoloured picture on the
// background is made once for each template picture, colour settings and
// pair of colours, and the picture stretched from it once for each size and
// edges; the buttons take copies that share the pixels. The results are
// exactly those of AdjustBitmapColors and StretchTemplateToBitmap.
//
// Memory: one of these lives while one bar is drawn (RelayoutBar keeps it
// on its stack) and is gone when the drawing ends, so a drawn bar holds
// exactly the pictures the bar's budget counts (bar_budget.h); the budget
// needs no share for this. While it lives it holds at most maxBytes of
// pictures of its own beside the bar's, the most recently used first, and
// that cap is what bounds it: an entry larger than the cap is made and
// handed out without being kept, as a drawing without sharing would. The
// default cap, 128 MB, is the pixels of the largest template file (96 MB)
// and 32 MB of stretched pictures, so all the states of any one template
// fit with the pictures stretched from them (a 1000 x 1000 button takes
// 3 MB). Drawing a bar may so hold up to 128 MB more than drawing its
// buttons one by one, which lets each recoloured copy go with its button.
// A look-up that finds its picture builds nothing. A picture whose colours stay as
// they are and that shows no transparent colour is the template picture
// itself and takes nothing. Entries keep the picture they were made from,
// so its pixels (and so their identity) cannot be freed and reused for
// another picture while they are held; the bar holds those pictures anyway.
class SharedTemplatePictures {
public:
    static const qint64 kDefaultMaxBytes;

    explicit SharedTemplatePictures(qint64 maxBytes = kDefaultMaxBytes);
    SharedTemplatePictures(const SharedTemplatePictures&) = delete;
    SharedTemplatePictures& operator=(const SharedTemplatePictures&) = delete;

    // source through settings, as AdjustBitmapColors draws it, with
    // backColor wherever that shows transparentColor (as BrushCopy draws
    // it). The same pixels for every call with the same picture and values
    // while the entry is kept; the source itself when that changes nothing.
    Bitmap brushed(const Bitmap& source, const ColorSettings& settings, TColor transparentColor, TColor backColor);

    // The brushed picture stretched nine-slice onto a size picture of
    // backColor, as StretchTemplateToBitmap draws source recoloured by
    // settings. An empty bitmap when size is empty.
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
        Bitmap picture;
    };
    struct Brushed {
        Bitmap source;
        ColorSettings settings;
        TColor transparentColor;
        TColor backColor;
        Bitmap picture;
        std::list<Stretched> stretched; // most recently used first
    };

    // The entry of these values, made when missing; null when it is larger
    // than the whole cap (then `made` holds the picture).
    Brushed* brushedEntry(const Bitmap& source, const ColorSettings& settings, TColor transparentColor,
                          TColor backColor, Bitmap& made);
    static qint64 ownBytes(const Brushed& entry);
    // Drops the least recently used entries until extra more bytes fit:
    // for a new picture when keep is null, else for a new size of keep,
    // which stays.
    void makeRoom(qint64 extra, Brushed* keep);

    qint64 maxBytes_;
    qint64 bytes_ = 0;
    std::list<Brushed> entries_; // most recently used first
};
