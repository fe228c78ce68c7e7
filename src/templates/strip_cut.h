#pragma once

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/result.h"

#include <QString>

#include <array>

// A bitmap strip holds one to three equally tall images stacked from top to
// bottom; a new template takes one of them for each of its three states.

// How the user chose to read a strip: the number of images in it and, for
// each state (normal, mouse over, pressed), the 1-based image it takes, or
// a value below 1 when the template has no such state.
struct StripChoice {
    int ImageCount = 0;
    std::array<int, 3> StateImage{-1, -1, -1};
};

// The state images cut from a strip (empty where a state is absent) and the
// colour the template treats as transparent.
struct StripCut {
    std::array<Bitmap, 3> States;
    TColor TransparentColor = clWhite;
};

// Reads a strip file (a BMP file of any common variant). The error names
// the file and says why it could not be read.
Result<Bitmap> LoadStripFile(const QString& path);

// Cuts strip as choice says: every image is the strip's full width and
// strip height div ImageCount rows high (rows left over at the bottom are
// not used); image k starts at row (k - 1) * that height. The transparent
// colour is the strip's top-left pixel, whichever images are used. Refused
// when the images would have no rows or lie outside the strip, so no state
// is ever empty by accident and nothing is read outside the picture.
Result<StripCut> CutStrip(const Bitmap& strip, const StripChoice& choice);
