// The shipped examples' preview pages as the examples window shows them:
// every picture there, the roll-over working, the menus in the page.
#include "app/example_previews.h"
#include "menus/menu_storage.h"
#include "project/project_file.h"
#include "support/ui/browser_harness.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

TEST(ExamplePreviews, EveryShippedPreviewPageShowsAllItsPicturesAndRollsOver)
{
    Result<std::vector<ShippedFile>> files = ShippedExampleFiles(DrawShippedThemes());
    ASSERT_TRUE(files) << files.message().toStdString();
    BrowserHarness browser;
    QHash<QString, QByteArray> shipped;
    for (const ShippedFile& f : *files) {
        browser.writeFile(f.path, f.bytes);
        shipped.insert(f.path, f.bytes);
    }

    int pages = 0;
    for (const ShippedFile& f : *files) {
        if (!f.path.endsWith(".zdp"))
            continue;
        const QString name = f.path.mid(QStringLiteral("examples/").size()).chopped(4);
        SCOPED_TRACE(name.toStdString());
        const Result<TProject> project = ReadProject(f.bytes);
        ASSERT_TRUE(project);
        ASSERT_TRUE(browser.load(browser.folder() + "/examples/" + name + "/preview.html"))
            << browser.lastError().toStdString();
        ++pages;

        const int buttons = int(project->Buttons.size());
        ASSERT_TRUE(browser.waitForJs("Array.from(document.images).every(i => i.complete)"));
        EXPECT_EQ(browser.runJs("document.images.length").toInt(), buttons);
        EXPECT_EQ(browser.runJs("Array.from(document.images).filter(i => i.naturalWidth == 0)"
                                ".map(i => i.src).join(' ')")
                      .toString(),
                  QString())
            << "pictures missing";

        // A button shows its mouse-over picture under the mouse (in "3 state
        // toggle" the first one is pressed and stays so: take the second).
        const int k = project->StateMode == 3 ? 1 : 0;
        // The pointer goes onto the image: its link's box is the image's.
        ASSERT_TRUE(browser.runJs(QStringLiteral("document.images[%1].closest('a') && (document.images[%1].id = "
                                                 "'harnessTarget')").arg(k))
                        .toBool());
        ASSERT_TRUE(browser.hover("#harnessTarget"));
        EXPECT_TRUE(browser.waitForJs(QStringLiteral("document.images[%1].src.endsWith('tbtn%1_1.gif')").arg(k)));
        EXPECT_TRUE(browser.waitForJs(QStringLiteral("document.images[%1].naturalWidth > 0").arg(k)));
        browser.moveMouseTo(QPoint(790, 590));

        // The menus its buttons open are in the page, from their shipped files.
        for (const TProjectButton& b : project->Buttons) {
            if (!b.Config.MenuEnabled)
                continue;
            const QByteArray menuFile = shipped.value(QStringLiteral("menu/%1.ini").arg(b.Config.MenuName));
            const TBtnMenu menu = MenuFromIniBytes(menuFile);
            ASSERT_FALSE(menu.Items.empty()) << b.Config.MenuName.toStdString();
            EXPECT_TRUE(browser.runJs(QStringLiteral("document.body.textContent.indexOf('%1') >= 0")
                                          .arg(menu.Items.front().Text))
                            .toBool());
        }
    }
    EXPECT_GE(pages, 6);
}

} // namespace
