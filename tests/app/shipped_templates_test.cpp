/*
 * Checks the shipped button themes. DrawShippedThemes draws named themes of three-state button
 * templates in memory, and ShippedTemplateFiles serialises them to .zdt files in
 * theme-then-template order. Themes() draws once and shares the result with every test. The tests
 * cover names, neutral processing settings, bitmap sizes and edges, key-colour corners, the
 * relative brightness of the three states, repeatable output, and a round trip through
 * LoadTemplateFromStream.
 */
#include "app/button_themes.h"
#include "app/shipped_templates.h"
#include "rendering/template_file.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Mean brightness of the pixels that are not the key colour.
double MeanBrightness(const Bitmap& b)
{
    // Returns 0 when every pixel is the key colour, so there is no division by zero.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const TColor c = b.pixel(x, y);
            if (c == kShippedKeyColor)
                continue;
            // Same luma weights as elsewhere: 0.299 red, 0.587 green, 0.114 blue.
            sum += 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c);
            ++count;
        }
    return count ? sum / count : 0;
}

const std::vector<ShippedTheme>& Themes()
{
    // A function-local static is drawn once, on first use, and every test reads that same vector
    // by reference.
    static const std::vector<ShippedTheme> themes = DrawShippedThemes();
    return themes;
}

}  // namespace

TEST(ShippedTemplates, EnoughThemesAndTemplatesWithPlainUniqueNames)
{
    // Theme and template names are letters only, unique ignoring case. There are at least 8
    // themes, each with at least 6 templates; template names need only be unique within their
    // theme.
    const QRegularExpression plainWord("^[A-Za-z]+$");
    ASSERT_GE(Themes().size(), 8u);
    QSet<QString> themeNames;
    for (const ShippedTheme& theme : Themes()) {
        EXPECT_TRUE(plainWord.match(theme.name).hasMatch()) << theme.name.toStdString();
        EXPECT_FALSE(themeNames.contains(theme.name.toLower())) << theme.name.toStdString();
        themeNames.insert(theme.name.toLower());
        EXPECT_GE(theme.templates.size(), 6u) << theme.name.toStdString();
        QSet<QString> names;
        for (const TTemplateConfig& t : theme.templates) {
            EXPECT_TRUE(plainWord.match(t.Name).hasMatch()) << t.Name.toStdString();
            EXPECT_FALSE(names.contains(t.Name.toLower())) << t.Name.toStdString();
            names.insert(t.Name.toLower());
        }
    }
}

TEST(ShippedTemplates, EveryTemplateHasThreeStatesNeutralColoursAndUsableEdges)
{
    for (const ShippedTheme& theme : Themes()) {
        for (const TTemplateConfig& t : theme.templates) {
            const std::string where = (theme.name + "/" + t.Name).toStdString();
            EXPECT_EQ(t.ImageCount, 3) << where;
            // Every processing setting keeps its neutral value: channel sources 0, 1 and 2; no
            // invert; no colour adjustment, with white as its value; zero brightness and contrast.
            EXPECT_EQ(std::make_tuple(t.RedSource, t.GreenSource, t.BlueSource), std::make_tuple(0, 1, 2)) << where;
            EXPECT_EQ(t.Invert, 0) << where;
            EXPECT_EQ(t.AdjustColor, 0) << where;
            EXPECT_EQ(t.AdjustColorValue, clWhite) << where;
            EXPECT_EQ(t.Brightness, 0) << where;
            EXPECT_EQ(t.Contrast, 0) << where;
            EXPECT_EQ(t.TransparentColor, kShippedKeyColor) << where;
            // States are numbered 1 to 3, and stateImage(n) must return n itself.
            for (int n = 1; n <= 3; ++n) {
                const Bitmap& b = t.stateBitmap(n);
                EXPECT_EQ(t.stateImage(n), n) << where;
                ASSERT_TRUE(t.isStatePresent(n)) << where << " state " << n;
                // Each state bitmap is 60 to 100 pixels wide and 22 to 30 high.
                EXPECT_GE(b.width(), 60) << where;
                EXPECT_LE(b.width(), 100) << where;
                EXPECT_GE(b.height(), 22) << where;
                EXPECT_LE(b.height(), 30) << where;
                // Edges keep corners crisp and still leave a centre of at
                // least 2 x 2 for the resampler.
                EXPECT_GE(t.horEdge(n), 3) << where;
                EXPECT_GE(t.verEdge(n), 3) << where;
                // The centre left after both edges must be at least 2. For example, width 60 with
                // horEdge 29 leaves 2, while horEdge 30 leaves 0 and fails.
                EXPECT_GE(b.width() - 2 * t.horEdge(n), 2) << where;
                EXPECT_GE(b.height() - 2 * t.verEdge(n), 2) << where;
            }
        }
    }
}

