/*
 * Checks the shipped menu templates. ShippedMenuTemplates builds the menus in memory, and
 * ShippedMenuTemplateFiles turns them into files. The first test writes those files into a scoped
 * program folder and lists them back through LoadMenusOfFolder. It matches each listed menu by
 * caption to the menu as drawn and checks that every picture a menu names exists under the
 * folder's preview directory. The other tests check that the set looks varied and that file
 * generation repeats exactly.
 */
#include "app/shipped_menus.h"

#include "menus/menu_folder_list.h"
#include "menus/menu_storage.h"
#include "support/test_files.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Weighted luma on a 0 to 255 scale: white gives 255, and pure green gives about 149.7.
double Brightness(TColor c)
{
    return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c);
}

// The background image counts only when bBgImage is set, and each item's normal and hot
// backgrounds only when their flags are set. Item icons always count, and empty names are skipped.
// A name stored while its flag is off is therefore never checked.
QStringList PicturesOf(const TBtnMenu& menu)
{
    QStringList names;
    if (menu.bBgImage)
        names << menu.BgImage;
    for (const TBtnMenuItem& item : menu.Items)
        for (const QString& name : {item.Icon, item.bBgImageNormal ? item.BgImageNormal : QString(),
                                    item.bBgImageHot ? item.BgImageHot : QString()})
            if (!name.isEmpty())
                names << name;
    return names;
}

} // namespace

TEST(ShippedMenus, EveryTemplateLoadsFromItsFileAsItWasDrawn)
{
    // Files are written under this scoped folder; MenuTemplateFolder must resolve inside it for
    // the listing to find them.
    ScopedProgramFolder home;
    Result<std::vector<ShippedFile>> files = ShippedMenuTemplateFiles();
    ASSERT_TRUE(files) << files.message().toStdString();
    ASSERT_TRUE(WriteShippedFiles(home.path(), *files));

    const std::vector<TBtnMenu> drawn = ShippedMenuTemplates();
    const std::vector<NamedMenu> listed = LoadMenusOfFolder(MenuTemplateFolder());
    // Equal counts: the listing has neither extra nor missing menus.
    ASSERT_EQ(listed.size(), drawn.size());
    for (const TBtnMenu& menu : drawn) {
        // Menus are matched by caption rather than position, so the order of the listing does not
        // matter.
        const auto found = std::find_if(listed.begin(), listed.end(), [&](const NamedMenu& n) { return n.caption == menu.Name; });
        ASSERT_NE(found, listed.end()) << menu.Name.toStdString();
        EXPECT_TRUE(found->readError.isEmpty());
        // The whole menu must compare equal, so every field survives writing and reading.
        EXPECT_EQ(found->menu, menu) << menu.Name.toStdString();
        // Something to see and a separator line in every preview.
        ASSERT_FALSE(menu.Items.empty());
        // The first item is a real entry with visible text, and at least one divider follows
        // somewhere.
        EXPECT_FALSE(menu.Items.front().bAsDivision);
        EXPECT_FALSE(menu.Items.front().Text.trimmed().isEmpty());
        EXPECT_TRUE(std::any_of(menu.Items.begin(), menu.Items.end(), [](const TBtnMenuItem& i) { return i.bAsDivision; }));
        // Every picture it names lies in the preview folder and is a picture.
        for (const QString& picture : PicturesOf(menu)) {
            // home.path() ends in a slash, so "preview/" is joined directly.
            const QString path = home.path() + "preview/" + picture;
            // QImage stays null if the file is missing or cannot be decoded.
            EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
        }
    }
}

TEST(ShippedMenus, TheTemplatesLookDistinct)
{
    const std::vector<TBtnMenu> menus = ShippedMenuTemplates();
    // At least six templates; names must be unique ignoring case, so the set size must equal the
    // count.
    ASSERT_GE(menus.size(), 6u);
    QSet<QString> names;
    for (const TBtnMenu& m : menus)
        names.insert(m.Name.toLower());
    EXPECT_EQ(names.size(), qsizetype(menus.size()));

    // Tests a predicate against every menu; each check below names the look it requires at least
    // one menu to have.
    const auto any = [&](auto has) { return std::any_of(menus.begin(), menus.end(), has); };
    EXPECT_TRUE(any([](const TBtnMenu& m) { return m.bBgColor && Brightness(m.BgColor) > 230; })) << "light";
    EXPECT_TRUE(any([](const TBtnMenu& m) {
        // Dark means luma under 60 behind a first-item text colour above 180.
        return m.bBgColor && Brightness(m.BgColor) < 60 && Brightness(m.Items[0].FontNormal.Color) > 180;
    })) << "dark with light text";
    // Flat means no per-side borders, zero border size and zero cell spacing.
    EXPECT_TRUE(any([](const TBtnMenu& m) { return !m.bBrSetParts && m.BrSize == 0 && m.CellSpacing == 0; })) << "flat";
    // Bordered by side means a left border is set but no top border.
    EXPECT_TRUE(any([](const TBtnMenu& m) { return m.bBrSetParts && m.bBrLeft && !m.bBrTop; })) << "bordered by side";
    EXPECT_TRUE(any([](const TBtnMenu& m) { return m.bBgImage && m.Items[0].bBgImageHot; })) << "background pictures";
    EXPECT_TRUE(any([](const TBtnMenu& m) {
        return std::count_if(m.Items.begin(), m.Items.end(), [](const TBtnMenuItem& i) { return !i.Icon.isEmpty(); }) >= 3;
    })) << "icons";
    // No two share their colours: each shows its own face in the chooser.
    QSet<QString> faces;
    // The key joins background colour, first-item text colour and hot background. Equal set and
    // menu counts mean no two menus share all three.
    for (const TBtnMenu& m : menus)
        faces.insert(QStringLiteral("%1/%2/%3").arg(m.BgColor).arg(m.Items[0].FontNormal.Color).arg(m.Items[0].BgColorHot));
    EXPECT_EQ(faces.size(), qsizetype(menus.size()));
}

TEST(ShippedMenus, TheSameBytesOnEveryCall)
{
    // Two calls must yield the same paths in the same order with the same bytes.
    Result<std::vector<ShippedFile>> a = ShippedMenuTemplateFiles();
    Result<std::vector<ShippedFile>> b = ShippedMenuTemplateFiles();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->size(), b->size());
    for (size_t i = 0; i < a->size(); ++i) {
        EXPECT_EQ((*a)[i].path, (*b)[i].path);
        EXPECT_EQ((*a)[i].bytes, (*b)[i].bytes) << (*a)[i].path.toStdString();
    }
}
