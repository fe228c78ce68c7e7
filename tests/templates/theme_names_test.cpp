/*
 * Tests ThemeNameError, which returns no value for an acceptable typed theme name and otherwise
 * one of two dialog messages: one for a blank name and one for characters or forms that cannot
 * name a folder. It also tests IsPlainEntryName, a looser check for names read from disk that only
 * keeps an entry inside its folder.
 */
#include "templates/theme_names.h"

#include <gtest/gtest.h>

TEST(ThemeNameError, RefusesWhatCannotBeAThemeFolder)
{
    struct Case {
        const char* typed;
        const QString* message;
    };
    // Blank and whitespace-only input gives the empty-name message. Separators, wildcard and quote
    // characters, "." and "..", tabs and control characters give the characters message. "  ..  "
    // is refused like ".." once its surrounding spaces are set aside.
    const Case cases[] = {
        {"", &kThemeNameEmptyMessage},
        {"   ", &kThemeNameEmptyMessage},
        {"\t \t", &kThemeNameEmptyMessage},
        {"a\\b", &kThemeNameCharactersMessage},
        {"a/b", &kThemeNameCharactersMessage},
        {"a:b", &kThemeNameCharactersMessage},
        {"a*b", &kThemeNameCharactersMessage},
        {"a?b", &kThemeNameCharactersMessage},
        {"a<b", &kThemeNameCharactersMessage},
        {"a>b", &kThemeNameCharactersMessage},
        {"a|b", &kThemeNameCharactersMessage},
        {"a\"b", &kThemeNameCharactersMessage},
        {".", &kThemeNameCharactersMessage},
        {"..", &kThemeNameCharactersMessage},
        {"  ..  ", &kThemeNameCharactersMessage},
        {"a\tb", &kThemeNameCharactersMessage},
        {"a\x01", &kThemeNameCharactersMessage},
    };
    for (const Case& c : cases) {
        const auto error = ThemeNameError(QString::fromUtf8(c.typed));
        ASSERT_TRUE(error.has_value()) << c.typed;
        EXPECT_EQ(*error, *c.message) << c.typed;
    }
}

TEST(ThemeNameError, AcceptsOrdinaryNames)
{
    // Surrounding spaces, a run of three dots, leading or inner dots and non-ASCII letters are all
    // accepted.
    for (const char* typed : {"Metal", "  Glass blue  ", "...", ".hidden", "a.b", "Grün", "x-y_z (2)"})
        EXPECT_FALSE(ThemeNameError(QString::fromUtf8(typed)).has_value()) << typed;
}

TEST(ThemeNameError, MessagesAreTheDialogTexts)
{
    EXPECT_EQ(kThemeNameEmptyMessage, QStringLiteral("Please input the button theme name."));
    // The raw string keeps the backslash and the quote character literal, exactly as the dialog
    // shows them.
    EXPECT_EQ(kThemeNameCharactersMessage,
              QString::fromUtf8(R"(Theme name can not contain characters: \ / : * ? < > | ")"));
}

TEST(IsPlainEntryName, KeepsNamesFoundOnDiskInsideTheirFolder)
{
    // A colon, refused when typed, is accepted here, and so is "..."; only empty, ".", ".." and
    // names with a slash or backslash are refused.
    EXPECT_TRUE(IsPlainEntryName(QStringLiteral("a:b")));
    EXPECT_TRUE(IsPlainEntryName(QStringLiteral("...")));
    for (const char* name : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(IsPlainEntryName(QString::fromUtf8(name))) << name;
}
