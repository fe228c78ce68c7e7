/*
 * Checks the settings chosen before export. The name prefix comes from a checkbox and typed text.
 * The relative resource folder is either accepted or refused. For a new page or an insertion into
 * an existing page, the place fixes the folder written in the code, the resources folder and the
 * script include file. Finally, the export folder must be created. Prefix and place checks are
 * value-parameterised tables, and each row's name field names its test instance.
 */
#include "web/export_places.h"
#include "web/export_prefix.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// checked is the box state and typed is the raw text; prefix is the expected result.
struct PrefixCase {
    const char* name;
    bool checked;
    const char* typed;
    const char* prefix; // null: refused
};

// GoogleTest uses this overload to print a parameter, so failures name the case instead of dumping
// raw pointers.
void PrintTo(const PrefixCase& c, std::ostream* os)
{
    *os << c.name;
}

class Prefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(Prefix, FollowsTheBoxAndRefusesWhatBreaksTheScript)
{
    const PrefixCase& c = GetParam();
    const Result<QString> prefix = ExportPrefix(c.checked, QString::fromUtf8(c.typed));
    if (c.prefix) {
        ASSERT_TRUE(prefix.ok()) << prefix.message().toStdString();
        EXPECT_EQ(prefix.value(), QString::fromUtf8(c.prefix));
    } else {
        // A refused prefix must carry a message to show the user.
        ASSERT_FALSE(prefix.ok());
        EXPECT_FALSE(prefix.message().isEmpty());
    }
}

// An unchecked box gives an empty prefix whatever was typed, and a leading digit gets "m" in
// front. Anything holding "tbtn" is refused, even after that fix-up: the generated script finds
// button numbers with indexOf('tbtn').
INSTANTIATE_TEST_SUITE_P(Cases, Prefix,
                         testing::Values(PrefixCase{"LeadingDigit", true, "2nd", "m2nd"},
                                         PrefixCase{"Trimmed", true, " x ", "x"},
                                         PrefixCase{"BlanksOnly", true, "   ", ""},
                                         PrefixCase{"Empty", true, "", ""},
                                         PrefixCase{"Unchecked", false, "my-bar", ""},
                                         PrefixCase{"UncheckedDigit", false, "2nd", ""},
                                         PrefixCase{"Plain", true, "main", "main"},
                                         PrefixCase{"Underscore", true, "_a_1", "_a_1"},
                                         PrefixCase{"Hyphen", true, "my-bar", nullptr},
                                         PrefixCase{"InnerBlank", true, "my bar", nullptr},
                                         PrefixCase{"Quote", true, "a'b", nullptr},
                                         PrefixCase{"NonAscii", true, "caf\xC3\xA9", nullptr},
                                         PrefixCase{"ContainsTbtn", true, "xtbtn", nullptr},
                                         PrefixCase{"IsTbtn", true, "tbtn", nullptr},
                                         PrefixCase{"DigitThenTbtn", true, "1tbtn", nullptr}),
                         [](const testing::TestParamInfo<PrefixCase>& info) { return info.param.name; });

TEST(ResourceFolder, AcceptsRelativeFoldersOnly)
{
    // Accepted folders are relative, use forward slashes and may climb with "..", hold spaces or
    // non-ASCII letters.
    for (const char* good : {"images", "a/b", "../images", "../../x/y", "my images", "caf\xC3\xA9"})
        EXPECT_TRUE(IsValidResourceFolder(QString::fromUtf8(good))) << good;
    // Refused are empty, absolute, trailing or doubled slashes, "." parts, backslashes, drive
    // colons, wildcards, "#", "%", quotes, and blanks at the start of a part or tabs.
    for (const char* bad : {"", "/abs", "images/", "a//b", ".", "./images", "a\\b", "c:", "a*b", "a?b", "a#b",
                            "a%20b", "it's", "a\"b", " a", "a/ b", "a\tb"})
        EXPECT_FALSE(IsValidResourceFolder(QString::fromUtf8(bad))) << bad;
}

