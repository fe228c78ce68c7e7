#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"

#include <QRect>

// Rectangle copies between bitmaps, stretching by nearest neighbour when the
// sizes differ: destination pixel x of the rectangle takes source pixel
// floor((x + 0.5) * sourceWidth / destWidth), and likewise for rows.
// Destination pixels outside dest, and those whose source pixel lies outside
// src, are left as they are; an empty rectangle copies nothing.

// Copies srcRect of src onto destRect of dest.
void CopyRect(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect);

// The same, but every source pixel of exactly transparentColor is drawn in
// brushColor instead.
void BrushCopy(Bitmap& dest, const QRect& destRect, const Bitmap& src, const QRect& srcRect,
               TColor transparentColor, TColor brushColor);
