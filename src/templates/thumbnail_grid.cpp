/*
 * Lays thumbnails out in fixed cells. The column count comes from the client width, item i goes to
 * column i % columns and row i / columns, and the extent covers the used cells plus one leading
 * margin.
 */
#include "templates/thumbnail_grid.h"

#include <algorithm>

namespace {

int ColumnCount(int clientWidth)
{
    // The result is floored at one column. A width of 200 gives (200 - 4) / 94 = 2 columns; a
    // width of 50 gives 0, which is raised to 1.
    return std::max(1, (clientWidth - kThumbnailMargin) / kThumbnailCellWidth);
}

} // namespace

std::vector<QPoint> ThumbnailGridPositions(int clientWidth, int count)
{
    const int columns = ColumnCount(clientWidth);
    std::vector<QPoint> positions;
    positions.reserve(std::size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        positions.emplace_back((i % columns) * kThumbnailCellWidth + kThumbnailMargin,
                               (i / columns) * kThumbnailCellHeight + kThumbnailMargin);
    }
    return positions;
}

QSize ThumbnailGridExtent(int clientWidth, int count)
{
    if (count <= 0)
        return {0, 0};
    const int columns = ColumnCount(clientWidth);
    const int usedColumns = std::min(count, columns);
    // Rows are rounded up and the margin is counted only once. Five thumbnails in two columns take
    // 3 rows, an extent of 192 x 88.
    const int rows = (count + columns - 1) / columns;
    return {kThumbnailMargin + usedColumns * kThumbnailCellWidth, kThumbnailMargin + rows * kThumbnailCellHeight};
}
