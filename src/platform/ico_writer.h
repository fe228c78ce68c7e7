#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QImage>

#include <vector>

// Writes an icon file holding one entry per picture (each 1 to 256 pixels
// square or not), in the order given. Every entry is a 32-bit image with
// its alpha channel and an AND mask (pixels below half opacity are masked),
// so both alpha-aware readers and the classic mask-based ones draw it
// transparent. The same pictures always give the same bytes.
Result<QByteArray> EncodeIco(const std::vector<QImage>& images);
