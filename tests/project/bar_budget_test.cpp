// What a bar holds in pictures: template pictures once however many
// buttons share them, each button's drawn states at the size it is drawn
// at, and a budget that refuses a bar claiming far more than any real one.
#include "project/bar_budget.h"
#include "platform/byte_sizes.h"
#include "project/bar_relayout.h"
#include "project/button_list.h"
#include "project/picture_sharing.h"
#include "project/project_file.h"
#include "rendering/button_render.h"
#include "support/large_bar_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

TTemplateConfig TemplateOf(int states, int side)
{
    TTemplateConfig t;
    t.ImageCount = states;
    for (int n = 1; n <= states; ++n) {
        t.stateImage(n) = n;
        t.stateBitmap(n) = Bitmap(side, side, RGBColor(std::uint8_t(n), 0, 0));
    }
    return t;
}

TButtonConfig SizedConfig(int width, int height)
{
    TButtonConfig c;
    c.Width = width;
    c.Height = height;
    return c;
}

std::vector<BarBudgetButton> Weigh(const std::vector<TTemplateConfig>& templates,
                                   const std::vector<TButtonConfig>& configs)
{
    std::vector<BarBudgetButton> out;
    for (std::size_t i = 0; i < configs.size(); ++i)
        out.push_back({&templates[i], &configs[i]});
    return out;
}

} // namespace

TEST(BarBudget, CountsSharedPicturesOnceAndEveryDrawnState)
{
    const TTemplateConfig library = TemplateOf(3, 10); // 3 pictures of 300 bytes
    constexpr qint64 kPictures = 3 * 10 * 10 * 3;
    constexpr qint64 kDrawn = 40 * 20 * 3; // a drawn state, or the framed picture every button may show
    struct Case {
        const char* what;
        std::vector<TTemplateConfig> templates;
        qint64 bytes;
    };
    const Case cases[] = {
        {"one button", {library}, kPictures + 4 * kDrawn},
        {"three buttons sharing one template", {library, library, library}, kPictures + 12 * kDrawn},
        {"three buttons with equal but separate pictures", {library, TemplateOf(3, 10), TemplateOf(3, 10)},
         3 * kPictures + 12 * kDrawn},
        {"a template with the normal state only", {TemplateOf(1, 10)}, kPictures / 3 + 2 * kDrawn},
        {"a template without states: a blank framed picture", {TemplateOf(0, 10)}, kDrawn},
    };
    for (const Case& c : cases) {
        const std::vector<TButtonConfig> configs(c.templates.size(), SizedConfig(40, 20));
        EXPECT_EQ(BarPictureBytes(Weigh(c.templates, configs), false), c.bytes) << c.what;
    }
}

TEST(BarBudget, WeighsEachButtonAtTheSizeItIsDrawnAt)
{
    const TTemplateConfig tpl = TemplateOf(1, 1);
    const std::vector<TTemplateConfig> templates{tpl, tpl};
    const std::vector<TButtonConfig> configs{SizedConfig(100, 10), SizedConfig(10, 50)};
    const qint64 pictures = 3;
    EXPECT_EQ(BarPictureBytes(Weigh(templates, configs), false), pictures + (100 * 10 + 10 * 50) * 3 * 2);
    EXPECT_EQ(BarPictureBytes(Weigh(templates, configs), true), pictures + 2 * 100 * 50 * 3 * 2)
        << "fit to largest: the common size";

    const std::vector<TButtonConfig> huge{SizedConfig(100000, 2), SizedConfig(-5, 40)};
    EXPECT_EQ(BarPictureBytes(Weigh(templates, huge), false), pictures + qint64(kMaxButtonSide) * 2 * 3 * 2)
        << "drawn no larger than the largest button side, nothing for a size below zero";
}

// The budget is a promise about what a drawn bar holds: every picture a
// button keeps (its template's, its drawn states, the picture it shows),
// each counted once however many share it, stays within the weight.
TEST(BarBudget, ADrawnBarHoldsNoMoreThanItsWeight)
{
    TTemplateConfig hotOnly = TemplateOf(2, 12);
    hotOnly.StateImage1 = 0;
    const std::vector<TTemplateConfig> templates{TemplateOf(3, 10), TemplateOf(3, 10), hotOnly, TemplateOf(0, 5),
                                                 TemplateOf(1, 30)};
    const std::vector<TButtonConfig> configs{SizedConfig(60, 20), SizedConfig(6000, 30), SizedConfig(50, 40),
                                             SizedConfig(5000, 100), SizedConfig(20, 10)};
    for (const bool fit : {false, true}) {
        TButtonList bar;
        for (std::size_t i = 0; i < configs.size(); ++i) {
            auto button = std::make_unique<WebButtonModel>(templates[i], configs[i]);
            button->Selected = i % 2 == 0 ? 0 : -1; // selected ones hold a framed picture
            button->Down = i == 4 ? -1 : 0;
            bar.append(std::move(button));
        }
        std::vector<BarBudgetButton> weighed;
        for (const WebButtonModel* b : bar.buttons())
            weighed.push_back({&b->Template, &b->Config});
        RelayoutBar(bar.buttons(), fit, BarOrientation::Horizontal, 0);

        std::set<const void*> counted;
        qint64 held = 0;
        auto hold = [&](const Bitmap& picture) {
            if (!picture.isEmpty() && counted.insert(picture.pixelsId()).second)
                held += qint64(picture.byteCount());
        };
        for (const WebButtonModel* b : bar.buttons()) {
            for (int n = 1; n <= 3; ++n) {
                hold(b->Template.stateBitmap(n));
                hold(b->stateImage(n));
            }
            hold(b->Picture());
        }
        EXPECT_GT(held, 0);
        EXPECT_LE(held, BarPictureBytes(weighed, fit)) << (fit ? "fit to largest" : "own sizes");
    }
}

