#include "project/ui/tool_window_places.h"

#include <algorithm>

namespace {

constexpr int kMargin = 16;
constexpr int kBrowserTop = 150;
constexpr int kBottomGap = 48;
constexpr int kNarrowestPreview = 320;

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
    return places;
}
