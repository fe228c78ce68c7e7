#pragma once

#include "platform/bitmap.h"

#include <QImage>
#include <QList>
#include <QRgb>

#include <array>

// Colour reduction of opaque 24-bit pictures to 256-colour GIF palettes, the
// way the button images have always been written: the 20 static colours of
// the classic desktop palette at entries 0-9 and 246-255, up to 236 colours
// chosen by an octree quantiser from the picture at 10-245 (unused entries
// black), and Stucki error diffusion onto that palette. Everything here is
// integer arithmetic or fixed-order floating point: the same picture gives
// the same palette and pixels on every run and machine.

inline constexpr int kPaletteSize = 256;
inline constexpr int kStaticColorCount = 20;
inline constexpr int kAdaptiveColorCount = kPaletteSize - kStaticColorCount; // 236
inline constexpr int kFirstAdaptiveIndex = 10;

// The static colours in palette order: the first ten go to entries 0-9, the
// last ten to 246-255.
const std::array<QRgb, kStaticColorCount>& StaticPaletteColors();

// The 256-entry palette for a picture. When the picture holds at most 236
// colours besides the static ones, those colours are the adaptive entries,
// in the order they first appear (so the picture maps back exactly);
// otherwise the octree quantiser's colours. Opaque entries throughout.
QList<QRgb> BuildReductionPalette(const Bitmap& picture);

// The picture's pixels onto palette with Stucki error diffusion (rows top
// to bottom, left to right, the error of each pixel spread over its next
// twelve neighbours in 42nds: 8 4 / 2 4 8 4 2 / 1 2 4 2 1). Each pixel takes
// the nearest entry by squared RGB distance, ties to the lower index, of
// its colour plus the diffused error rounded half away from zero and
// clamped to 0-255. palette holds 1 to 256 entries.
QImage DitherStucki(const Bitmap& picture, const QList<QRgb>& palette);

// The whole reduction: BuildReductionPalette, then DitherStucki. A picture
// whose colours all made it into the palette comes back exactly, without
// dithering noise. Gives Format_Indexed8 with 256 colours; a null image for
// an empty picture.
QImage ReduceColors(const Bitmap& picture);
QImage ReduceColors(const QImage& picture);
