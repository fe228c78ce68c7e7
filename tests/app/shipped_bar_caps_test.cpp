// Every bar the program lets a user build can be saved and opened again.
// The project file stores every button's template whole while the bar
// holds it once, so for a shipped template the file's cap, not the
// pictures' budget, is what ends a bar: the largest bar the budget admits
// must save within that cap and open again within the budget.
#include "app/shipped_templates.h"
#include "platform/byte_sizes.h"
#include "project/bar_budget.h"
#include "project/picture_sharing.h"
#include "project/project_file.h"
#include "rendering/template_file.h"
#include "support/test_files.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<BarBudgetButton> Weighed(const TProject& project)
{
    std::vector<BarBudgetButton> weighed;
    for (const TProjectButton& b : project.Buttons)
        weighed.push_back({&b.Template, &b.Config});
    return weighed;
}

TEST(ShippedBarCaps, TheLargestBarOfAShippedTemplateSavesAndOpensAgain)
{
    const std::vector<ShippedTheme> themes = DrawShippedThemes();
    const TTemplateConfig* largest = nullptr;
    for (const ShippedTheme& theme : themes)
        for (const TTemplateConfig& t : theme.templates)
            if (!largest || TemplateFileBytes(t) > TemplateFileBytes(*largest))
                largest = &t;
    ASSERT_NE(largest, nullptr);

    // Buttons as Add makes them: copies of the tail, sharing its template.
    TButtonConfig config;
    config.Text = QStringLiteral("Button");
    config.AutoSize = 0;
    config.Width = 120;
    config.Height = 30;
    TProject bar;
    const qint64 perButton = ProjectButtonBytes(*largest, config);
    const int admitted = int(std::min<qint64>((kMaxProjectFileBytes - kProjectHeaderBytes) / perButton, kMaxBarButtons));
    bar.Buttons.assign(std::size_t(admitted) + 1, TProjectButton{*largest, config});

    const Status oneMore = CheckBarPictureBudget(Weighed(bar), false);
    if (admitted < kMaxBarButtons) {
        ASSERT_FALSE(oneMore.ok()) << admitted + 1 << " buttons";
        EXPECT_TRUE(oneMore.message().contains(SizeText(ProjectFileBytes(bar))))
            << oneMore.message().toStdString();
    }
    bar.Buttons.pop_back();
    ASSERT_TRUE(CheckBarPictureBudget(Weighed(bar), false).ok()) << admitted << " buttons";

    ScopedProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("largest.zdp");
    const Status saved = SaveProjectFile(path, bar);
    ASSERT_TRUE(saved.ok()) << saved.message().toStdString();
    EXPECT_LE(QFileInfo(path).size(), kMaxProjectFileBytes);
    EXPECT_GT(QFileInfo(path).size() + perButton, kMaxProjectFileBytes) << "the bar is the largest the file holds";

    Result<TProject> opened = LoadProjectFile(path);
    ASSERT_TRUE(opened.ok()) << opened.message().toStdString();
    ASSERT_EQ(opened->Buttons.size(), std::size_t(admitted));
    SharePictures(*opened);
    EXPECT_TRUE(CheckBarPictureBudget(Weighed(*opened), false).ok());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(opened->Buttons.back().Template.stateBitmap(n), largest->stateBitmap(n));
        EXPECT_TRUE(opened->Buttons.back().Template.stateBitmap(n).sharesPixelsWith(opened->Buttons[0].Template.stateBitmap(n)));
    }
}

} // namespace
