/*
 * Checks the menu editing functions on plain TBtnMenu values: the defaults of a new entry, adding,
 * moving and dropping entries, copying one entry's look to the others, and applying templates. It
 * also checks menu name rules, saving and listing templates, where a chosen picture would go in
 * the preview folder, and the menu preview page. menuOf gives each entry a link made from its
 * text, so the tests can see that links are kept. Tests that touch files first set up a
 * ScopedProgramFolder, so the menu, template and preview folders all lie inside it.
 */
#include "menus/menu_editing.h"
#include "menus/menu_folder_list.h"
#include "menus/menu_html.h"
#include "menus/menu_names.h"
#include "menus/menu_preview_page.h"
#include "menus/menu_pictures.h"
#include "menus/menu_storage.h"
#include "platform/file_names.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Entries are numbered by position. The link is the text in lower case plus ".html", so "B" gets
// "b.html".
TBtnMenu menuOf(std::initializer_list<const char*> texts)
{
    TBtnMenu menu;
    int i = 0;
    for (const char* text : texts) {
        TBtnMenuItem item = NewMenuItem(i++);
        item.Text = QString::fromLatin1(text);
        item.Link = item.Text.toLower() + ".html";
        menu.Items.push_back(item);
    }
    return menu;
}

QStringList texts(const TBtnMenu& menu)
{
    QStringList out;
    for (const TBtnMenuItem& item : menu.Items)
        out << item.Text;
    return out;
}

} // namespace

TEST(MenuEditing, NewEntryHasTheEditorDefaults)
{
    const TBtnMenuItem item = NewMenuItem(7);
    // The text is "Menuitem" followed by the number passed in.
    EXPECT_EQ(item.Text, "Menuitem7");
    EXPECT_FALSE(item.bAsDivision);
    EXPECT_EQ(item.Vertical, "Middle");
    EXPECT_EQ(item.Horizontal, "Left");
    EXPECT_EQ(item.Padding, 5);
    EXPECT_EQ(item.FontNormal, (TFont{"Arial", 12, false, false, false, clGray}));
    EXPECT_EQ(item.FontHot, (TFont{"Arial", 12, false, false, false, clBlack}));
    EXPECT_EQ(item.BrColorNormal, clWhite);
    EXPECT_EQ(item.BrColorHot, clGray);
    EXPECT_TRUE(item.bBgColorHot);
    EXPECT_EQ(item.BgColorHot, clSilver);
    EXPECT_FALSE(item.bBgColorNormal);
}

TEST(MenuEditing, AddingBeforeAnEntryTakesItsLookButNotItsTextOrSeparatorFlag)
{
    TBtnMenu menu = menuOf({"A", "B"});
    TBtnMenuItem& b = menu.Items[1];
    b.bAsDivision = true;
    b.Padding = 9;
    b.Target = "_top";
    b.Icon = "b.gif";
    b.IconAlign = 3;
    b.FontHot.Italic = true;
    b.BgColorNormal = clRed;

    // The 2 becomes the new text's number ("Menuitem2"), and the new entry goes before index 1. It
    // copies B's look, link, target and icon, but gets its own text and a cleared separator flag.
    // The result is the new entry's index.
    const int added = AddMenuItem(menu, 2, 1);
    ASSERT_EQ(added, 1);
    EXPECT_EQ(texts(menu), (QStringList{"A", "Menuitem2", "B"}));
    const TBtnMenuItem& item = menu.Items[1];
    EXPECT_FALSE(item.bAsDivision);
    EXPECT_EQ(item.Padding, 9);
    EXPECT_EQ(item.Link, "b.html");
    EXPECT_EQ(item.Target, "_top");
    EXPECT_EQ(item.Icon, "b.gif");
    EXPECT_EQ(item.IconAlign, 3);
    EXPECT_TRUE(item.FontHot.Italic);
    EXPECT_EQ(item.BgColorNormal, clRed);
}

