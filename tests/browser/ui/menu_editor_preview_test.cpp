// The menu editor's live preview in the real browser: what an entry edit
// writes is the page the editor generates, and the browser shows the edited
// entry with its new text in its new colour.
#include "menus/menu_editing.h"
#include "menus/menu_preview_page.h"
#include "menus/ui/form_menu_editor.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_template_name.h"
#include "menus/ui/menu_tree.h"
#include "platform/ui/color_swatch.h"
#include "platform/ui/user_input_widgets.h"
#include "support/scripted_desktop.h"
#include "support/test_files.h"
#include "support/ui/browser_harness.h"
#include "support/ui/fake_browser.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(MenuEditorPreview, AnEntryEditShowsTheEditedTextInTheEditedColour)
{
    ScopedProgramFolder home;
    ScopedDesktop desktop;
    // The editor's own view stays a fake: the harness is the browser looked at.
    ScopedFakeBrowsers fakes;
    TFormMenuTemplate templates;
    TFormTemplateName names;
    TFormMenuEditor editor;

    TBtnMenu menu;
    menu.Name = "main";
    menu.bAutosize = true;
    menu.bBgColor = true;
    menu.BgColor = clWhite;
    for (const char* text : {"Home", "News"}) {
        TBtnMenuItem item = NewMenuItem(int(menu.Items.size()));
        item.Text = text;
        menu.Items.push_back(item);
    }
    editor.FMenu = &menu;
    editor.LoadMenu();
    editor.TreeViewMenu->setCurrentItem(editor.TreeViewMenu->entryNode(1));

    editor.MemoText->selectAll();
    QTest::keyClicks(editor.MemoText, "Edited news");
    desktop.colors = {RGBColor(0x12, 0x34, 0x56)};
    QTest::mouseClick(editor.ShapeNormalFontColor, Qt::LeftButton);
    ASSERT_EQ(menu.Items[1].Text, "Edited news");
    ASSERT_EQ(menu.Items[1].FontNormal.Color, RGBColor(0x12, 0x34, 0x56));

    EXPECT_EQ(readWholeFile(MenuPreviewPath()), MenuPreviewPage(menu));

    BrowserHarness browser;
    ASSERT_TRUE(browser.load(MenuPreviewPath()));
    // The element that holds the text itself, its colour and whether it shows.
    const QVariant shown = browser.runJs(QStringLiteral(
        "(function() {"
        "  var hit = document.evaluate(\"//*[text()[normalize-space()='Edited news']]\", document, null,"
        "                              XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;"
        "  if (!hit) return 'missing';"
        "  var box = hit.getBoundingClientRect();"
        "  return getComputedStyle(hit).color + (box.width > 0 && box.height > 0 ? ' shown' : ' hidden');"
        "})()"));
    EXPECT_EQ(shown.toString(), "rgb(18, 52, 86) shown");
}
