#include "project/ui/tool_window_places.h"

#include <algorithm>

namespace {

constexpr int kMargin = 16;
constexpr int kBrowserTop = 150;
constexpr int kBottomGap = 48;
constexpr int kNarrowestPreview = 320;
constexpr int kLowestBrowser = 160;

// The room a window manager's frame takes around a window's inner area.
// A window is moved by its frame's top-left but sized by its inner area,
// and before it is first shown the frame is not known: this is enough for
// a title bar and borders.
constexpr int kFrameHeight = 40;
constexpr int kFrameWidth = 8;

// Where a window placed at `place` will stand, frame and all.
QRect Framed(const QRect& place)
{
    return place.adjusted(0, 0, kFrameWidth, kFrameHeight);
}

} // namespace

ToolWindowPlaces PlaceToolWindows(const QRect& area, QSize browser, QSize options, QSize preview)
{
    ToolWindowPlaces places;
    const int rightEdge = area.right() + 1 - kMargin; // first column past the windows
    places.browser = QRect(QPoint(rightEdge - browser.width(), area.top() + kBrowserTop), browser);

    const int bottomRowTop = std::max(area.top(), area.bottom() + 1 - options.height() - kBottomGap);
    places.options = QRect(QPoint(area.left() + kMargin, bottomRowTop), options);

    const int previewLeft = places.options.right() + 1 + kMargin;
    const int besideBrowser = places.browser.left() - kMargin - previewLeft;
    const int toTheEdge = rightEdge - previewLeft;
    if (besideBrowser >= kNarrowestPreview)
        places.preview = QRect(previewLeft, bottomRowTop, besideBrowser, options.height());
    else if (toTheEdge >= kNarrowestPreview)
        places.preview = QRect(previewLeft, bottomRowTop, std::min(toTheEdge, preview.width()), options.height());
    else
        places.preview = QRect(QPoint(std::max(area.left(), rightEdge - preview.width()), bottomRowTop), preview);

    // A preview that reaches under the browser's column on a screen too low
    // for both (1366 x 768, say) would cover the browser's lower part: the
    // browser then ends above the bottom row, as long as it keeps a useful
    // height.
    const int roomAbove = bottomRowTop - kMargin - kFrameHeight - places.browser.top();
    if (Framed(places.browser).intersects(Framed(places.preview)) && roomAbove >= kLowestBrowser)
        places.browser.setHeight(std::min(browser.height(), roomAbove));
    return places;
}
