/*
 * Checks how icon files are classified, stored and decoded. GetImageFileType picks a kind from the
 * extension of an existing file. MakeIconPathRelative and ExpandIconPath turn paths into
 * backslash-separated paths relative to the program folder and back. LoadButtonIcon decodes the
 * stored path into a QImage, and the tests expect a null image for anything unreadable.
 * ScopedProgramFolder gives each test its own program folder, and names are appended straight to
 * home.path(), so that path ends in a separator.
 */
#include "platform/bmp_codec.h"
#include "rendering/button_size.h"
#include "rendering/icon_files.h"
#include "support/image_fixtures.h"
#include "support/memory_limit.h"
#include "support/special_files.h"
#include "support/test_files.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace fixtures;

TEST(IconFiles, TypeByExtensionOfAnExistingFile)
{
    ScopedProgramFolder home;
    struct Case {
        const char* file;
        bool create;
        int expected;
    };
    // Extensions match regardless of case: .ICO, .Bmp and .JPEG classify. A png, a name without an
    // extension, a trailing dot and a file that was never created all give kImageFileNone, so the
    // file has to exist as well as be named right.
    const Case cases[] = {
        {"a.gif", true, kImageFileGif},   {"b.ICO", true, kImageFileIco},   {"c.Bmp", true, kImageFileBmp},
        {"d.jpg", true, kImageFileJpeg},  {"e.JPEG", true, kImageFileJpeg}, {"f.png", true, kImageFileNone},
        {"noextension", true, kImageFileNone}, {"missing.gif", false, kImageFileNone},
        {"trailingdot.", true, kImageFileNone},
    };
    for (const Case& c : cases) {
        const QString path = home.path() + QString::fromLatin1(c.file);
        if (c.create)
            home.write(QString::fromLatin1(c.file), "x");
        EXPECT_EQ(GetImageFileType(path), c.expected) << c.file;
    }
    EXPECT_EQ(GetImageFileType(QString()), kImageFileNone);
    // A folder named like a GIF is still kImageFileNone, so the kind only applies to files.
    QDir(home.path()).mkdir(QStringLiteral("folder.gif"));
    EXPECT_EQ(GetImageFileType(home.path() + QStringLiteral("folder.gif")), kImageFileNone);
}

TEST(IconFiles, StoredPathsAreRelativeToTheProgramFolder)
{
    ScopedProgramFolder home;
    const QString file = home.write(QStringLiteral("images/arrows/next.gif"), "x");
    // The stored form always uses backslashes, even when the file was written with forward
    // slashes.
    EXPECT_EQ(MakeIconPathRelative(file), QStringLiteral("images\\arrows\\next.gif"));
    EXPECT_EQ(MakeIconPathRelative(QString()), QString());
    EXPECT_EQ(ExpandIconPath(QString()), QString());
    // Either separator names the same file; the working folder plays no part.
    const QString previous = QDir::currentPath();
    // The working folder is moved away from the program folder, so a correct expansion shows that
    // ExpandIconPath resolves against the program folder and not against the current directory.
    QDir::setCurrent(QDir::tempPath());
    EXPECT_EQ(ExpandIconPath(QStringLiteral("images\\arrows\\next.gif")), QDir::cleanPath(file));
    EXPECT_EQ(ExpandIconPath(QStringLiteral("images/arrows/next.gif")), QDir::cleanPath(file));
    // Expanding must not change the working folder; it is restored next so that later tests start
    // where they expect.
    EXPECT_EQ(QDir::currentPath(), QDir::tempPath());
    QDir::setCurrent(previous);
    // An absolute path is returned unchanged.
    EXPECT_EQ(ExpandIconPath(QStringLiteral("/elsewhere/x.gif")), QStringLiteral("/elsewhere/x.gif"));
    // The ".." segment is collapsed: images\..\top.gif expands to top.gif directly in the program
    // folder.
    EXPECT_EQ(ExpandIconPath(QStringLiteral("images\\..\\top.gif")), home.path() + QStringLiteral("top.gif"));
}