struct PlaceCase {
    const char* name;
    bool newPage;
    const char* subFolder;
    ExportCodeKind kind;
    const char* folder;
    // resDir ends with a slash, e.g. "/site/pages/images/".
    const char* resDir;  // full path
    const char* include; // full path; empty: none
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Places : public testing::TestWithParam<PlaceCase> {};

TEST_P(Places, PutTheResourcesWhereTheCodeLooksForThem)
{
    const PlaceCase& c = GetParam();
    // The page sits in /site/pages and every case uses the prefix "p_", so include files end in
    // "p_tovi.js".
    const QString page = QStringLiteral("/site/pages/index.html");
    const QString sub = QString::fromUtf8(c.subFolder);
    const Result<ExportPlace> place = c.newPage ? NewPagePlace(page, sub, c.kind, QStringLiteral("p_"))
                                                : InsertPlace(page, sub, c.kind, QStringLiteral("p_"));
    ASSERT_TRUE(place.ok()) << place.message().toStdString();
    EXPECT_EQ(place->Folder, QString::fromUtf8(c.folder));
    EXPECT_EQ(place->ResDir, QString::fromUtf8(c.resDir));
    const QString include = QString::fromUtf8(c.include);
    EXPECT_EQ(place->IncludeFile, include);
}

using K = ExportCodeKind;
// For a new page in the page's own folder, Folder is "."; for an insertion it is empty. JavaScript
// places the include file in the resources folder, and PureHtml has none. Trailing slashes and
// "./" parts are removed from Folder, and "../img" resolves to /site/img/.
INSTANTIATE_TEST_SUITE_P(
    Cases, Places,
    testing::Values(
        PlaceCase{"NewSameFolder", true, "", K::JavaScript, ".", "/site/pages/", "/site/pages/p_tovi.js"},
        PlaceCase{"NewSubFolder", true, "images", K::JavaScript, "images", "/site/pages/images/",
                  "/site/pages/images/p_tovi.js"},
        PlaceCase{"NewSubFolderHtml", true, "images", K::PureHtml, "images", "/site/pages/images/", ""},
        PlaceCase{"NewDeeper", true, "res/img", K::PureHtml, "res/img", "/site/pages/res/img/", ""},
        PlaceCase{"NewParent", true, "../img", K::JavaScript, "../img", "/site/img/", "/site/img/p_tovi.js"},
        PlaceCase{"InsertSameFolder", false, "", K::JavaScript, "", "/site/pages/", "/site/pages/p_tovi.js"},
        PlaceCase{"InsertSubFolder", false, "images", K::PureHtml, "images", "/site/pages/images/", ""},
        PlaceCase{"TrailingSlash", true, "images/", K::JavaScript, "images", "/site/pages/images/",
                  "/site/pages/images/p_tovi.js"},
        PlaceCase{"DotSlash", false, "./images", K::PureHtml, "images", "/site/pages/images/", ""},
        PlaceCase{"DotPartsDeeper", true, "./res/./img/", K::PureHtml, "res/img", "/site/pages/res/img/", ""}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(Places, RefuseABadSubFolderWithItsName)
{
    const Result<ExportPlace> place =
        NewPagePlace(QStringLiteral("/site/index.html"), QStringLiteral("a#b"), K::PureHtml, QString());
    // The refusal message quotes the bad name exactly as typed.
    ASSERT_FALSE(place.ok());
    EXPECT_TRUE(place.message().contains(QStringLiteral("\"a#b\"")));
    // An absolute folder is refused for insertion too.
    EXPECT_FALSE(InsertPlace(QStringLiteral("/site/index.html"), QStringLiteral("/etc"), K::PureHtml, QString()).ok());
    // Made plain, these are still no folder below the page.
    for (const char* bad : {".", "./", "/", "a//b/", "./../../x#"})
        EXPECT_FALSE(InsertPlace(QStringLiteral("/site/index.html"), QString::fromUtf8(bad), K::PureHtml, QString()).ok())
            << bad;
}

TEST(ExportFolder, IsCreatedOneLevelDeepOnly)
{
    // The temporary folder exists for the whole test and is removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // A folder that already exists counts as success.
    EXPECT_TRUE(MakeExportFolder(root).ok()); // already there
    EXPECT_TRUE(MakeExportFolder(root + QStringLiteral("images/")).ok());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("images")).isDir());
    // Only one missing level is created, so "a/b/" fails when "a" is missing.
    const Status deep = MakeExportFolder(root + QStringLiteral("a/b/"));
    ASSERT_FALSE(deep.ok());
    // The message names the full path that could not be made.
    EXPECT_EQ(deep.message(), QStringLiteral("Can't create directory: ") + root + QStringLiteral("a/b/"));
    // A failed creation leaves nothing behind, not even the first level.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("a")));
}

} // namespace
