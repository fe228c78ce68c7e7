#pragma once

#include "platform/bitmap.h"
#include "rendering/color_adjust.h"
#include "rendering/template_config.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// What a template thumbnail shows, computed without any window: each state
// image recoloured with the template's own colour settings and stretched to
// the thumbnail's size. A thumbnail is only ever shown at that size, so it
// keeps these small looks and nothing of the template's own pictures.

struct ThumbnailLooks {
    // Null when the template lacks the state.
    QImage Normal; // state 1
    QImage Hot;    // state 2
    QImage Down;   // state 3

    const QImage& look(int k) const;
    bool has(int k) const { return !look(k).isNull(); }
};

// State k of tpl recoloured with the template's own colour settings, at its
// full size; empty when the state is absent.
Bitmap RecolouredState(const TTemplateConfig& tpl, int k);

// State k of the thumbnail at size: the recoloured image stretched nine-slice
// with the state's edges, the template's transparent pixels drawn in the
// button face colour, as on a fresh white picture. Pixels that come out in
// the template's transparent colour are fully transparent in the result, so
// the thumbnail's background shows through them. A null image when the
// state is absent. The recoloured copy lives only while the look is drawn.
QImage DrawThumbnailState(const TTemplateConfig& tpl, int k, QSize size);

// Every look of tpl at size, drawn one state after the other, so no more
// than one recoloured copy of a state is alive at a time.
ThumbnailLooks DrawThumbnailLooks(const TTemplateConfig& tpl, QSize size);

// The message for thumbnails whose looks could not be drawn for want of
// memory, naming their templates ("theme/template").
QString BlankThumbnailsMessage(const QStringList& templates);

// The same picture of any state image src: stretched to size with the
// edges given, pixels of transparentColor fully transparent. A null image
// when src or size is empty.
QImage DrawTemplatePicture(const Bitmap& src, QSize size, int horEdge, int verEdge, TColor transparentColor);