TEST(ShippedTemplates, CornersAreExactlyTheKeyColourAndTheFaceNeverIs)
{
    for (const ShippedTheme& theme : Themes()) {
        for (const TTemplateConfig& t : theme.templates) {
            for (int n = 1; n <= 3; ++n) {
                const Bitmap& b = t.stateBitmap(n);
                const std::string where = (theme.name + "/" + t.Name).toStdString() + " state " + std::to_string(n);
                // A tab stands open on its bar: only its top corners are cut.
                const bool openBottom = theme.name == "Tab";
                EXPECT_EQ(b.pixel(0, 0), kShippedKeyColor) << where;
                EXPECT_EQ(b.pixel(b.width() - 1, 0), kShippedKeyColor) << where;
                if (!openBottom) {
                    EXPECT_EQ(b.pixel(0, b.height() - 1), kShippedKeyColor) << where;
                    EXPECT_EQ(b.pixel(b.width() - 1, b.height() - 1), kShippedKeyColor) << where;
                }
                // The face: the middle row from edge to edge is all art.
                const int y = b.height() / 2;
                // This spans x from horEdge to width - horEdge - 1, the stretched centre. ASSERT
                // ends the whole test at the first key pixel rather than reporting every one.
                for (int x = t.horEdge(n); x < b.width() - t.horEdge(n); ++x)
                    ASSERT_NE(b.pixel(x, y), kShippedKeyColor) << where << " at " << x;
            }
        }
    }
}

TEST(ShippedTemplates, MouseOverIsLighterAndPressedDarker)
{
    for (const ShippedTheme& theme : Themes()) {
        for (const TTemplateConfig& t : theme.templates) {
            const std::string where = (theme.name + "/" + t.Name).toStdString();
            // Pressed (state 3) must be darker than normal (state 1), and mouse-over (state 2)
            // lighter. Only non-key pixels are averaged.
            EXPECT_LT(MeanBrightness(t.StateBitmap3), MeanBrightness(t.StateBitmap1)) << where;
            EXPECT_GT(MeanBrightness(t.StateBitmap2), MeanBrightness(t.StateBitmap1)) << where;
        }
    }
}

TEST(ShippedTemplates, DrawingTwiceGivesTheSameFiles)
{
    // Each call must give the same paths and bytes in the same order.
    const std::vector<ShippedFile> first = ShippedTemplateFiles();
    const std::vector<ShippedFile> second = ShippedTemplateFiles();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_EQ(first[i].bytes, second[i].bytes) << first[i].path.toStdString();
    }
}

TEST(ShippedTemplates, EveryFileLoadsBackAsDrawn)
{
    const std::vector<ShippedFile> files = ShippedTemplateFiles();
    // i walks the file list alongside the theme and template loops, so files must come in exactly
    // that order. The final check after the loops rejects extra files.
    std::size_t i = 0;
    for (const ShippedTheme& theme : Themes()) {
        for (const TTemplateConfig& drawn : theme.templates) {
            // This guards files[i++] against reading past the end when there are fewer files than
            // templates.
            ASSERT_LT(i, files.size());
            const ShippedFile& file = files[i++];
            // Each file sits at template/<theme>/<template>.zdt.
            EXPECT_EQ(file.path, QStringLiteral("template/%1/%2.zdt").arg(theme.name, drawn.Name));
            TTemplateConfig loaded;
            // The template is parsed straight from the in-memory bytes, without touching the disk.
            Status status = LoadTemplateFromStream(loaded, file.bytes);
            ASSERT_TRUE(status) << file.path.toStdString() << ": " << status.message().toStdString();
            EXPECT_EQ(loaded.ImageCount, 3);
            EXPECT_EQ(loaded.TransparentColor, kShippedKeyColor);
            EXPECT_EQ(loaded.AdjustColorValue, clWhite);
            for (int n = 1; n <= 3; ++n) {
                EXPECT_EQ(loaded.stateImage(n), n);
                EXPECT_EQ(loaded.horEdge(n), drawn.horEdge(n));
                EXPECT_EQ(loaded.verEdge(n), drawn.verEdge(n));
                EXPECT_GT(loaded.stateSize(n), 0);
                // Each loaded state bitmap must equal the drawn one exactly, as well as both
                // edges.
                EXPECT_EQ(loaded.stateBitmap(n), drawn.stateBitmap(n)) << file.path.toStdString() << " state " << n;
            }
        }
    }
    EXPECT_EQ(i, files.size());
}
