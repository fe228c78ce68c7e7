#include "platform/picture_budget.h"

#include "platform/byte_sizes.h"

#include <QObject>

namespace {

// Pictures are held at three bytes per pixel; the messages give what that
// takes, which is what the user can weigh.
QString decodedSize(qint64 pixels)
{
    return SizeText(pixels * 3);
}

} // namespace

Status PictureBudget::take(int width, int height)
{
    if (width > maxSide_ || height > maxSide_)
        return failure(QObject::tr("the picture is %1 x %2 pixels; here a picture may be at most %3 pixels on a side.")
                           .arg(width)
                           .arg(height)
                           .arg(maxSide_));
    const qint64 pixels = qint64(width) * qint64(height);
    if (pixels > pixelsLeft())
        return failure(QObject::tr("the picture is %1 x %2 pixels (%3 in memory); with it the pictures of "
                                   "this file would take more than the %4 they may take together.")
                           .arg(width)
                           .arg(height)
                           .arg(decodedSize(pixels), decodedSize(maxPixels_)));
    used_ += pixels;
    return success();
}
