#pragma once

#include "platform/picture_budget.h"
#include "platform/result.h"

#include <QByteArray>
#include <QImage>

// Reads the first frame of a GIF file onto its logical screen: an ARGB32
// image of the screen's size (grown to cover the frame when the screen
// header is too small), the frame at its offset, the frame's transparent
// colour and everything outside the frame fully transparent. Anything
// malformed or larger than the caps gives an error; nothing is allocated
// beyond what the header sizes allow after they are checked. With a budget,
// the screen is charged to it before its pixels are allocated.
Result<QImage> DecodeGif(const QByteArray& bytes, PictureBudget* budget = nullptr);
