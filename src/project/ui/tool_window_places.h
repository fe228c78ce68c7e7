#pragma once

#include <QRect>
#include <QSize>

// Where the three tool windows go when they first appear: the template
// browser in the upper right, the options window in the lower left and the
// preview beside the options window, of the same height. The preview takes
// the room between the options window and the browser's column; when that
// is too narrow it takes what is left up to the screen's right edge, and
// when even that is too narrow it keeps its size and moves left, so that it
// never hangs off the screen. Where the preview then passes under the
// browser's column and the screen is too low for both, the browser is
// shortened to end above the bottom row (frames counted): from 1366 x 768
// up, no tool window covers another.
struct ToolWindowPlaces {
    QRect browser;
    QRect options;
    QRect preview;
};

ToolWindowPlaces PlaceToolWindows(const QRect& area, QSize browser, QSize options, QSize preview);
