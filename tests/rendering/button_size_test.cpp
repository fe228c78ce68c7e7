/*
 * Tests StateContentSize, which sizes one state's content from its text metrics, icon size and
 * icon position. It also tests CalcButtonSize, which measures both the normal and the mouse-over
 * state from fonts and icon files and returns the larger. The first test uses hand-made metrics so
 * that each term of the sum can be read off. The second measures real text and compares the result
 * with the same sum rebuilt from MeasureTextBlock and TextExtent.
 */
#include "platform/text_drawing.h"
#include "rendering/button_size.h"
#include "support/image_fixtures.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

namespace {

TFont Font(int size)
{
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    font.Size = size;
    return font;
}

} // namespace

TEST(ButtonSize, ContentSizeByIconPosition)
{
    ButtonTextMetrics text;
    text.block = QSize(30, 12);
    text.unit = QSize(6, 9);
    text.gap = 1;
    struct Case {
        int iconAlign;
        QSize icon;
        QSize expected;
    };
    // Example, icon left: the width is text 30 + icon 16 + three units 18 + gap 1 = 65, and the
    // height is the larger of 12 and 16, plus one unit of 9. Above and below add no gap and use
    // the larger width.
    const Case cases[] = {
        {kIconLeft, {16, 16}, {30 + 16 + 18 + 1, 16 + 9}},
        {kIconRight, {16, 10}, {30 + 16 + 18 + 1, 12 + 9}},
        {kIconRight, {0, 0}, {30 + 18, 12 + 9}}, // no gap without icon
        {kIconAbove, {16, 16}, {30 + 18, 12 + 16 + 9}},
        {kIconBelow, {40, 10}, {40 + 18, 12 + 10 + 9}},
        {4, {16, 16}, {30, 12}},
        {-1, {16, 16}, {30, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateContentSize(text, c.icon, c.iconAlign), c.expected) << c.iconAlign;
}

TEST(ButtonSize, FitsTheLargerOfBothStates)
{
    ScopedProgramFolder home;
    home.write(QStringLiteral("images/i.gif"), fixtures::MakeSolidGif(20, 24, 0xFF00FF00u));
    const QString text = QStringLiteral("Products\r\nand services");
    const TFont small = Font(8), large = Font(14);

    auto bare = [&](const TFont& f) {
        const QSize block = MeasureTextBlock(f, text);
        const QSize x = TextExtent(f, QStringLiteral("X"));
        // With no icon the size is the block plus three units across and one unit down, each unit
        // two thirds of the extent of "X".
        return QSize(block.width() + 3 * (2 * x.width() / 3), block.height() + 2 * x.height() / 3);
    };
    EXPECT_EQ(CalcButtonSize(text, small, small, QString(), kIconLeft, QString(), kIconLeft), bare(small));
    // The larger font wins whether it belongs to the normal state or to the mouse-over state.
    EXPECT_EQ(CalcButtonSize(text, small, large, QString(), kIconLeft, QString(), kIconLeft), bare(large));
    EXPECT_EQ(CalcButtonSize(text, large, small, QString(), kIconLeft, QString(), kIconLeft), bare(large));

    // An icon beside the text adds its width and the gap; the text is taller.
    const TFont f = Font(12);
    const QSize x = TextExtent(f, QStringLiteral("X"));
    const int gap = (2 * x.width() / 3) / 4;
    const QSize withIcon =
        CalcButtonSize(text, f, f, QStringLiteral("images\\i.gif"), kIconRight, QString(), kIconRight);
    // A beside icon adds its 20-pixel width and one gap. The two lines of text are taller than the
    // 24-pixel icon, so the height stays as without it.
    EXPECT_EQ(withIcon, QSize(bare(f).width() + 20 + gap, bare(f).height()));
    // The mouse-over icon counts as well.
    const QSize hotIcon = CalcButtonSize(QStringLiteral("A"), f, f, QString(), kIconAbove,
                                         QStringLiteral("images/i.gif"), kIconAbove);
    const QSize a = MeasureTextBlock(f, QStringLiteral("A"));
    EXPECT_EQ(hotIcon.height(), a.height() + 24 + 2 * x.height() / 3);
}