TEST(MenuEditing, AddingWithoutAFocusedEntryAppendsTheDefaults)
{
    TBtnMenu menu = menuOf({"A"});
    menu.Items[0].Padding = 9;
    // Both -1 and 99 lie outside the menu, so each call appends a plain NewMenuItem(4); A's
    // padding of 9 is not copied. The loop appends twice, and each time the index returned is the
    // new last one.
    for (const int before : {-1, 99}) {
        const int added = AddMenuItem(menu, 4, before);
        EXPECT_EQ(added, int(menu.Items.size()) - 1);
        EXPECT_EQ(menu.Items.back(), NewMenuItem(4));
    }
}

TEST(MenuEditing, MovesStopAtTheEnds)
{
    TBtnMenu menu = menuOf({"A", "B", "C"});
    // Each move returns the entry's new index. At either end nothing moves, and the index given is
    // returned unchanged.
    EXPECT_EQ(MoveMenuItemUp(menu, 0), 0);
    EXPECT_EQ(MoveMenuItemDown(menu, 2), 2);
    EXPECT_EQ(texts(menu), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(MoveMenuItemUp(menu, 2), 1);
    EXPECT_EQ(texts(menu), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(MoveMenuItemDown(menu, 0), 1);
    EXPECT_EQ(texts(menu), (QStringList{"C", "A", "B"}));
}

TEST(MenuEditing, ADropMovesOneEntryBeforeTheTargetAndNeverNests)
{
    struct Case {
        int from, target;
        QStringList order;
        int at;
    };
    // Fields are source, target, resulting order and returned index. Tracing {0, 2}: A leaves
    // index 0, so C moves to index 1, and A goes in before it at index 1. A target of 4 leaves the
    // menu alone and returns the source, 1; a source of -1 returns -1.
    const Case cases[] = {
        {0, 2, {"B", "A", "C", "D"}, 1}, // down: before C
        {3, 1, {"A", "D", "B", "C"}, 1}, // up: before B
        {2, 2, {"A", "B", "C", "D"}, 2}, // onto itself
        {1, 4, {"A", "B", "C", "D"}, 1}, // past the end: nothing
        {-1, 0, {"A", "B", "C", "D"}, -1},
    };
    for (const Case& c : cases) {
        TBtnMenu menu = menuOf({"A", "B", "C", "D"});
        EXPECT_EQ(DropMenuItem(menu, c.from, c.target), c.at) << c.from << "->" << c.target;
        EXPECT_EQ(texts(menu), c.order) << c.from << "->" << c.target;
        // The size stays four in every case, so a drop never loses, doubles or nests an entry.
        EXPECT_EQ(menu.Items.size(), 4u);
    }
}

TEST(MenuEditing, ApplyingToOthersKeepsTextsSeparatorsAndLinks)
{
    TBtnMenu menu = menuOf({"A", "B", "C"});
    menu.Items[1].bAsDivision = true;
    menu.Items[1].Target = "_self";
    TBtnMenuItem& source = menu.Items[0];
    source.FontNormal.Bold = true;
    source.BrStyleHot = "dotted";
    source.Target = "_blank";

    // Every entry takes entry 0's look, but keeps its own text, separator flag, link and target.
    // Entry 2's empty target stays empty even though the source's target is _blank.
    ApplyMenuItemToOthers(menu, 0);
    EXPECT_EQ(texts(menu), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(menu.Items[1].bAsDivision);
    EXPECT_EQ(menu.Items[1].Link, "b.html");
    EXPECT_EQ(menu.Items[1].Target, "_self");
    EXPECT_TRUE(menu.Items[2].Target.isEmpty());
    for (const TBtnMenuItem& item : menu.Items) {
        EXPECT_TRUE(item.FontNormal.Bold);
        EXPECT_EQ(item.BrStyleHot, "dotted");
    }
}

TEST(MenuEditing, ATemplateGivesItsLookButKeepsNameTextsAndLinks)
{
    TBtnMenu menu = menuOf({"Home", "News"});
    menu.Name = "main";
    menu.Items[0].Target = "_self";
    TBtnMenu tpl = menuOf({"Sample"});
    tpl.Name = "blue";
    tpl.BgColor = clBlue;
    tpl.BrStyleLeft = "groove";
    tpl.Items[0].Link = "template.html";
    tpl.Items[0].Target = "_blank";
    tpl.Items[0].FontNormal.Name = "Verdana";

    // The menu takes the template's menu-wide values and its one entry's look; the second entry
    // also becomes Verdana. The menu keeps its own name, texts, links and targets.
    ApplyMenuTemplate(menu, tpl);
    EXPECT_EQ(menu.Name, "main");
    EXPECT_EQ(menu.BgColor, clBlue);
    EXPECT_EQ(menu.BrStyleLeft, "groove");
    EXPECT_EQ(texts(menu), (QStringList{"Home", "News"}));
    EXPECT_EQ(menu.Items[0].Link, "home.html");
    EXPECT_EQ(menu.Items[0].Target, "_self");
    EXPECT_EQ(menu.Items[1].Link, "news.html");
    EXPECT_EQ(menu.Items[1].FontNormal.Name, "Verdana");
}

TEST(MenuEditing, ATemplateWithoutEntriesChangesOnlyThePopupSettings)
{
    TBtnMenu menu = menuOf({"Home"});
    const TBtnMenuItem before = menu.Items[0];
    TBtnMenu tpl;
    tpl.CellSpacing = 6;
    // A template with no entries changes only the menu-wide values; the entry stays equal to its
    // copy from before.
    ApplyMenuTemplate(menu, tpl);
    EXPECT_EQ(menu.CellSpacing, 6);
    ASSERT_EQ(menu.Items.size(), 1u);
    EXPECT_EQ(menu.Items[0], before);

    // A menu applied to itself stays as it is.
    const TBtnMenu copy = menu;
    // Source and destination are the same object here, and the menu must come out equal to its
    // copy.
    ApplyMenuTemplate(menu, menu);
    EXPECT_EQ(menu, copy);
}

TEST(MenuNames, TrimmedNamesAndTheirMessages)
{
    struct Case {
        QString typed;
        std::optional<QString> error;
    };
    // Blanks and control characters are trimmed from the ends, so " \x01 " counts as empty. A
    // control character inside the name, like the BEL between a and b, is not trimmed and counts
    // as a bad character. "." and ".." are rejected as well.
    const Case cases[] = {
        {"  Products \t", std::nullopt},
        {"", kMenuNameEmptyMessage},
        {" \x01 ", kMenuNameEmptyMessage},
        {"a/b", kMenuNameCharactersMessage},
        {"a\\b", kMenuNameCharactersMessage},
        {"what?", kMenuNameCharactersMessage},
        {"say \"hi\"", kMenuNameCharactersMessage},
        {"..", kMenuNameCharactersMessage},
        {".", kMenuNameCharactersMessage},
        {QString("a") + QChar(7) + "b", kMenuNameCharactersMessage},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuNameError(c.typed, kMenuNameEmptyMessage), c.error) << c.typed.toStdString();
    EXPECT_EQ(TrimBlanksAndControls("  Products \t"), "Products");
    EXPECT_EQ(kMenuNameCharactersMessage, QString("Menu name can not contain characters: \\ / : * ? < > | \""));
    EXPECT_EQ(MenuNameError("", kMenuTemplateNameEmptyMessage), QString("Please input the menu template name."));
}

TEST(MenuTemplates, SavingListsAndFindsTemplatesIgnoringCase)
{
    ScopedProgramFolder home;
    TBtnMenu menu = menuOf({"A"});
    menu.Name = "working copy";
    // The template is saved under the given name, and it is listed with that name rather than the
    // menu's own "working copy".
    ASSERT_TRUE(SaveMenuAsTemplate(menu, "Blue").ok());
    EXPECT_TRUE(MenuTemplateExists("blue"));
    EXPECT_FALSE(MenuTemplateExists("green"));
    // A file with an upper-case extension and unreadable content is still listed, with no entries,
    // and the listing does not fail.
    home.write("menu/template/broken.INI", QByteArray("\xff\xfe garbage"));

    const std::vector<NamedMenu> list = LoadMenusOfFolder(MenuTemplateFolder());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].caption, "Blue");
    EXPECT_EQ(list[0].menu.Name, "Blue");
    EXPECT_EQ(texts(list[0].menu), QStringList{"A"});
    EXPECT_EQ(list[1].caption, "broken");
    EXPECT_TRUE(list[1].menu.Items.empty());
}

TEST(MenuTemplates, AFailedSaveSaysSoAndKeepsTheOldTemplate)
{
    ScopedProgramFolder home;
    TBtnMenu menu = menuOf({"Old"});
    ASSERT_TRUE(SaveMenuAsTemplate(menu, "t").ok());
    const QString path = MenuTemplateFolder() + "t.ini";
    const QByteArray before = readWholeFile(path);
    for (int i = 0; i < 20; ++i)
        menu.Items.push_back(NewMenuItem(i));
    bool saved = true;
    QString message;
    {
        // With the limit set to the old file's size, the twenty added entries make the save fail.
        // The old file must then stay byte for byte as it was.
        FileSizeLimit limit(before.size());
        const Status status = SaveMenuAsTemplate(menu, "t");
        saved = status.ok();
        if (!saved)
            message = status.message();
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(readWholeFile(path), before);
}

TEST(PreviewPictures, WhereAChosenPictureWouldGo)
{
    ScopedProgramFolder home;
    const QString inPreview = home.write("preview/icon.gif", "GIF89a one");
    const QString same = home.write("elsewhere/icon.gif", "GIF89a one");
    const QString other = home.write("other/icon.gif", "GIF89a two");
    const QString fresh = home.write("other/new.gif", "GIF89a three");

    struct Case {
        QString chosen;
        PreviewPictureState state;
    };
    // Same is a file already in the preview folder. Identical is the same name and bytes from
    // elsewhere, Different is the same name with other bytes ("two" against "one"), and Free is a
    // name the preview folder does not hold.
    const Case cases[] = {
        {inPreview, PreviewPictureState::Same},
        {same, PreviewPictureState::Identical},
        {other, PreviewPictureState::Different},
        {fresh, PreviewPictureState::Free},
    };
    for (const Case& c : cases) {
        const PreviewPicturePlan plan = PlanPreviewPicture(c.chosen);
        EXPECT_EQ(plan.state, c.state) << c.chosen.toStdString();
        // Whatever the state, the target is the preview folder joined with the planned name.
        EXPECT_EQ(plan.target, home.path() + "preview/" + plan.name);
    }
    // A ':' in the file name gives InvalidName.
    EXPECT_EQ(PlanPreviewPicture(home.path() + "other/bad:name.gif").state, PreviewPictureState::InvalidName);
}

TEST(MenuPreviewPage, FramesTheVisibleLayerAndIsWrittenIntoThePreviewFolder)
{
    ScopedProgramFolder home;
    TBtnMenu menu = menuOf({"Home"});
    const QByteArray page = MenuPreviewPage(menu);
    // The page is the visible layer, with no folder and no prefix, between these fixed
    // CRLF-separated opening and closing lines.
    EXPECT_TRUE(page.startsWith("<html>\r\n<head>\r\n</head>\r\n<body oncontextmenu=\"return false;\">\r\n\r\n"));
    EXPECT_TRUE(page.endsWith("\r\n\r\n</body>\r\n</html>"));
    EXPECT_TRUE(page.contains(GetMenuHtml("", "", &menu, 0, true, "").toUtf8()));
    ASSERT_TRUE(WriteMenuPreviewPage(menu).ok()); // makes the missing folder
    EXPECT_EQ(MenuPreviewPath(), home.path() + "preview/menu.html");
    EXPECT_EQ(readWholeFile(MenuPreviewPath()), page);
}
