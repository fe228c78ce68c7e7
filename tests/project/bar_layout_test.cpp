/*
 * Checks the bar layout helpers without any widgets: the size buttons take when fitted to the
 * largest, where PlaceBar puts each button and how large the bar becomes, and how an orientation
 * index, the spacing text and a new button's name are derived.
 */
#include "project/bar_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(BarLayout, FitToLargestTakesTheLargestWidthAndHeight)
{
    EXPECT_EQ(LargestButtonSize({{40, 20}, {60, 18}, {50, 25}}), QSize(60, 25));
    EXPECT_EQ(LargestButtonSize({}), QSize(0, 0));
    // Negative sizes never win over the starting 0.
    EXPECT_EQ(LargestButtonSize({{-5, -7}}), QSize(0, 0));
}

// One placement case: button sizes in bar order, the gap between neighbours, and the expected
// top-left corners and overall extent.
struct PlaceCase {
    const char* name;
    std::vector<QSize> sizes;
    BarOrientation orientation;
    int spacing;
    std::vector<QPoint> positions;
    QSize extent;
};

TEST(BarLayout, PlacesButtonsFromTheMarginAlongTheBar)
{
    // Buttons start 4 pixels in and the extent adds 4 beyond the last one; for example, three
    // 60-wide buttons with spacing 5 sit at x 4, 69 and 134, and the bar is 134+60+4 = 198 wide
    // and 20+8 = 28 high. An empty bar gets no margin at all.
    const PlaceCase cases[] = {
        {"fit to largest, horizontal, spacing 5", {{60, 20}, {60, 20}, {60, 20}}, BarOrientation::Horizontal, 5,
         {{4, 4}, {69, 4}, {134, 4}}, {198, 28}},
        {"vertical, spacing 0", {{50, 20}, {70, 30}}, BarOrientation::Vertical, 0, {{4, 4}, {4, 24}}, {78, 58}},
        {"tops stay at the margin whatever the heights", {{10, 40}, {10, 10}}, BarOrientation::Horizontal, 0,
         {{4, 4}, {14, 4}}, {28, 48}},
        {"empty bar", {}, BarOrientation::Horizontal, 5, {}, {0, 0}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BarPlacement placement = PlaceBar(c.sizes, c.orientation, c.spacing);
        EXPECT_EQ(placement.positions, c.positions);
        EXPECT_EQ(placement.extent, c.extent);
    }
}

// With spacing INT_MAX the sums overflow int, yet the second x and the width must still come out
// positive.
TEST(BarLayout, HugeSizesDoNotWrapAround)
{
    const BarPlacement placement =
        PlaceBar({{1000, 10}, {1000, 10}}, BarOrientation::Horizontal, INT_MAX);
    ASSERT_EQ(placement.positions.size(), 2u);
    EXPECT_GT(placement.positions[1].x(), 0);
    EXPECT_GT(placement.extent.width(), 0);
}

TEST(BarLayout, OrientationIndexZeroIsHorizontal)
{
    EXPECT_EQ(OrientationOfIndex(0), BarOrientation::Horizontal);
    EXPECT_EQ(OrientationOfIndex(1), BarOrientation::Vertical);
    // Any index other than 0, including -1, is vertical.
    EXPECT_EQ(OrientationOfIndex(-1), BarOrientation::Vertical);
}

TEST(BarLayout, SpacingTextIsATrimmedDecimalInRange)
{
    // Surrounding whitespace is trimmed, a leading + is allowed and values clamp to 0..1000
    // however many digits they have; hex, inner spaces, stray letters and non-ASCII digits give no
    // value.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},      {"  12  ", 12}, {"\t7\n", 7},          {"0", 0},  {"1000", 1000},
        {"1001", 1000},  {"-3", 0},      {"99999999999", 1000}, {"1a", {}}, {"a", {}},
        {"", {}},        {"   ", {}},    {"1 2", {}},           {"0x10", {}}, {"+7", 7}, {"-", {}},
        {"99999999999999999999999", 1000}, // as the up-down reads it
        {"-99999999999999999999999", 0},   {"\u0661\u0662", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseSpacingText(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(BarLayout, NewButtonsAreNamedAfterTheCount)
{
    EXPECT_EQ(NewButtonName(0), QStringLiteral("Button1"));
    EXPECT_EQ(NewButtonName(2), QStringLiteral("Button3"));
}

} // namespace
