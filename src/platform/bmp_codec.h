#pragma once

#include "platform/bitmap.h"
#include "platform/picture_budget.h"
#include "platform/result.h"

#include <QByteArray>
#include <QSize>

// BMP files. Writing gives a 24-bit bottom-up file: 14-byte file header,
// 40-byte information header, rows padded to 4 bytes. Reading takes every
// common variant (1, 4, 8, 16, 24, 32 bits; RLE4, RLE8; bit fields;
// top-down rows; the 12-byte core header) and refuses anything malformed
// with a message, before allocating more than the file can fill: a
// run-length picture must paint a fair share of the pixels it claims.
QByteArray EncodeBmp(const Bitmap& bitmap);
// The length of EncodeBmp(bitmap), without building it: 0 for an empty
// picture.
qint64 EncodedBmpBytes(const Bitmap& bitmap);
// The reader refuses a larger side whatever the budget.
inline constexpr int kMaxBmpSide = 16384;
// A picture within what is left of budget, which it is charged. Every
// caller weighs the picture against what its kind of picture may cost.
Result<Bitmap> DecodeBmp(const QByteArray& bytes, PictureBudget& budget);
// The size the headers claim, without reading the pixels: what decoding
// would charge a budget, when it decodes at all.
Result<QSize> BmpPictureSize(const QByteArray& bytes);
