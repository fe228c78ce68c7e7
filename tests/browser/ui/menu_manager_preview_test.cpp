// The popup menu manager's preview as the browser shows it: selecting a
// row shows that menu's layer; every shipped menu template previews whole.
#include "app/shipped_menus.h"
#include "menus/menu_storage.h"
#include "support/test_files.h"
#include "support/ui/browser_harness.h"
#include "support/ui/fake_browser.h"
#include "support/ui/menu_windows.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Every shipped template, also saved as a menu, so the manager lists them.
class ManagerPreviewTest : public ::testing::Test {
protected:
    // The template files are written into the program folder, and each template is saved as a
    // menu, so the manager has one row per template. The windows are built after that, so the
    // manager finds the menus when it loads. manager_ is borrowed from windows_ and is only valid
    // while windows_ lives.
    void SetUp() override
    {
        Result<std::vector<ShippedFile>> files = ShippedMenuTemplateFiles();
        ASSERT_TRUE(files) << files.message().toStdString();
        ASSERT_TRUE(WriteShippedFiles(home_.path(), *files));
        for (const TBtnMenu& menu : ShippedMenuTemplates())
            ASSERT_TRUE(WriteMenuFile(MenuFolder(), menu).ok());
        windows_ = std::make_unique<MenuWindows>();
        manager_ = windows_->manager.get();
    }

    // The page the manager's browser was last sent to.
    QString shownPage() const
    {
        // The cast needs ScopedFakeBrowsers to have given the manager a FakeBrowser. The result is
        // empty when nothing has been navigated yet.
        const auto& browser = static_cast<const FakeBrowser&>(*manager_->WebMenuPreview);
        return browser.navigations.isEmpty() ? QString() : browser.navigations.back().toLocalFile();
    }

    ScopedProgramFolder home_;
    ScopedFakeBrowsers browsers_; // the manager's own; the harness shows its page
    std::unique_ptr<MenuWindows> windows_;
    TFormMManager* manager_ = nullptr;
};

} // namespace

TEST_F(ManagerPreviewTest, SelectingARowShowsItsMenuLayerWithTheFirstEntrysText)
{
    ASSERT_EQ(manager_->MenuCount(), int(ShippedMenuTemplates().size()));
    for (int row = 0; row < manager_->MenuCount(); ++row) {
        const TBtnMenu& menu = manager_->MenuAt(row);
        SCOPED_TRACE(menu.Name.toStdString());
        manager_->LvwMenu->setCurrentRow(row);
        ASSERT_FALSE(shownPage().isEmpty());

        BrowserHarness browser;
        ASSERT_TRUE(browser.load(shownPage())) << browser.lastError().toStdString();
        // The script joins visibility, a size check of more than 40 in each direction, and the
        // first link's text with '|'. If an entry's text held a '|', the split would give more
        // than three parts.
        const QVariant layer = browser.runJs(QStringLiteral(
            "(() => { const l = document.getElementById('tbtn_mnu0'); const r = l.getBoundingClientRect();"
            " return getComputedStyle(l).visibility + '|' + (r.width > 40 && r.height > 40) + '|' +"
            " document.querySelector('#tbtn_mnu0 td a').textContent; })()"));
        const QStringList parts = layer.toString().split('|');
        ASSERT_EQ(parts.size(), 3) << layer.toString().toStdString();
        EXPECT_EQ(parts[0], "visible");
        EXPECT_EQ(parts[1], "true");
        EXPECT_TRUE(parts[2].contains(menu.Items.at(0).Text.trimmed())) << parts[2].toStdString();

        // Every picture of the layer is there: entry icons and the
        // backgrounds its style sheet names.
        EXPECT_TRUE(browser.waitForJs(QStringLiteral(
            "Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)")));
        // Collects the background-image of every style rule and strips the url(" ") wrapping, so
        // each line is a bare address.
        const QVariant backgrounds = browser.runJs(QStringLiteral(
            "Array.from(document.styleSheets).flatMap(s => Array.from(s.cssRules))"
            ".map(r => r.style && r.style.backgroundImage).filter(b => b && b !== 'none')"
            ".map(b => b.replace(/^url\\(\"?|\"?\\)$/g, '')).join('\\n')"));
        if (menu.bBgImage) {
            EXPECT_TRUE(backgrounds.toString().contains(menu.BgImage));
        }
        for (const QString& url : backgrounds.toString().split('\n', Qt::SkipEmptyParts)) {
            // pictureOk is reset to undefined before each picture, so the wait sees this picture's
            // answer and not the one before. The URL goes into single quotes in the script.
            const QString loaded = QStringLiteral(
                "window.pictureOk = undefined; { const i = new Image(); i.onload = () => pictureOk = i.naturalWidth > 0;"
                " i.onerror = () => pictureOk = false; i.src = '%1'; } true").arg(url);
            ASSERT_TRUE(browser.runJs(loaded).toBool());
            ASSERT_TRUE(browser.waitForJs(QStringLiteral("window.pictureOk !== undefined")));
            EXPECT_TRUE(browser.runJs(QStringLiteral("window.pictureOk")).toBool()) << url.toStdString();
        }
    }
}
