#pragma once

#include <QImage>

// Turns a small ARGB picture into a paletted one for a GIF file: index 0 is
// transparent (every pixel below half opacity), the other entries are the
// opaque colours in order of first appearance, row by row, so the result
// depends on the pixels alone. Pictures with more than 255 colours are
// rounded to 32 levels per channel, and if that is not enough, to a
// 6 x 6 x 6 colour cube.
QImage ToTransparentPalette(const QImage& picture);
