#pragma once

#include "platform/result.h"

#include <QtGlobal>

// What the pictures decoded from one opened file may cost: a longest side
// for each picture and a number of pixels for all of them together. Readers
// charge a picture against it once its header gives the size, before they
// allocate its pixels, so a file that claims more than its kind of picture
// ever needs is refused with a message that names the size.
class PictureBudget {
public:
    PictureBudget(int maxSide, qint64 maxPixels) : maxSide_(maxSide), maxPixels_(maxPixels) {}

    // Counts a width x height picture (both at least 1) against the budget,
    // or says why it does not fit and counts nothing.
    Status take(int width, int height);

    int maxSide() const { return maxSide_; }
    qint64 pixelsLeft() const { return maxPixels_ - used_; }

private:
    int maxSide_;
    qint64 maxPixels_;
    qint64 used_ = 0;
};
