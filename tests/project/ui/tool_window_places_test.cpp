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
        EXPECT_EQ(places.browser.width(), kBrowser.width());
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

// Frames as two window managers draw them around a tool window's inner
// area (left, title bar, right, bottom): a window is moved by its frame and
// sized by its inner area.
const QMargins kFrames[] = {QMargins(1, 20, 1, 5), QMargins(0, 37, 0, 0)};

QRect Framed(const QRect& place, const QMargins& frame)
{
    return QRect(place.topLeft(), place.size().grownBy(frame));
}

TEST(ToolWindowPlaces, NoToolWindowCoversAnotherFrom1366By768Up)
{
    const struct {
        QRect area;
        bool browserWhole; // the screen is tall enough for the browser's own height
    } screens[] = {
        {QRect(0, 0, 1366, 768), false},   {QRect(0, 0, 1366, 720), false}, // less a panel
        {QRect(0, 0, 1440, 900), true},    {QRect(0, 0, 1536, 864), true},  {QRect(0, 0, 1600, 900), true},
        {QRect(0, 0, 1680, 1050), true},   {QRect(0, 0, 1920, 1080), true}, {QRect(0, 0, 1920, 1200), true},
        {QRect(0, 0, 2560, 1440), true},   {QRect(0, 0, 1280, 1024), true},
        {QRect(1920, 30, 1366, 738), false}, // a second screen, below a top panel
    };
    for (const auto& screen : screens) {
        const QRect& area = screen.area;
        SCOPED_TRACE(testing::Message() << area.width() << " x " << area.height() << " at " << area.x() << ","
                                        << area.y());
        const ToolWindowPlaces places = PlaceToolWindows(area, kBrowser, kOptions, kPreview);
        EXPECT_EQ(places.browser.height() == kBrowser.height(), screen.browserWhole) << places.browser.height();
        EXPECT_GE(places.browser.height(), 160); // still a list and a few rows of thumbnails
        for (const QMargins& frame : kFrames) {
            const QRect browser = Framed(places.browser, frame);
            const QRect options = Framed(places.options, frame);
            const QRect preview = Framed(places.preview, frame);
            EXPECT_FALSE(browser.intersects(options)) << frame.top();
            EXPECT_FALSE(browser.intersects(preview)) << frame.top();
            EXPECT_FALSE(options.intersects(preview)) << frame.top();
            for (const QRect& window : {browser, options, preview})
                EXPECT_TRUE(area.contains(window)) << frame.top();
        }
    }
}

} // namespace
