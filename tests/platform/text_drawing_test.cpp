/*
 * Tests the text drawing helpers by measuring with QFontMetrics and by painting into white images
 * and finding the ink. TestFont builds a black Liberation Sans TFont. Draw paints one text into a
 * fresh RGB32 canvas through DrawText, and Ink returns the box around every non-white pixel, so
 * position checks compare boxes and slices of lines. The cases cover point-to-pixel sizes,
 * counting lines split by CRLF or a lone LF, ampersand mnemonics, alignment, word wrapping, a
 * missing font family and colour.
 */
#include "platform/text_drawing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TFont TestFont(int size = 12)
{
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    font.Size = size;
    font.Color = clBlack;
    return font;
}

// The bounding box of every pixel that is not white.
QRect Ink(const QImage& image)
{
    QRect box;
    // Uniting the empty QRect with a one-pixel box gives that box, so an image with no ink returns
    // an empty rectangle.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage Draw(const TFont& font, const QString& text, QRect rect, unsigned format, QSize canvas = QSize(200, 100))
{
    QImage image(canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawText(&painter, font, text, rect, format);
    return image;
}

} // namespace

TEST(TextDrawing, SizesInPointsAtNinetySixDotsPerInch)
{
    // Pixels are points times 96/72, rounded: 8 points is 10.67, giving 11, and 12 points is
    // exactly 16. Zero points still gives 1.
    EXPECT_EQ(FontPixelSize(8), 11);
    EXPECT_EQ(FontPixelSize(9), 12);
    EXPECT_EQ(FontPixelSize(10), 13);
    EXPECT_EQ(FontPixelSize(12), 16);
    EXPECT_EQ(FontPixelSize(0), 1);
    EXPECT_EQ(ToQFont(TestFont(10)).pixelSize(), 13);
}

TEST(TextDrawing, MeasuresLinesAndMnemonics)
{
    const TFont font = TestFont();
    const QFontMetrics fm(ToQFont(font));
    struct Case {
        const char* text;
        QString widest;
        int lines;
    };
    const Case cases[] = {
        {"", QString(), 0},
        {"Home", "Home", 1},
        {"&Home", "Home", 1},
        {"Tom && Jerry", "Tom & Jerry", 1},
        {"Tom &&& Jerry", "Tom & Jerry", 1},
        {"Trailing&", "Trailing", 1},
        {"One\r\nLonger line", "Longer line", 2},
        {"Line\r\n", "Line", 1},
        {"a\r\n\r\nbb", "bb", 3},
        {"Lone\nfeed", "Lone", 2},
    };
    // Width is that of the widest line once mnemonics are resolved: a single & marks the next
    // letter and vanishes, && draws one &, and a trailing & is dropped. Height counts lines: a
    // final CRLF adds none, but an empty line between two others counts.
    for (const Case& c : cases) {
        const QSize size = MeasureTextBlock(font, QString::fromUtf8(c.text));
        EXPECT_EQ(size.width(), c.widest.isEmpty() ? 0 : fm.horizontalAdvance(c.widest)) << c.text;
        EXPECT_EQ(size.height(), c.lines * fm.height()) << c.text;
    }
    // With DT_CALCRECT and no painter, DrawText only measures: it keeps the top-left corner and
    // returns the height of the two lines.
    QRect rect(7, 9, 0, 0);
    const int height = DrawText(nullptr, font, QStringLiteral("A\r\nB"), rect, DT_CALCRECT);
    EXPECT_EQ(rect.topLeft(), QPoint(7, 9));
    EXPECT_EQ(height, 2 * fm.height());
    EXPECT_EQ(TextExtent(font, QStringLiteral("X")), QSize(fm.horizontalAdvance('X'), fm.height()));
}

TEST(TextDrawing, AlignsEachLineWithinTheBlock)
{
    const TFont font = TestFont();
    const QString text = QStringLiteral("WWWWWW\r\nI");
    const QSize block = MeasureTextBlock(font, text);
    const QRect rect(20, 10, block.width(), block.height());
    // The block holds two lines, so half its height is one line. The second line, a lone I, shows
    // the alignment clearly beside the much wider first line.
    const int lineHeight = block.height() / 2;
    auto secondLineInk = [&](unsigned format) {
        QImage image = Draw(font, text, rect, DT_WORDBREAK | format);
        return Ink(image.copy(0, rect.top() + lineHeight, image.width(), lineHeight)).center().x();
    };
    const int left = secondLineInk(DT_LEFT);
    const int centre = secondLineInk(DT_CENTER);
    const int right = secondLineInk(DT_RIGHT);
    EXPECT_LT(left, rect.left() + 6);
    EXPECT_NEAR(centre, rect.center().x(), 3);
    EXPECT_GT(right, rect.right() - 6);
    // The whole block stays inside its rectangle.
    EXPECT_TRUE(rect.contains(Ink(Draw(font, text, rect, DT_CENTER))));
}

TEST(TextDrawing, UnderlinesTheMnemonicCharacterOnly)
{
    const TFont font = TestFont(20);
    const QSize block = MeasureTextBlock(font, QStringLiteral("oo"));
    const QRect rect(10, 10, block.width(), block.height());
    const QRect plain = Ink(Draw(font, QStringLiteral("oo"), rect, DT_LEFT));
    const QRect marked = Ink(Draw(font, QStringLiteral("o&o"), rect, DT_LEFT));
    EXPECT_GT(marked.bottom(), plain.bottom()); // the underline lies below the letters
    const QImage image = Draw(font, QStringLiteral("o&o"), rect, DT_LEFT);
    // The slice below the lowest ink of the plain letters holds only the underline, which has to
    // start past the first o.
    const QRect underline = Ink(image.copy(0, plain.bottom() + 1, image.width(), marked.bottom() - plain.bottom()));
    EXPECT_GE(underline.left(), rect.left() + block.width() / 2 - 2); // under the second letter only
}

TEST(TextDrawing, WordBreakWrapsLinesWiderThanTheRectangle)
{
    const TFont font = TestFont();
    const QFontMetrics fm(ToQFont(font));
    // Two pixels more than the width of Hello leaves no room for Hello world, so word breaking
    // gives two lines, while a plain measure keeps one.
    QRect rect(0, 0, fm.horizontalAdvance(QStringLiteral("Hello")) + 2, 0);
    DrawText(nullptr, font, QStringLiteral("Hello world"), rect, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(rect.height(), 2 * fm.height());
    rect = QRect(0, 0, 0, 0);
    DrawText(nullptr, font, QStringLiteral("Hello world"), rect, DT_CALCRECT);
    EXPECT_EQ(rect.height(), fm.height());
}

TEST(TextDrawing, UninstalledFamilyKeepsItsNameAndStillDraws)
{
    TFont font = TestFont();
    font.Name = QStringLiteral("Verdana");
    EXPECT_EQ(ToQFont(font).family(), QStringLiteral("Verdana"));
    const QSize block = MeasureTextBlock(font, QStringLiteral("Menu"));
    EXPECT_GT(block.width(), 0);
    EXPECT_FALSE(Ink(Draw(font, QStringLiteral("Menu"), QRect(QPoint(0, 0), block), DT_LEFT)).isEmpty());
}

TEST(TextDrawing, DrawsInTheFontColour)
{
    TFont font = TestFont(20);
    font.Color = clRed;
    font.Bold = true;
    const QSize block = MeasureTextBlock(font, QStringLiteral("H"));
    const QImage image = Draw(font, QStringLiteral("H"), QRect(QPoint(5, 5), block), DT_LEFT);
    // Bold at 20 points gives strokes wide enough for some pixel to be fully red rather than
    // blended with white at the edges.
    bool pureRed = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pureRed = pureRed || (image.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u;
    EXPECT_TRUE(pureRed);
}
