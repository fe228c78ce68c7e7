#pragma once

#include "rendering/bar_modes.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// Placement of the button bar on the design canvas.

// Where the first button's top-left corner goes, in the canvas's client
// coordinates.
constexpr int kBarMargin = 4;

// The spacing control's range, in pixels.
constexpr int kMinSpacing = 0;
constexpr int kMaxSpacing = 1000;

// The common size of "Size fit to largest": the largest width and the
// largest height over all buttons (each at least 0).
QSize LargestButtonSize(const std::vector<QSize>& sizes);

struct BarPlacement {
    std::vector<QPoint> positions; // top-left corner of each button
    QSize extent;                  // right and bottom edge of the whole bar plus the margin
};

// Lays the buttons out from (kBarMargin, kBarMargin) in order: a horizontal
// bar advances x by each button's width plus the spacing, a vertical bar y
// by its height plus the spacing. Buttons are not aligned across the bar:
// all tops (horizontal) or all lefts (vertical) stay at the margin.
BarPlacement PlaceBar(const std::vector<QSize>& sizes, BarOrientation orientation, int spacing);

// The spacing typed into the spacing edit: the trimmed text as a decimal
// integer, brought into the spacing range; nothing when it is no number.
std::optional<int> ParseSpacingText(const QString& text);

// The text (and hint) of a new button when count buttons exist already:
// "Button" and count + 1. Names may repeat after deletions.
QString NewButtonName(int existingCount);
