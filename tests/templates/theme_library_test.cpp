/*
 * Tests that ThemeLibrary keeps its themes, and each theme's templates, sorted by name ignoring
 * case while keeping their Prev, Next, FirstTemplate and Theme links consistent through adds,
 * renames, replacements and removals. ExpectLinksInStep checks those links against the library's
 * indexed order after each change. Tpl wraps MakeTemplate in a unique_ptr because putTemplate
 * takes ownership of the record it is given. One test also checks when the thumbnail releaser
 * runs.
 */
#include "templates/theme_library.h"

#include "template_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Every link the records carry agrees with the library's own order.
void ExpectLinksInStep(const ThemeLibrary& lib)
{
    const TThemeListNode* previous = nullptr;
    for (int i = 0; i < lib.count(); ++i) {
        TThemeListNode* node = lib.theme(i);
        EXPECT_EQ(node->Prev, previous);
        EXPECT_EQ(previous ? previous->Next : lib.head(), node);
        const auto templates = lib.templates(node);
        // A theme with no templates must have a null FirstTemplate; otherwise it points at the
        // first one in order.
        EXPECT_EQ(node->FirstTemplate, templates.empty() ? nullptr : templates.front());
        for (std::size_t j = 0; j < templates.size(); ++j) {
            EXPECT_EQ(templates[j]->Prev, j ? templates[j - 1] : nullptr);
            EXPECT_EQ(templates[j]->Next, j + 1 < templates.size() ? templates[j + 1] : nullptr);
            // Only a theme's first template points back at the theme; every later template carries
            // a null Theme, so code that needs the theme must walk back through Prev to find it.
            EXPECT_EQ(templates[j]->Theme, j ? nullptr : node);
        }
        previous = node;
    }
    // The last theme must end the chain; an empty library skips this check.
    if (previous) {
        EXPECT_EQ(previous->Next, nullptr);
    }
}

std::unique_ptr<TTemplateConfig> Tpl(const QString& name, TColor fill = clRed)
{
    return std::make_unique<TTemplateConfig>(MakeTemplate(name, fill));
}

} // namespace

TEST(ThemeLibrary, KeepsThemesAndTemplatesInNameOrderIgnoringCase)
{
    ThemeLibrary lib;
    for (const char* name : {"metal", "Aqua", "glass", "Zinc", "beta"})
        lib.addTheme(QString::fromUtf8(name));
    // Ordering ignores case, so "Zinc" comes after "metal" although uppercase letters come before
    // lowercase ones in plain character order.
    EXPECT_EQ(ThemeNames(lib), QStringList({"Aqua", "beta", "glass", "metal", "Zinc"}));
    // Lookup ignores case too: "GLASS" finds "glass".
    TThemeListNode* glass = lib.findTheme(QStringLiteral("GLASS"));
    ASSERT_NE(glass, nullptr);
    for (const char* name : {"round", "Big", "square", "arrow"})
        lib.putTemplate(glass, Tpl(QString::fromUtf8(name)));
    EXPECT_EQ(TemplateNames(glass), QStringList({"arrow", "Big", "round", "square"}));
    ExpectLinksInStep(lib);
    EXPECT_EQ(lib.templateCount(), 4);
}

TEST(ThemeLibrary, AddingAnExistingThemeIgnoringCaseGivesThatTheme)
{
    ThemeLibrary lib;
    TThemeListNode* metal = lib.addTheme(QStringLiteral("Metal"));
    // A second add with the same name ignoring case creates nothing and returns the existing
    // record, which keeps the spelling it was first given.
    EXPECT_EQ(lib.addTheme(QStringLiteral("METAL")), metal);
    EXPECT_EQ(lib.count(), 1);
    EXPECT_EQ(metal->Name, QStringLiteral("Metal"));
}

TEST(ThemeLibrary, RenamingMovesTheThemeToItsPlace)
{
    ThemeLibrary lib;
    TThemeListNode* a = lib.addTheme(QStringLiteral("a"));
    lib.addTheme(QStringLiteral("m"));
    lib.putTemplate(a, Tpl(QStringLiteral("t")));
    // Renaming "a" to "z" moves the record after "m". The record itself, with its templates, is
    // kept.
    lib.renameTheme(a, QStringLiteral("z"));
    EXPECT_EQ(ThemeNames(lib), QStringList({"m", "z"}));
    EXPECT_EQ(TemplateNames(a), QStringList({"t"}));
    ExpectLinksInStep(lib);
}