TEST(IconFiles, FilesOutsideTheProgramFolderStepOutOfIt)
{
    ScopedProgramFolder home;
    QTemporaryDir other;
    const QString file = other.path() + QStringLiteral("/pic.gif");
    QFile(file).open(QIODevice::WriteOnly);
    const QString stored = MakeIconPathRelative(file);
    // A file outside the program folder is stored as a path that climbs out with "..\".
    EXPECT_TRUE(stored.startsWith(QStringLiteral("..\\"))) << stored.toStdString();
    // Both sides go through canonicalFilePath, so links and the spelling of the temporary folder
    // do not affect the comparison.
    EXPECT_EQ(QFileInfo(ExpandIconPath(stored)).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
}

TEST(IconFiles, LinksInsideTheProgramFolderKeepTheirOwnName)
{
    // A picture library linked into the program folder: the stored path names
    // the link, so the project keeps working wherever the link points.
    ScopedProgramFolder home;
    QTemporaryDir other;
    const QString target = other.path() + QStringLiteral("/pic.gif");
    QFile(target).open(QIODevice::WriteOnly);
    QDir(home.path()).mkdir(QStringLiteral("images"));
    ASSERT_TRUE(QFile::link(target, home.path() + QStringLiteral("images/pic.gif")));
    ASSERT_TRUE(QFile::link(other.path(), home.path() + QStringLiteral("library")));
    // Neither the file link nor the folder link is followed: the stored path keeps the name the
    // link has inside the program folder.
    EXPECT_EQ(MakeIconPathRelative(home.path() + QStringLiteral("images/pic.gif")), QStringLiteral("images\\pic.gif"));
    EXPECT_EQ(MakeIconPathRelative(home.path() + QStringLiteral("library/pic.gif")), QStringLiteral("library\\pic.gif"));

    // The program folder itself reached through a link still holds its files.
    QTemporaryDir outer;
    const QString linkedHome = outer.path() + QStringLiteral("/app");
    ASSERT_TRUE(QFile::link(QDir::cleanPath(home.path()), linkedHome));
    // ZANDREL_HOME is set to the linked spelling, with a trailing slash as home.path() has. The
    // test expects the real path and the linked path of the same file to give the same stored
    // path.
    qputenv("ZANDREL_HOME", (linkedHome + QStringLiteral("/")).toLocal8Bit());
    const QString own = home.write(QStringLiteral("images/own.gif"), "x");
    EXPECT_EQ(MakeIconPathRelative(own), QStringLiteral("images\\own.gif"));
    EXPECT_EQ(MakeIconPathRelative(linkedHome + QStringLiteral("/images/own.gif")), QStringLiteral("images\\own.gif"));
}

TEST(IconFiles, LoadsEachKindAtItsSize)
{
    ScopedProgramFolder home;
    Bitmap bmp(7, 5, clBlue);
    home.write(QStringLiteral("images/a.gif"), MakeGif(2, 1, {0xFFFF0000u, 0xFF00FF00u}, {0, 1}, 1));
    home.write(QStringLiteral("images/b.ico"),
               MakeIco({{SolidImage(32, 32, 0xFFFF0000u), 32}, {SolidImage(16, 16, 0xFF0000FFu), 24}}));
    home.write(QStringLiteral("images/c.bmp"), EncodeBmp(bmp));
    home.write(QStringLiteral("images/d.JPG"), MakeJpeg(SolidImage(9, 4, 0xFF00FF00u)));

    // The GIF is expected at its own 2 x 1 size, with its first pixel red and its second fully
    // transparent.
    const QImage gif = LoadButtonIcon(QStringLiteral("images\\a.gif"));
    ASSERT_EQ(gif.size(), QSize(2, 1));
    EXPECT_EQ(gif.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(gif.pixel(1, 0)), 0);

    const QImage ico = LoadButtonIcon(QStringLiteral("images\\b.ico"));
    // The ICO holds a 32 x 32 red entry and a 16 x 16 blue entry, and the test expects the 16 x 16
    // blue one to be chosen.
    ASSERT_EQ(ico.size(), QSize(16, 16));
    EXPECT_EQ(ico.pixel(3, 3), 0xFF0000FFu);

    // Forward slashes are accepted in a stored path, and the BMP keeps its 7 x 5 size and blue
    // colour.
    const QImage fromBmp = LoadButtonIcon(QStringLiteral("images/c.bmp"));
    ASSERT_EQ(fromBmp.size(), QSize(7, 5));
    EXPECT_EQ(fromBmp.pixel(6, 4), 0xFF0000FFu);

    // An upper-case .JPG extension still decodes.
    EXPECT_EQ(LoadButtonIcon(QStringLiteral("images\\d.JPG")).size(), QSize(9, 4));
}

TEST(IconFiles, UnreadableIconsCountAsNone)
{
    ScopedProgramFolder home;
    const QByteArray gif = MakeSolidGif(16, 16, 0xFFFF0000u);
    // Each file starts like its format but stops short or carries junk; good.txt has an extension
    // no decoder takes, and missing.gif does not exist.
    home.write(QStringLiteral("bad.gif"), gif.left(gif.size() / 2));
    home.write(QStringLiteral("bad.ico"), QByteArray("\0\0\1\0\1\0garbage", 14));
    home.write(QStringLiteral("bad.bmp"), QByteArray("BMnot really"));
    home.write(QStringLiteral("bad.jpg"), QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF"));
    home.write(QStringLiteral("good.txt"), QByteArray("text"));
    TFont font;
    font.Name = QStringLiteral("Liberation Sans");
    font.Size = 10;
    // Size of the button with no icons at all; every unreadable icon must leave the button at
    // exactly this size.
    const QSize bare = CalcButtonSize(QStringLiteral("Go"), font, font, QString(), kIconLeft, QString(), kIconLeft);
    for (const char* name : {"bad.gif", "bad.ico", "bad.bmp", "bad.jpg", "good.txt", "missing.gif"}) {
        const QString stored = QString::fromLatin1(name);
        EXPECT_TRUE(LoadButtonIcon(stored).isNull()) << name;
        // A null image is expected to report a size of 0 x 0, so code that sizes a button from the
        // icon adds nothing.
        EXPECT_EQ(LoadButtonIcon(stored).size(), QSize(0, 0)) << name;
        EXPECT_EQ(CalcButtonSize(QStringLiteral("Go"), font, font, stored, kIconLeft, stored, kIconLeft), bare) << name;
    }
}

// An icon path may name anything: a pipe must not block the drawing, a
// device or an oversized file must not fill the memory.
TEST(IconFiles, OpeningWithoutTheMemoryForTheFileIsAnError)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    // The lambda turns the read into an empty string on success or the error message on failure,
    // for the helper to inspect.
    ExpectOpeningToRunShortOfMemory(QStringLiteral("big.bmp"), 7 << 20, 2 << 20, [](const QString& path) {
        const Result<QImage> read = ReadIconFile(path, kImageFileBmp);
        return read.ok() ? QString() : read.message();
    });
}

TEST(IconFiles, PipesDevicesAndOversizedFilesAreNoIcon)
{
    ScopedProgramFolder home;
    // A pipe, links to two endless devices, and a sparse file of 4LL << 30 (4 GiB) bytes. The LL
    // keeps the shift from overflowing an int. Each must load as no icon rather than block or be
    // read into memory.
    ASSERT_TRUE(MakePipe(home.path() + QStringLiteral("images/pipe.gif")));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), home.path() + QStringLiteral("images/zero.bmp")));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/urandom"), home.path() + QStringLiteral("images/random.jpg")));
    // Holes: a huge file of zeros that takes no disk space.
    ASSERT_TRUE(MakeSparseFile(home.path() + QStringLiteral("images/huge.ico"), 4LL << 30));
    for (const char* name : {"images\\pipe.gif", "images\\zero.bmp", "images\\random.jpg", "images\\huge.ico"})
        EXPECT_TRUE(LoadButtonIcon(QString::fromLatin1(name)).isNull()) << name;
}
