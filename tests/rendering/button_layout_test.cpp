/*
 * Tests PlaceButtonContent, which returns the top-left corners of the text block and the icon
 * inside a button, and MeasureButtonText, which gives the text block, a unit and a gap.
 * PlacementCase holds the inputs of one placement: button size, icon position, horizontal and
 * vertical alignment, text and icon sizes, gap and offset. It also holds the two corners expected
 * back. The table walks each icon position through the left, centre and right alignments, then
 * covers empty text, a missing icon, two-line text, offsets, odd sizes and buttons narrower than
 * their content. A single loop checks every row and names the failing case.
 */
#include "platform/text_drawing.h"
#include "rendering/button_layout.h"

#include <gtest/gtest.h>

namespace {

// The sizes are QSize and the positions are QPoint. A zero size stands for missing text or a
// missing icon.
struct PlacementCase {
    const char* name;
    QSize button;
    int iconAlign, hAlign, vAlign;
    QSize text, icon;
    int gap;
    QPoint offset;
    QPoint expectedText, expectedIcon;
};

// Shared by most rows: a 100x40 button, a 30x12 text block and a 16x16 icon.
const QSize kButton(100, 40), kText(30, 12), kIcon(16, 16);
const QPoint kNone(0, 0);

// Expected values worked out by hand from the placement rules.
const PlacementCase kCases[] = {
    {"left/left/top", kButton, kIconLeft, kAlignLeft, kAlignTop, kText, kIcon, 3, kNone, {19, 0}, {0, 0}},
    {"left/center/middle", kButton, kIconLeft, kAlignCenter, kAlignMiddle, kText, kIcon, 3, kNone, {44, 14}, {25, 12}},
    {"left/right/bottom", kButton, kIconLeft, kAlignRight, kAlignBottom, kText, kIcon, 3, kNone, {70, 28}, {51, 24}},
    {"right/left/top", kButton, kIconRight, kAlignLeft, kAlignTop, kText, kIcon, 3, kNone, {0, 0}, {33, 0}},
    {"right/center/middle", kButton, kIconRight, kAlignCenter, kAlignMiddle, kText, kIcon, 3, kNone, {25, 14}, {58, 12}},
    {"right/right/bottom", kButton, kIconRight, kAlignRight, kAlignBottom, kText, kIcon, 3, kNone, {51, 28}, {84, 24}},
    {"above/left/top", kButton, kIconAbove, kAlignLeft, kAlignTop, kText, kIcon, 3, kNone, {0, 16}, {0, 0}},
    {"above/center/middle", kButton, kIconAbove, kAlignCenter, kAlignMiddle, kText, kIcon, 3, kNone, {35, 22}, {42, 6}},
    {"above/right/bottom", kButton, kIconAbove, kAlignRight, kAlignBottom, kText, kIcon, 3, kNone, {70, 28}, {84, 12}},
    {"below/left/top", kButton, kIconBelow, kAlignLeft, kAlignTop, kText, kIcon, 3, kNone, {0, 0}, {0, 12}},
    {"below/center/middle", kButton, kIconBelow, kAlignCenter, kAlignMiddle, kText, kIcon, 3, kNone, {35, 6}, {42, 18}},
    {"below/right/bottom", kButton, kIconBelow, kAlignRight, kAlignBottom, kText, kIcon, 3, kNone, {70, 12}, {84, 24}},
    // Empty text: the icon alone is centred, no gap is subtracted.
    {"empty text, icon left", kButton, kIconLeft, kAlignCenter, kAlignMiddle, {0, 0}, kIcon, 3, kNone, {61, 20}, {42, 12}},
    {"empty text, icon right", kButton, kIconRight, kAlignCenter, kAlignMiddle, {0, 0}, kIcon, 3, kNone, {42, 20}, {42, 12}},
    // No icon: the text alone is centred.
    {"text only", kButton, kIconLeft, kAlignCenter, kAlignMiddle, kText, {0, 0}, 3, kNone, {35, 14}, {35, 20}},
    // Two lines: the block is placed as a whole.
    {"two lines", kButton, kIconLeft, kAlignCenter, kAlignMiddle, {30, 26}, kIcon, 3, kNone, {44, 7}, {25, 12}},
    // Offsets move every position.
    {"offset, icon left", kButton, kIconLeft, kAlignCenter, kAlignMiddle, kText, kIcon, 3, {5, -3}, {49, 11}, {30, 9}},
    {"offset, icon above", kButton, kIconAbove, kAlignRight, kAlignBottom, kText, kIcon, 3, {-4, 2}, {66, 30}, {80, 14}},
    // Odd sizes truncate; content wider than the button starts left of it.
    {"odd sizes", {101, 41}, kIconLeft, kAlignCenter, kAlignMiddle, {31, 13}, kIcon, 3, kNone, {44, 14}, {25, 12}},
    // An odd length on an even side: each half is truncated on its own
    // (H / 2 - th / 2), which is not (H - th) / 2.
    {"odd text, icon left", kButton, kIconLeft, kAlignCenter, kAlignMiddle, {31, 13}, kIcon, 3, kNone, {44, 14}, {25, 12}},
    {"odd text, icon above", kButton, kIconAbove, kAlignCenter, kAlignMiddle, {31, 13}, kIcon, 3, kNone, {35, 22}, {42, 6}},
    {"too narrow", {20, 40}, kIconLeft, kAlignCenter, kAlignMiddle, kText, kIcon, 3, kNone, {5, 14}, {-14, 12}},
    {"too narrow, right", {20, 40}, kIconLeft, kAlignRight, kAlignTop, kText, kIcon, 3, kNone, {-10, 0}, {-29, 0}},
};

} // namespace

TEST(ButtonLayout, PlacesTextAndIconByPositionAndAlignment)
{
    // Every row is checked against both corners, and the failure message carries the row's name.
    for (const PlacementCase& c : kCases) {
        const ContentPlacement p =
            PlaceButtonContent(c.button, c.iconAlign, c.hAlign, c.vAlign, c.text, c.icon, c.gap, c.offset);
        EXPECT_EQ(p.text, c.expectedText) << c.name;
        EXPECT_EQ(p.icon, c.expectedIcon) << c.name;
    }
}

TEST(ButtonLayout, UnitAndGapComeFromTheExtentOfX)
{
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    font.Size = 10;
    const ButtonTextMetrics m = MeasureButtonText(font, QStringLiteral("Home"));
    const QSize x = TextExtent(font, QStringLiteral("X"));
    // The unit is two thirds of the extent of "X" in each direction, with integer division. The
    // gap is a quarter of the unit's width.
    EXPECT_EQ(m.unit, QSize(2 * x.width() / 3, 2 * x.height() / 3));
    EXPECT_EQ(m.gap, m.unit.width() / 4);
    EXPECT_EQ(m.block, MeasureTextBlock(font, QStringLiteral("Home")));
    // Empty text must measure as a zero block, which is what lets the layout treat it as absent.
    EXPECT_EQ(MeasureButtonText(font, QString()).block, QSize(0, 0));
}
