#pragma once

#include "platform/picture_budget.h"
#include "platform/result.h"

#include <QByteArray>
#include <QImage>

// Reads a JPEG file (baseline or progressive; grey, colour or CMYK) into an
// opaque RGB32 image. Corrupt data gives an error and never ends the
// program; sizes are checked before the pixel rows are allocated. With a
// budget, the picture is charged to it before its pixels are allocated.
// A file of several scans (every progressive one) is held whole while it is
// read: the working memory that takes follows from its components and is
// bounded (152 MB, which a CMYK picture of 4096 x 4096 fits); a file that
// would need more is refused as too large to read, with its size.
Result<QImage> DecodeJpeg(const QByteArray& bytes, PictureBudget* budget = nullptr);
