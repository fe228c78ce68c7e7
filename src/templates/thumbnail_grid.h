#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

// The thumbnails of the template browser: 90 x 24 pictures in rows, each
// cell 94 x 28 pixels, 4 pixels from the top left corner.
constexpr int kThumbnailWidth = 90;
constexpr int kThumbnailHeight = 24;
constexpr int kThumbnailCellWidth = 94;
constexpr int kThumbnailCellHeight = 28;
constexpr int kThumbnailMargin = 4;

// Top left corners of count thumbnails, in order, in a browser whose inside
// is clientWidth pixels wide. A browser too narrow for one column still gets
// one thumbnail per row.
std::vector<QPoint> ThumbnailGridPositions(int clientWidth, int count);

// The area those thumbnails cover, margins included; what the scrolled
// content must be for the last row to be reachable.
QSize ThumbnailGridExtent(int clientWidth, int count);
