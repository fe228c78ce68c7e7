#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QImage>

// Writes a paletted picture as a GIF89a file: one image, no animation. The
// picture must be QImage::Format_Indexed8 with a colour table of 1 to 256
// entries and no pixel beyond it; the colour reduction is the caller's.
// transparentIndex names the palette entry drawn as transparent, or -1 for
// none. The same picture always gives the same bytes.
Result<QByteArray> EncodeGif(const QImage& indexed8, int transparentIndex = -1);