// A file of 1,000 buttons of 1000 x 1000 pixels and 1 x 1 states is half a
// megabyte and would draw some 11 GB; ending the program is what it did.
TEST(BarBudget, RefusesABarFarBeyondAnyRealOneAndNamesTheSize)
{
    TProject small = large_bar_files::LargeButtonsProject(1000, 1000);
    const QByteArray file = WriteProject(small);
    EXPECT_LT(file.size(), 1 << 20);
    Result<TProject> read = ReadProject(file);
    ASSERT_TRUE(read.ok()) << read.message().toStdString();

    std::vector<BarBudgetButton> weighed;
    for (const TProjectButton& b : read->Buttons)
        weighed.push_back({&b.Template, &b.Config});
    const Status fits = CheckBarPictureBudget(weighed, false);
    ASSERT_FALSE(fits.ok());
    EXPECT_TRUE(fits.message().contains(QStringLiteral("11444.1 MB"))) << fits.message().toStdString();
    EXPECT_TRUE(fits.message().contains(QStringLiteral("384 MB"))) << fits.message().toStdString();

    // A real bar: tens of buttons of a few hundred pixels.
    TProject real = large_bar_files::LargeButtonsProject(40, 300);
    std::vector<BarBudgetButton> realWeighed;
    for (const TProjectButton& b : real.Buttons)
        realWeighed.push_back({&b.Template, &b.Config});
    EXPECT_TRUE(CheckBarPictureBudget(realWeighed, false).ok());
}

// The file stores a template for every button that shares it: eight
// buttons of a template of 9 MB hold 9 MB of pictures but need a file of
// 72 MB, which would never be opened again. The bar stops at the seventh.
TEST(BarBudget, ABarWhoseProjectFileWouldPassItsCapIsRefusedWithTheSize)
{
    const TTemplateConfig large = TemplateOf(3, 1000);
    for (std::size_t count : {std::size_t(7), std::size_t(8)}) {
        const std::vector<TButtonConfig> configs(count, SizedConfig(100, 30));
        TProject project;
        for (std::size_t i = 0; i < count; ++i)
            project.Buttons.push_back({large, configs[i]});
        const std::vector<TTemplateConfig> templates(count, large);
        const std::vector<BarBudgetButton> weighed = Weigh(templates, configs);
        EXPECT_LT(BarPictureBytes(weighed, false), 10 << 20);
        const Status fits = CheckBarPictureBudget(weighed, false);
        const qint64 fileBytes = ProjectFileBytes(project);
        EXPECT_EQ(fits.ok(), fileBytes <= kMaxProjectFileBytes) << count << " buttons";
        if (count == 8) {
            ASSERT_FALSE(fits.ok());
            EXPECT_TRUE(fits.message().contains(SizeText(fileBytes))) << fits.message().toStdString();
            EXPECT_TRUE(fits.message().contains(QStringLiteral("64 MB"))) << fits.message().toStdString();
        }
    }
}

TEST(PictureSharing, EqualPicturesOfAnOpenedProjectAreHeldOnce)
{
    TProject project;
    for (int i = 0; i < 4; ++i) {
        TProjectButton b;
        b.Template = TemplateOf(3, 20);
        project.Buttons.push_back(std::move(b));
    }
    project.Buttons[3].Template.StateBitmap2.setPixel(0, 0, clWhite); // one picture differs
    Result<TProject> read = ReadProject(WriteProject(project));
    ASSERT_TRUE(read.ok());
    SharePictures(*read);

    const auto& buttons = read->Buttons;
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(buttons[i].Template.StateBitmap1.sharesPixelsWith(buttons[0].Template.StateBitmap1)) << i;
        EXPECT_TRUE(buttons[i].Template.StateBitmap3.sharesPixelsWith(buttons[0].Template.StateBitmap3)) << i;
    }
    EXPECT_TRUE(buttons[2].Template.StateBitmap2.sharesPixelsWith(buttons[0].Template.StateBitmap2));
    EXPECT_FALSE(buttons[3].Template.StateBitmap2.sharesPixelsWith(buttons[0].Template.StateBitmap2));
    EXPECT_EQ(buttons[3].Template.StateBitmap2.pixel(0, 0), clWhite);
    EXPECT_FALSE(buttons[0].Template.StateBitmap1.sharesPixelsWith(buttons[0].Template.StateBitmap2))
        << "pictures of different states stay apart";
}
