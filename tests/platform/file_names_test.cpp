/*
 * Checks the file-name rules: which names may be used at all, which names are exact with no blanks
 * around them, and what StoredNameError reports using the caller's two messages. It also checks
 * how FindFileIgnoringCase finds a file inside a folder. The lookup tests write real files under a
 * ScopedProgramFolder. They expect the returned path to carry the spelling found on disk, or an
 * empty string when nothing matches.
 */
#include "platform/file_names.h"

#include "support/test_files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(FileNames, AcceptsOnlyNamesThatStayInTheirFolder)
{
    // A valid name may contain spaces, non-ASCII letters and leading dots. Blanks only, dots only,
    // separators, drive colons, wildcards, angle brackets, pipes, quotes and control characters
    // such as tab, newline, DEL and U+0085 each make a name invalid.
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {u"main"_qs, true},
        {u"Menü 2 (blue)"_qs, true},
        {u"a.b"_qs, true},
        {u"...x"_qs, true},
        {u""_qs, false},
        {u"   "_qs, false},
        {u"."_qs, false},
        {u".."_qs, false},
        {u" .. "_qs, false},
        {u"../x"_qs, false},
        {u"a\\b"_qs, false},
        {u"c:x"_qs, false},
        {u"a*"_qs, false},
        {u"a?"_qs, false},
        {u"<a>"_qs, false},
        {u"a|b"_qs, false},
        {u"say \"hi\""_qs, false},
        {u"tab\there"_qs, false},
        {u"line\nbreak"_qs, false},
        {u"del\u007F"_qs, false},
        {u"c1\u0085"_qs, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidFileName(c.name), c.valid) << qPrintable(c.name);
}

TEST(FileNames, ExactNamesHaveNoBlanksAroundThem)
{
    const struct {
        QString name;
        bool exact;
    } cases[] = {
        {u"main"_qs, true},
        {u"two words"_qs, true},
        {u" main"_qs, false},
        {u"main "_qs, false},
        {u"main "_qs, false},
        {u"a/b"_qs, false},
        {u""_qs, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsExactFileName(c.name), c.exact) << qPrintable(c.name);
}

TEST(FileNames, StoredNamesAreRefusedWithTheCallersMessages)
{
    const QString empty = u"empty"_qs;
    const QString characters = u"characters"_qs;
    const struct {
        QString name;
        std::optional<QString> error;
    } cases[] = {
        {u"Blue"_qs, std::nullopt},
        {u""_qs, empty},
        {u"a:b"_qs, characters},
        {u".."_qs, characters},
        {u" Blue"_qs, characters}, // a dialog stores its names trimmed
    };
    // An acceptable name yields nullopt and an empty name gets the empty message. Every other
    // refusal, including a name that is not trimmed, gets the characters message.
    for (const auto& c : cases)
        EXPECT_EQ(StoredNameError(c.name, empty, characters), c.error) << qPrintable(c.name);
}

TEST(FileNames, FindsFilesIgnoringCaseExactMatchFirst)
{
    ScopedProgramFolder home;
    const QString folder = home.path() + "menu/";
    home.write("menu/Main.ini", "a");
    home.write("menu/other.INI", "b");

    EXPECT_EQ(FindFileIgnoringCase(folder, "Main.ini"), folder + "Main.ini");
    EXPECT_EQ(FindFileIgnoringCase(folder, "main.ini"), folder + "Main.ini");
    // The folder may be given without its trailing slash, yet the result still joins folder and
    // name with a slash.
    EXPECT_EQ(FindFileIgnoringCase(home.path() + "menu", "OTHER.ini"), folder + "other.INI");
    EXPECT_EQ(FindFileIgnoringCase(folder, "missing.ini"), QString());
    EXPECT_EQ(FindFileIgnoringCase(home.path() + "nowhere/", "main.ini"), QString());

    // With two case variants, the exact spelling wins.
    home.write("menu/main.ini", "c");
    EXPECT_EQ(FindFileIgnoringCase(folder, "main.ini"), folder + "main.ini");
    EXPECT_EQ(FindFileIgnoringCase(folder, "Main.ini"), folder + "Main.ini");
}

TEST(FileNames, LookupRefusesNamesThatLeaveTheFolder)
{
    ScopedProgramFolder home;
    home.write("x.ini", "outside");
    QDir().mkpath(home.path() + "menu");
    // A name that climbs out with .. finds nothing, even though x.ini exists one level up.
    EXPECT_EQ(FindFileIgnoringCase(home.path() + "menu/", "../x.ini"), QString());
    EXPECT_EQ(FindFileIgnoringCase(home.path() + "menu/", ".."), QString());
    // A folder is not a file.
    QDir().mkpath(home.path() + "menu/sub");
    EXPECT_EQ(FindFileIgnoringCase(home.path() + "menu/", "sub"), QString());
}

} // namespace
