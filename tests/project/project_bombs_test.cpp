// Opening a project costs what its pictures can show: state images that
// claim a huge picture are refused, the states of all buttons share one
// budget, and the canvas's buttons take the images the reader decoded
// without copying them.
#include "project/button_list.h"
#include "project/project_file.h"
#include "rendering/web_button_model.h"
#include "support/bomb_files.h"
#include "support/peak_memory.h"

#include <gtest/gtest.h>

#include <memory>

using namespace bomb_files;

// Three buttons of three such states ended the program with bad_alloc.
TEST(ProjectBombs, BombStatesAreRefusedWithinBoundedMemory)
{
    struct Case {
        const char* what;
        QByteArray file;
        const char* inMessage;
    };
    const QByteArray zero8 = ZeroFilledRleBmp(Rle::Eight);
    const QByteArray zero4 = ZeroFilledRleBmp(Rle::Four);
    const QByteArray small = SolidRleBmp(Rle::Eight, 20, 10);
    const Case cases[] = {
        {"3 buttons x 3 RLE8 bombs", ProjectWithStates(3, {zero8, zero8, zero8}), "Button 1: The normal"},
        {"RLE4 bomb behind good states", ProjectWithStates(2, {small, small, zero4}), "Button 1: The pressed"},
        {"state wider than a state may be", ProjectWithStates(1, {SolidRleBmp(Rle::Four, 5000, 3)}), "5000 x 3"},
    };
    for (const Case& c : cases) {
        Result<TProject> project = TProject();
        const qint64 growth = PeakMemoryGrowth([&] { project = ReadProject(c.file); });
        ASSERT_FALSE(project.ok()) << c.what;
        EXPECT_TRUE(project.message().contains(QLatin1String(c.inMessage)))
            << c.what << ": " << project.message().toStdString();
        if (kMeasuresPeakMemory && growth >= 0) {
            EXPECT_LT(growth, 16 << 20) << c.what;
        }
    }
}

TEST(ProjectBombs, AllButtonsTogetherStayWithinOneBudget)
{
    // Two states of the largest size fill the budget; a third is refused at
    // the button that brings it.
    const QByteArray largest = SolidRleBmp(Rle::Eight, kMaxStateImageSide, kMaxStateImageSide);
    ASSERT_EQ(2 * qint64(kMaxStateImageSide) * kMaxStateImageSide, kMaxStatePixelsPerFile);
    const Result<TProject> two = ReadProject(ProjectWithStates(2, {largest}));
    ASSERT_TRUE(two.ok()) << two.message().toStdString();
    const Result<TProject> three = ReadProject(ProjectWithStates(3, {largest}));
    ASSERT_FALSE(three.ok());
    EXPECT_TRUE(three.message().contains(QLatin1String("Button 3:"))) << three.message().toStdString();
    EXPECT_TRUE(three.message().contains(QLatin1String("4096 x 4096"))) << three.message().toStdString();
}

// The reader copied every bitmap into the project, and the button copied it
// again, twice: opening held each state image four times.
TEST(ProjectBombs, OpeningHoldsEachStateImageOnce)
{
    constexpr int kButtons = 4;
    TProject source;
    for (int i = 0; i < kButtons; ++i) {
        TProjectButton b;
        b.Template = SettingsFor(3);
        for (int n = 1; n <= 3; ++n)
            b.Template.stateBitmap(n) = Bitmap(1000, 1000, RGBColor(std::uint8_t(50 * n), 90, std::uint8_t(40 * i)));
        b.Config.Width = 40;
        b.Config.Height = 20;
        source.Buttons.push_back(std::move(b));
    }
    const QByteArray bytes = WriteProject(source);
    source = TProject();
    const qint64 imageBytes = kButtons * 3 * 1000 * 1000 * 3;

    TButtonList list;
    std::vector<const std::uint8_t*> decoded;
    const qint64 growth = PeakMemoryGrowth([&] {
        Result<TProject> project = ReadProject(bytes);
        ASSERT_TRUE(project.ok()) << project.message().toStdString();
        for (TProjectButton& b : project->Buttons) {
            decoded.push_back(b.Template.StateBitmap1.constBits());
            auto button = std::make_unique<WebButtonModel>(std::move(b.Template), b.Config);
            button->RenderStates();
            button->ShowIdleState();
            list.append(std::move(button));
        }
    });
    ASSERT_EQ(list.count(), kButtons);
    for (int i = 0; i < kButtons; ++i)
        EXPECT_EQ(list.button(i)->Template.StateBitmap1.constBits(), decoded[std::size_t(i)]) << "the image was copied";
    // One copy of the images, and for a moment what drawing one button's
    // states takes.
    if (kMeasuresPeakMemory && growth >= 0) {
        EXPECT_LT(growth, imageBytes + imageBytes / 2);
    }
}
