/*
 * Estimates the memory a drawn bar takes and checks it against two caps. BarPictureBytes counts
 * each distinct template picture once, keyed by its pixel identity, plus each button's drawn
 * states and one extra picture. CheckBarPictureBudget runs that estimate first, then adds up the
 * project file's size from the header and each button's block, returning the first cap exceeded.
 */
#include "project/bar_budget.h"

#include "platform/byte_sizes.h"
#include "project/bar_layout.h"
#include "project/project_file.h"
#include "rendering/button_render.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace {

// Clamps negative sides to 0 and large ones to kMaxButtonSide; returning qint64 keeps the side
// product from overflowing int.
qint64 DrawnSide(int side)
{
    return std::clamp(side, 0, kMaxButtonSide);
}

} // namespace

qint64 BarPictureBytes(std::span<const BarBudgetButton> buttons, bool fitToLargest)
{
    QSize common(0, 0);
    if (fitToLargest) {
        std::vector<QSize> sizes;
        sizes.reserve(buttons.size());
        for (const BarBudgetButton& b : buttons)
            sizes.emplace_back(b.Config->Width, b.Config->Height);
        common = LargestButtonSize(sizes);
    }

    qint64 bytes = 0;
    std::unordered_set<const void*> counted;
    for (const BarBudgetButton& b : buttons) {
        const QSize own = fitToLargest ? common : QSize(b.Config->Width, b.Config->Height);
        const qint64 drawnState = DrawnSide(own.width()) * DrawnSide(own.height()) * Bitmap::kBytesPerPixel;
        int states = 0;
        for (int n = kStateNormal; n <= kStateDown; ++n) {
            if (!b.Template->isStatePresent(n))
                continue;
            ++states;
            const Bitmap& picture = b.Template->stateBitmap(n);
            // Counts a picture only on its first insertion, so templates whose bitmaps share
            // pixels are counted once across the whole bar.
            if (counted.insert(picture.pixelsId()).second)
                bytes += qint64(picture.byteCount());
        }
        // The extra picture is the framed selection view: a button with three present states adds
        // four drawn pictures, for example 4 × 120 × 30 × kBytesPerPixel.
        bytes += drawnState * (states + 1);
    }
    return bytes;
}

Status CheckBarPictureBudget(std::span<const BarBudgetButton> buttons, bool fitToLargest)
{
    const qint64 bytes = BarPictureBytes(buttons, fitToLargest);
    if (bytes > kBarPictureBudget)
        return failure(QStringLiteral("The buttons would take %1 of pictures in memory; a bar holds at most %2. "
                                      "Make the buttons smaller or the bar shorter.")
                           .arg(SizeText(bytes), SizeText(kBarPictureBudget)));
    // Reached only when the picture check has passed, so the message always names just one cap.
    qint64 fileBytes = kProjectHeaderBytes;
    for (const BarBudgetButton& b : buttons)
        fileBytes += ProjectButtonBytes(*b.Template, *b.Config);
    if (fileBytes > kMaxProjectFileBytes)
        return failure(QStringLiteral("The bar's project file would take %1, which stores every button's template "
                                      "whole; a project file holds at most %2. Use fewer buttons or a smaller "
                                      "template.")
                           .arg(SizeText(fileBytes), SizeText(kMaxProjectFileBytes)));
    return success();
}