TEST(ThemeLibrary, ASameNamedTemplateIsReplacedInPlace)
{
    ThemeLibrary lib;
    TThemeListNode* theme = lib.addTheme(QStringLiteral("t"));
    lib.putTemplate(theme, Tpl(QStringLiteral("a")));
    TTemplateConfig* blue = lib.putTemplate(theme, Tpl(QStringLiteral("Blue"), clRed));
    lib.putTemplate(theme, Tpl(QStringLiteral("c")));
    auto replacement = Tpl(QStringLiteral("blue"), clBlue);
    replacement->Brightness = 40;
    // "blue" matches "Blue" ignoring case, so the existing record at the same address is kept and
    // takes the replacement's name spelling, settings and bitmaps. For example, Brightness becomes
    // 40 and the state-1 pixel turns blue, and the position between "a" and "c" is unchanged.
    TTemplateConfig* result = lib.putTemplate(theme, std::move(replacement));
    EXPECT_EQ(result, blue);
    EXPECT_EQ(TemplateNames(theme), QStringList({"a", "blue", "c"}));
    EXPECT_EQ(blue->Brightness, 40);
    EXPECT_EQ(blue->StateBitmap1.pixel(5, 5), clBlue);
    ExpectLinksInStep(lib);
}

TEST(ThemeLibrary, RemovingTemplatesKeepsTheChainWhole)
{
    ThemeLibrary lib;
    TThemeListNode* theme = lib.addTheme(QStringLiteral("t"));
    TTemplateConfig* a = lib.putTemplate(theme, Tpl(QStringLiteral("a")));
    TTemplateConfig* b = lib.putTemplate(theme, Tpl(QStringLiteral("b")));
    TTemplateConfig* c = lib.putTemplate(theme, Tpl(QStringLiteral("c")));

    EXPECT_TRUE(lib.removeTemplate(b)); // middle
    EXPECT_EQ(TemplateNames(theme), QStringList({"a", "c"}));
    ExpectLinksInStep(lib);
    EXPECT_TRUE(lib.removeTemplate(a)); // first: the next one becomes first and points at the theme
    EXPECT_EQ(theme->FirstTemplate, c);
    EXPECT_EQ(c->Theme, theme);
    EXPECT_TRUE(lib.removeTemplate(c)); // the only one: no first template is left
    EXPECT_EQ(theme->FirstTemplate, nullptr);
    EXPECT_EQ(lib.count(), 1);
    // removeTemplate reports false for a record the library no longer holds or never held.
    EXPECT_FALSE(lib.removeTemplate(c));
    TTemplateConfig stranger;
    EXPECT_FALSE(lib.removeTemplate(&stranger));
}

TEST(ThemeLibrary, ReleasesEachThumbnailBeforeItsRecordGoes)
{
    // The records released, by address: compared, never dereferenced.
    std::vector<const TTemplateConfig*> released;
    std::vector<const TTemplateConfig*> all;
    {
        ThemeLibrary lib;
        // The releaser records each record it is called for, in call order.
        lib.setThumbnailReleaser([&](TTemplateConfig& t) { released.push_back(&t); });
        TThemeListNode* theme = lib.addTheme(QStringLiteral("t"));
        TThemeListNode* other = lib.addTheme(QStringLiteral("u"));
        TTemplateConfig* a = lib.putTemplate(theme, Tpl(QStringLiteral("a")));
        TTemplateConfig* b = lib.putTemplate(theme, Tpl(QStringLiteral("b")));
        TTemplateConfig* c = lib.putTemplate(other, Tpl(QStringLiteral("c")));
        TTemplateConfig* d = lib.putTemplate(other, Tpl(QStringLiteral("d")));
        all = {a, b, c, d};

        // Replacing "a" with "A" keeps record a, but its look changed, so its thumbnail is
        // released at once, ahead of any removal.
        EXPECT_EQ(lib.putTemplate(theme, Tpl(QStringLiteral("A"))), a); // replaced: a new thumbnail is due
        EXPECT_EQ(released, (std::vector<const TTemplateConfig*>{a}));
        lib.removeTemplate(b);
        lib.removeTheme(other);
        // Order so far: a from the replacement, b from removeTemplate, then c and d when their
        // theme "u" was removed.
        EXPECT_EQ(released, all);
        released.clear();
    }
    // Destroying the library releases what it still holds, which by then is only record a.
    const std::vector<const TTemplateConfig*> last{all.front()};
    EXPECT_EQ(released, last);
}

TEST(ThemeLibrary, RemovingTheFirstThemeMovesTheHead)
{
    ThemeLibrary lib;
    TThemeListNode* a = lib.addTheme(QStringLiteral("a"));
    TThemeListNode* b = lib.addTheme(QStringLiteral("b"));
    lib.removeTheme(a);
    EXPECT_EQ(lib.head(), b);
    EXPECT_EQ(b->Prev, nullptr);
    lib.removeTheme(b);
    EXPECT_EQ(lib.head(), nullptr);
    // A removed theme is no longer found, so indexOf gives -1.
    EXPECT_EQ(lib.indexOf(b), -1);
}
