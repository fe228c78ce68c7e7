#include "project/ui/tool_window_places.h"

#include <gtest/gtest.h>

namespace {

const QSize kBrowser(370, 470);
const QSize kOptions(644, 290);
const QSize kPreview(640, 250);

TEST(ToolWindowPlaces, EveryWindowStaysOnTheScreen)
{
    for (const QRect& area : {QRect(0, 0, 1280, 1024), QRect(0, 0, 1920, 1080), QRect(0, 0, 1024, 768),
                              QRect(0, 0, 800, 600), QRect(1280, 24, 1280, 1000)}) {
        const ToolWindowPlaces places = PlaceToolWindows(area, kBrowser, kOptions, kPreview);
        for (const QRect& window : {places.browser, places.options, places.preview}) {
            EXPECT_GE(window.left(), area.left()) << area.width();
            EXPECT_LE(window.right(), area.right()) << area.width();
        }
        EXPECT_EQ(places.browser.size(), kBrowser);
        EXPECT_EQ(places.options.size(), kOptions);
        EXPECT_EQ(places.preview.top(), places.options.top()) << area.width();
    }
}

TEST(ToolWindowPlaces, PreviewFillsTheRoomBesideTheOptionsWindow)
{
    // Wide: between the options window and the browser's column.
    ToolWindowPlaces wide = PlaceToolWindows(QRect(0, 0, 1920, 1080), kBrowser, kOptions, kPreview);
    EXPECT_EQ(wide.preview.left(), wide.options.right() + 1 + 16);
    EXPECT_EQ(wide.preview.right() + 1 + 16, wide.browser.left());
    EXPECT_EQ(wide.preview.height(), kOptions.height());

    // 1280 wide: too narrow beside the browser, so up to the screen's edge.
    ToolWindowPlaces mid = PlaceToolWindows(QRect(0, 0, 1280, 1024), kBrowser, kOptions, kPreview);
    EXPECT_EQ(mid.preview.left(), mid.options.right() + 1 + 16);
    EXPECT_EQ(mid.preview.right(), 1280 - 16 - 1);
    EXPECT_EQ(mid.preview.height(), kOptions.height());

    // Too narrow for both side by side: the preview keeps its size.
    ToolWindowPlaces small = PlaceToolWindows(QRect(0, 0, 800, 600), kBrowser, kOptions, kPreview);
    EXPECT_EQ(small.preview.size(), kPreview);
}

} // namespace
