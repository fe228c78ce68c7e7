/*
 * Checks the program's drawn artwork: every tool glyph at 24 and 32 px is square, partly covered
 * and unlike the others, and its greyed copy loses colour but keeps the shape. The splash and icon
 * must come out at their fixed sizes, with opaque centres and clear corners.
 */
#include "app/artwork.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

constexpr ToolGlyph kGlyphs[] = {
    ToolGlyph::NewProject, ToolGlyph::OpenProject, ToolGlyph::SaveProject,  ToolGlyph::PopupMenu,
    ToolGlyph::ExportImages, ToolGlyph::ExportHtml, ToolGlyph::Preview,    ToolGlyph::AddButton,
    ToolGlyph::DeleteButton, ToolGlyph::MoveBack,   ToolGlyph::MoveForward,
};

int opaquePixels(const QImage& image)
{
    int count = 0;
    // Only pixels more than half opaque count, so the soft antialiased edges of a shape add
    // little.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    return count;
}

TEST(ToolGlyphs, EachIsADistinctPictureFillingItsSquare)
{
    for (int size : {24, 32}) {
        QSet<size_t> seen;
        for (ToolGlyph glyph : kGlyphs) {
            const QImage image = DrawToolGlyph(glyph, size);
            ASSERT_EQ(image.size(), QSize(size, size));
            // Neither a blank nor a filled square: a shape on a clear ground.
            const int covered = opaquePixels(image);
            // At 24 px there are 576 pixels, so more than 115 and fewer than 518 must be covered.
            EXPECT_GT(covered, size * size / 5) << int(glyph) << " at " << size;
            EXPECT_LT(covered, size * size * 9 / 10) << int(glyph) << " at " << size;
            // Hashes the raw pixels, so the set ends up as large as the glyph list only if no two
            // glyphs drew the same bytes.
            seen.insert(qHash(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())));
        }
        EXPECT_EQ(seen.size(), std::size(kGlyphs)) << "every glyph differs at " << size;
    }
}

TEST(ToolGlyphs, GreyVersionKeepsTheShapeWithoutColour)
{
    const QImage colour = DrawToolGlyph(ToolGlyph::AddButton, 24);
    const QImage grey = GreyedGlyph(colour);
    ASSERT_EQ(grey.size(), colour.size());
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb g = grey.pixel(x, y);
            EXPECT_EQ(qRed(g), qGreen(g));
            EXPECT_EQ(qGreen(g), qBlue(g));
            // Compares non-zero alpha both ways, so the grey copy neither drops nor adds any pixel
            // of the shape.
            EXPECT_EQ(qAlpha(g) > 0, qAlpha(colour.pixel(x, y)) > 0);
        }
}

TEST(Pictures, SplashAndIconHaveTheirSizes)
{
    const QImage splash = DrawSplashPicture();
    EXPECT_EQ(splash.size(), QSize(300, 201));
    EXPECT_FALSE(splash.hasAlphaChannel());
    for (int size : {16, 32, 256}) {
        const QImage icon = DrawProgramIcon(size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corners stay clear";
    }
}

} // namespace
